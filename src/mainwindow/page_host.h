#pragma once

#include <QString>
#include <functional>

#include "dialogs/dialog_host.h"
#include "image/user_data.h"
#include "mainwindow/main_window_state.h"

namespace vantor {

// What a page is given by the window that holds it: the document, the
// first page's selection, the edit dialogs by what they edit, and what a
// dialog is given too: the Ui and the one edit path. Pages never reach the
// window's other pages or its frame.
//
// The edit path (DialogHost::Edit) runs a named edit of the core on the
// document as one undoable step under the name its outcome gives ("Delete 3
// Channels"), shows a refusal, then refreshes every view from the document;
// a step that changed nothing is not recorded.
class PageHost : public DialogHost {
 public:
  // The open document, read only: it changes through the edit path.
  virtual const UserData& EditedData() = 0;
  // Stores what filling a page stores when a document is opened (the
  // settings page's names); not an undo step and not a modification.
  virtual void AmendOpened(const std::function<void(UserData&)>& change) = 0;
  virtual SelectionState& SharedSelection() = 0;

  // Edit for one of a run of changes of one control, such as the keys
  // typed into a box: the run is one undoable step, so this continues the
  // last step when that has the same name and nothing was undone since.
  virtual EditOutcome ContinueEdit(const NamedEdit& edit) = 0;

  // The edit dialogs, opened on what a page's command names.
  virtual void EditAntenna(int antenna) = 0;
  virtual void EditSatelliteName(int antenna) = 0;
  virtual void EditTransponder(int transponder) = 0;
  virtual void AddTransponder(int antenna) = 0;
  // Channel `number` (from 1) of the TV or the radio list.
  virtual void EditChannel(bool tv, int number) = 0;
  // A new channel at the end of the TV or the radio list, when the
  // document's files have room for one.
  virtual void AddChannel(bool tv) = 0;
};

}  // namespace vantor
