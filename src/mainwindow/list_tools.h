#pragma once

#include <QObject>
#include <QWidget>

#include "dialogs/dialog_host.h"
#include "dialogs/user_host.h"
#include "image/listed_channels.h"
#include "mainwindow/main_window_state.h"
#include "session/document/document_session.h"
#include "session/exchange/apply_order.h"

namespace vantor {

class CompareDialog;

// What the list tools are given by the window besides what a dialog is
// given (the Ui, the status bar and the one edit path): the first page's
// selection (Import Transponders fills the current antenna's satellite) and
// the way to show a channel a comparison names.
class ListToolsHost : public virtual UserHost {
 public:
  virtual SelectionState& SharedSelection() = 0;
  virtual void ShowListedChannel(const ListedChannel& ch) = 0;
};

// The window's commands across lists: File > "Apply Order From..." and
// "Import From CSV...", Tools > "Compare With File..." and "Import
// Transponders...". Each asks for a file (window), reads it (core), asks
// the choices (window), runs the core's named edit through the edit path
// (one undo step) and shows what it did; the comparison changes nothing.
class ListTools : public QObject {
  Q_OBJECT

 public:
  ListTools(const DocumentSession& session, DialogHost& editPath, ListToolsHost& host,
            QWidget* window);

  void ApplyOrderFromFile();
  void ImportFromCsvFile();
  // What a chosen file has against the open document, in a list that stays
  // open; a double click on a channel's line shows that channel.
  void CompareWithFile();
  // The transponders of one <sat> of a satellites.xml go to the satellite
  // of the first page's current antenna.
  void ImportTranspondersFromFile();

 private:
  void ShowApplyOrderSummary(const EditOutcome& applied, const ApplyOrderResult& result);

  const DocumentSession& session_;
  DialogHost& editPath_;
  ListToolsHost& host_;
  Ui& ui_;
  QWidget* window_;
  CompareDialog* compare_ = nullptr;
};

}  // namespace vantor
