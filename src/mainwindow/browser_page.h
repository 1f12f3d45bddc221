#pragma once

#include <QGroupBox>
#include <QMenu>
#include <QRadioButton>
#include <QWidget>

#include "mainwindow/page_host.h"
#include "platform/string_grid.h"
#include "session/document/document_changes.h"

namespace vantor {

// The first page ("Antenna+TP+Channel"): the antenna grid, the transponders
// of the selected antenna's satellite and the channels of the selected
// transponder, with their popup menus. The highlighted antenna and
// transponder rows are always the ones whose data are shown.
class BrowserPage : public QWidget {
  Q_OBJECT

 public:
  explicit BrowserPage(PageHost& host, QWidget* parent = nullptr);

  // Lays out the grids for the variant and empties them.
  void SetUpGrids(bool sixFavourites);
  // Shows a newly loaded document from its first antenna and transponder.
  void ShowDocument();
  // Shows the document again after an edit that changed `changed`: only
  // the grids whose data changed are filled again, and every grid keeps its
  // highlighted row where it still exists.
  void Refresh(const DocumentChanges& changed);
  // No document: the grids take no input.
  void Clear();

  void FillAntennaGrid();
  void StringGrid1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void StringGrid1Click();
  void ShowTranspondersOfAntenna();
  void StringGrid1DblClick();
  void FillTransponderGrid(uint8_t satellite);
  void StringGrid2MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void StringGrid2Click();
  void ShowChannelsOfTransponder();
  void FillChannelGrid();
  void StringGrid2DblClick();
  void StringGrid3MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void StringGrid3DblClick();
  void RadioButton1Click();
  void RadioButton2Click();
  void EditAntennaData1Click();
  void EditSatelliteName1Click();
  void AddANewTransponder1Click();
  void AddANewTransponder2Click();
  void EditThisTransponderClick();
  void DeleteThisTrnasponderClick();
  void AddANewChannelClick();
  void AddNewChannelClick();
  void EditThisChannel1Click();
  void DeleteThisChannelClick();
  // The highlighted channel or transponder, after the user confirms.
  void DeleteShownChannel();
  void DeleteShownTransponder();

  bool HasSixFavouriteColumns() const;
  // The channel commands of the page's channel grid, which the window's
  // Channel menu offers while the page is shown.
  QList<QAction*> ChannelCommands() const;
  // A channel row, not the blank row of an empty list, is highlighted.
  bool ChannelHighlighted() const;

 signals:
  // The channel grid was filled again or another of its rows highlighted.
  void ChannelRowChanged();

 private:
  void CreateControls();
  void ConnectControls();
  void EnableGrids(bool on);
  int AntennaOfGridRow() const;
  int TransponderOfGridRow(int row) const;
  void SelectAntennaRow(int row);
  void SelectTransponderRow(int row);
  bool ShowsChangedTransponder(const DocumentChanges& changed) const;
  void TakeChannelOfHighlightedRow();
  int HighlightedChannel() const;
  void ShowPopup(QMenu* menu, StringGrid* grid, int x, int y);

  PageHost& host_;
  const UserData& data_;
  SelectionState& selection_;

  // The page's controls, under their designer names (their object names).
  struct Controls {
    QGroupBox* GroupBox1;
    QGroupBox* GroupBox2;
    StringGrid* StringGrid1;
    StringGrid* StringGrid2;
    StringGrid* StringGrid3;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QMenu* PopupMenu1;
    QAction* EditAntennaData1;
    QAction* EditSatelliteName1;
    QAction* AddANewTransponder1;
    QMenu* PopupMenu2;
    QAction* EditThisTransponder;
    QAction* AddANewTransponder2;
    QAction* DeleteThisTrnasponder;
    QAction* AddANewChannel;
    QMenu* PopupMenu3;
    QAction* EditThisChannel1;
    QAction* AddNewChannel;
    QAction* DeleteThisChannel;
  } ui;
};

}  // namespace vantor
