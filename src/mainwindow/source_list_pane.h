#pragma once

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QToolButton>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "image/channel_search.h"
#include "mainwindow/page_host.h"
#include "platform/string_grid.h"
#include "session/document/document_session.h"
#include "session/document/edit_outcome.h"

namespace vantor {

class AllChannelPage;
class ChannelFilterBar;

// The source list beside the all-channel list (File > "Copy Channels
// From..."): the TV or radio list of another user-data file, the same kind
// as the list beside it shows, read only, with the channels the document
// already has greyed. Its marked channels are copied after the highlighted
// row of the list beside ("Copy to List") or where they are dropped on it;
// "Copy Missing" copies every channel the document lacks, at the end. Each
// copy is one step of the window's edit path, and the copied rows are
// marked in the list beside afterwards.
class SourceListPane : public QWidget {
  Q_OBJECT

 public:
  SourceListPane(PageHost& host, AllChannelPage& target, QWidget* parent = nullptr);

  // Shows the list of `source`, read from `path`, instead of the one shown.
  void ShowSource(std::unique_ptr<DocumentSession> source, const QString& path);
  void CloseSource();
  bool IsOpen() const { return source_ != nullptr; }
  // The document changed: the channels it has are greyed anew.
  void ShowPresentChannels();

  void CopyToList();
  void CopyMissing();
  // What a drag of the marked rows carries to the list beside.
  QMimeData* DraggedRows() const;
  // Rows dropped on the list beside, to take its grid row `row` on; rows
  // from anywhere but this list are not taken.
  void DropRows(int row, const QMimeData* mime);

  // Its own filter bar: the list shows only the channels it matches, under
  // their own numbers (Ctrl+Shift+L while the list has the focus).
  ChannelFilterBar* FilterBar() const { return ui.SourceFilterBar; }

  // The source list's own find bar (Ctrl+F while the list has the focus).
  void OpenFindBar();
  void CloseFindBar();
  void FindChannelText(FindStep step);

 private:
  void CreateControls();
  QWidget* CreateHeader();
  QWidget* CreateFilterBar();
  QWidget* CreateFindBar();
  QWidget* CreateButtons();
  void ConnectControls();
  void FillSourceGrid();
  std::vector<int> MarkedNumbers() const;
  // The marked channels to copy: those the list has already only when the
  // user asks to copy them again.
  std::vector<int> NumbersToCopy() const;
  void StartDrag();
  // Runs one copy through the edit path: of source channels `numbers`, or
  // of the missing ones. `at`: the number the first copy takes (none: the
  // end).
  void CopyChannels(const std::optional<std::vector<int>>& numbers, std::optional<int> at);
  void ShowCopied(const EditOutcome& copied, int count);
  QByteArray DragToken() const;

  PageHost& host_;
  AllChannelPage& target_;
  std::unique_ptr<DocumentSession> source_;
  bool shownTv_ = true;
  // The channel numbers of the rows shown, ascending (row r shows the
  // r-th).
  std::vector<int> shownNumbers_;

  // The pane's controls, under the names the tests find them by.
  struct Controls {
    QLabel* SourceFileLabel;
    QLabel* SourceShownLabel;  // "Showing 12 of 120 channels" while filtered
    QToolButton* SourceClose;
    ChannelFilterBar* SourceFilterBar;
    QWidget* SourceFindBar;
    QLineEdit* SourceFindEdit;
    QLabel* SourceFindLabel;
    StringGrid* SourceGrid;
    QMenu* SourcePopupMenu;
    QAction* CopyToList1;
    QAction* CopyMissing1;
    QToolButton* CopyToListButton;
    QToolButton* CopyMissingButton;
  } ui;
};

}  // namespace vantor
