#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QWidget>
#include <functional>
#include <vector>

#include "image/channel_filter.h"
#include "image/channel_search.h"
#include "image/channel_sorts.h"
#include "mainwindow/channel_list_print.h"
#include "mainwindow/grid_texts.h"
#include "mainwindow/page_host.h"
#include "platform/string_grid.h"
#include "session/document/document_changes.h"

namespace vantor {

class ChannelFilterBar;
class ChannelMoveMode;
class GridColumnsMenu;
class RenameDialog;
class SetFlagsDialog;

// Where the last mouse press on the all-channel grid landed.
struct AllChannelPageState {
  int LastPressedColumn = 0;
  int LastPressedRow = -1;
  int RangeTopRow = 0;  // the grid's top row when the range was started
  // The next name sort runs Z-A; the name column's title names that direction.
  bool NameSortDescending = false;
};

// The second page ("All Channel Edit"): the whole TV or radio list with the
// totals, and its popup menu. The highlighted rows are the marked range that
// every command of the page acts on. While the filter bar above the list
// filters, the list shows only the matching channels, each under its own
// number; the commands act on the shown channels of the marked rows, and
// moves and sorts wait until the filter is cleared.
class AllChannelPage : public QWidget {
  Q_OBJECT

 public:
  explicit AllChannelPage(PageHost& host, QWidget* parent = nullptr);

  void SetUpGrids(bool sixFavourites);
  // Shows a newly loaded document: the TV list from its top. While the page
  // is hidden, the list is filled when it is shown (ShowPendingDocument).
  void ShowDocument();
  // Fills the list of a document loaded while the page was hidden; false
  // when it shows the document already.
  bool ShowPendingDocument();
  // Shows the list again after an edit, keeping the place where it can.
  // Shows the document again, keeping the highlighted rows.
  void Refresh();
  // The same after an edit that changed `changed`: only the rows that show
  // what changed are filled again (rows that only moved move with their
  // texts), unless the shown list changed otherwise.
  void Refresh(const DocumentChanges& changed);
  void SetPopupMenu4Normal();
  // Puts the popup menu's commands and sorts into `menu` as well (the
  // window's "Channel" menu): the same actions, so shortcuts and enabled
  // states are the same wherever they are chosen.
  void AddCommandsTo(QMenu* menu);
  void SetCountLabels();

  void FillAllChannelGrid(bool isTv);
  void RadioButton3Click();
  void RadioButton4Click();
  void StringGrid4MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void StringGrid4MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void StringGrid4DblClick();
  void EditThisChannel2Click();
  void AddNewCha1Click();
  void DeleteThisChannel1Click();
  void DeleteThisChannelGrid3();
  // Rows are marked to move: Move Cancel is offered.
  bool InMoveMode() const;

  // --- Channel ordering (the moves: channel_move_mode.h) -------------------
  void StringGrid4RowMoved(int fromIndex, int toIndex);
  void MoveCancel1Click();
  void ByProgramNameAZ1Click();
  void SortBy1Click();
  void SortChannels(SortKey key);
  // The operations the designer-named handlers above enter.
  void PressGrid(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void MoveDraggedRows(int fromIndex, int toIndex);

  // --- Acting on many channels (all_channel_tools.cpp) --------------------
  // The find bar above the list: opened with its text selected, closed
  // leaving the found row marked.
  void OpenFindBar();
  void CloseFindBar();
  // Marks and shows the channel whose name (or number) holds the bar's
  // text, from the current row; "Not found" changes nothing else.
  void FindChannelText(FindStep step);
  // "Set Flags..." for the marked range.
  void SetFlags1Click();
  void RenameChannels1Click();
  QAction* SetFlagsAction() const { return ui.SetFlags1; }
  // Set Flags is offered while this page is shown and no move is marked.
  void ShowSetFlagsState(bool pageShown);
  // Shows the TV or radio list with channel `number` marked and in view;
  // a filter that hides it is cleared.
  void ShowChannel(bool isTv, int number);
  // The list the page shows, the numbers its rows show and those of its
  // marked rows, for a printed list.
  PrintableChannels ChannelsToPrint();

  // --- The filter (all_channel_filter.cpp) ----------------------------------
  // Whether the list shows only the channels the filter bar matches.
  bool Filtering() const { return filtering_; }
  // "Showing 120 of 3,412 channels" while filtering, else empty.
  QString ShownRowsText() const;
  static QString ShowingText(size_t shown, size_t of);
  // The filter bar changed: the list shows what it now matches, the
  // highlighted channel kept where it is still shown.
  void ApplyFilter();
  ChannelFilterBar* FilterBar() const { return ui.FilterBar; }
  // Why the moves and the sorts are off while the list is filtered.
  static QString MovesOffHint();

  // --- The list the source list copies into (source_list_pane.cpp) ------
  bool ShowsTv() const { return ui.RadioButton3->isChecked(); }
  StringGrid* ChannelGrid() const { return ui.StringGrid4; }
  // The channel number grid row `row` shows; 0 for the blank row, the
  // titles and past the end.
  int ChannelOfRow(int row) const { return NumberOfRow(row); }
  // Channels first..last of the shown list become the marked rows, in view
  // (filtered: those of them the filter shows).
  void MarkChannels(int first, int last);

  // The channels the shown list holds.
  int ShownCount() const;
  int RangeStart() const { return ui.StringGrid4->SelectionTop(); }
  int RangeEnd() const { return ui.StringGrid4->SelectionBottom(); }
  const AllChannelPageState& State() const { return state_; }

 signals:
  // The rows shown changed (a filter, a refill): the status bar's count.
  void ShownRowsChanged();
  // The filter's choices changed (a key typed, a box chosen, cleared).
  void FilterApplied();
  // The grid was filled with the TV (or the radio) list.
  void ListFilled(bool isTv);

 private:
  void CreateControls();
  void ConnectControls();
  void LayOutColumns();
  void ShowChosenColumns();
  ExtraChannelColumns ShownColumns() const;
  void ShowMenuState(bool moveMarked);
  int HighlightedChannel() const;
  void RefillChangedRows(const DocumentChanges& changed);
  // Whether the row of channel record `record` shows something `changed` names.
  bool ShowsChangeOf(const DocumentChanges& changed, int record) const;
  bool ShowMovedRows();
  void NameDeleteItem();
  void PlaceSelectionAfterRangeDelete(int rangeStart, int rangeTopRow);
  void ShowNameSortDirection();
  QWidget* CreateFindBar();
  void ShowFound(int number);
  void KeepingPlace(const std::function<void()>& fill);

  // The filter (all_channel_filter.cpp).
  void CreateFilterBar();
  void ShowFilterChoices(bool isTv);
  void ShowFilteredRows(bool isTv);
  void FillListTexts(bool isTv);
  void RefillChangedTexts(const DocumentChanges& changed);
  void ShowMovesOff();
  void SayMovesOff();
  // The channel number row `row` shows; 0 for the blank row and outside.
  int NumberOfRow(int row) const;
  // The row that shows channel `number`; 0 when none does.
  int RowOfNumber(int number) const;
  // The channel numbers of the marked rows, ascending.
  std::vector<int> MarkedNumbers() const;

  PageHost& host_;
  const UserData& data_;
  // The records of the rows as last shown (row r shows shownRecords_[r - 1])
  // and their channel numbers, ascending (row r's position plus 1 unless the
  // list is filtered).
  std::vector<uint16_t> shownRecords_;
  std::vector<int> shownNumbers_;
  // The filter applied; a filter with nothing set shows every channel.
  ChannelFilter filter_;
  bool filtering_ = false;
  // Every row text of the shown list by position, kept from the last fill
  // so that a keystroke in the filter only picks rows: valid until the
  // document or the columns change.
  std::vector<QStringList> listTexts_;
  bool listTextsValid_ = false;
  AllChannelPageState state_;

  // The page's controls, under their designer names (their object names).
  struct Controls {
    QRadioButton* RadioButton3;
    QRadioButton* RadioButton4;
    QLabel* Label34;
    QLabel* Label35;
    QLabel* Label36;
    StringGrid* StringGrid4;
    QMenu* PopupMenu4;
    QAction* EditThisChannel2;
    QAction* AddNewCha1;
    QAction* DeleteThisChannel1;
    QMenu* Sort1;
    QAction* SortByFav41;
    QAction* SortByFav51;
    QAction* SortByFav61;
    QAction* SetFlags1;
    QAction* RenameChannels1;
    QWidget* FindBar;
    QLineEdit* FindEdit;
    QLabel* FindLabel;
    QAction* FindNext1;
    QAction* FindPrevious1;
    ChannelFilterBar* FilterBar;
    QAction* Filter1;  // the keys to the filter's text
    // While the list is filtered: the move keys, which say why they move
    // nothing, and Esc in the list, which clears the filter.
    QAction* MovesOffKeys1;
    QAction* ClearFilterInList1;
  } ui;

  // The layout SetUpGrids gave the grid: six favourite groups, and the
  // optional columns the header's popup chose.
  bool six_ = false;
  GridColumnsMenu* columns_ = nullptr;
  ChannelMoveMode* moves_ = nullptr;

  bool pageShown_ = false;
  bool documentPending_ = false;  // a document was loaded while the page was hidden
  SetFlagsDialog* setFlags_ = nullptr;
  RenameDialog* rename_ = nullptr;
};

}  // namespace vantor
