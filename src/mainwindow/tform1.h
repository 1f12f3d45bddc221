#pragma once

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include "image/user_data.h"
#include "mainwindow/main_window_state.h"
#include "platform/string_grid.h"
#include "platform/ui.h"

namespace vantor {

// How Close ended: the document closed, the user cancelled, or it stays open
// because its file could not be reached or written.
enum class CloseOutcome { Closed, Cancelled, Failed };

// The dialogs the window's commands open.
enum class EditDialog { Antenna, SatelliteName, Transponder, Channel, Options, About };

// The main window: the document lifecycle, the antenna/transponder/channel
// browser and the all-channel list. Controls keep their designer names as
// object names; handlers are named after the control and the event.
class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm1(Ui& ui, QWidget* parent = nullptr);

  // Program-wide state owned by the window.
  UserData Data;
  DocumentState Document;
  SelectionState Selection;
  AllChannelPageState AllChannelPage;

  // Opens `path` as Open does after the dialog (command line, dropped file).
  bool OpenFile(const QString& path);
  // Opens the file dropped on the window; false when the drop holds none.
  bool OpenDropped(const QMimeData& mime);

  // --- Document lifecycle -------------------------------------------------
  void FormCreate();
  bool LoadUserData();
  bool IsModified() const;
  void Open1Click();
  void ToolButton1Click();
  void Save1Click();
  bool ToolButton2Click();
  bool SaveAs1Click();
  void ToolButton5Click();
  CloseOutcome Close1Click();
  void ToolButton3Click();
  void Exit1Click();

  // --- Grid layouts -------------------------------------------------------
  void SetUpGrids();

  // --- Antenna, transponder and channel browser ---------------------------
  void FillAntennaGrid();
  void StringGrid1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void StringGrid1Click();
  void StringGrid1DblClick();
  void FillTransponderGrid(uint8_t satellite);
  void StringGrid2MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void StringGrid2Click();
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

  // --- All-channel list ---------------------------------------------------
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
  bool InMoveMode() const { return !MoveMark1->isEnabled(); }

  // --- Commands whose dialogs and operations come with later work ---------
  void FillSettingsPage() {}
  void MoveMark1Click() {}
  void MoveCancel1Click() {}
  void MoveTo1Click() {}
  // Until moves change the channel order, a dragged row goes back to its place.
  void StringGrid4RowMoved(int /*fromIndex*/, int /*toIndex*/) { RefillAllChannelGrid(); }
  void SortChannels(int /*code*/) {}
  void ReadDefaultDataClick() {}
  void ReadUserDataClick() {}
  void WriteDefaultDataClick() {}
  void WriteUserDataClick() {}
  void Options1Click() { ShowEditDialog(EditDialog::Options); }
  void About1Click() { ShowEditDialog(EditDialog::About); }
  void ShowEditDialog(EditDialog) {}

  // --- Controls -----------------------------------------------------------
  QToolBar* ToolBar1;
  QToolButton* ToolButton1;   // Open
  QToolButton* ToolButton3;   // Close
  QToolButton* ToolButton2;   // Save
  QToolButton* ToolButton5;   // Save As
  QToolButton* ToolButton7;   // Read Default Data
  QToolButton* ToolButton10;  // Write Default Data
  QToolButton* ToolButton8;   // Read User Data
  QToolButton* ToolButton9;   // Write User Data
  QToolButton* ToolButton6;   // Option
  QToolButton* ToolButton4;   // About

  QAction* Open1;
  QAction* Save1;
  QAction* SaveAs1;
  QAction* Close1;
  QAction* Exit1;
  QMenu* R1;  // Read From Receiver
  QMenu* W1;  // Write To Receiver
  QAction* ReadDefaultData;
  QAction* ReadUserData;
  QAction* WriteDefaultData;
  QAction* WriteUserData;
  QAction* Options1;
  QAction* About1;

  QTabWidget* PageControl1;
  QWidget* TabSheet1;
  QWidget* TabSheet2;
  QWidget* TabSheet3;
  QGroupBox* GroupBox1;
  QGroupBox* GroupBox2;
  StringGrid* StringGrid1;
  StringGrid* StringGrid2;
  StringGrid* StringGrid3;
  StringGrid* StringGrid4;
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QRadioButton* RadioButton3;
  QRadioButton* RadioButton4;
  QLabel* Label34;
  QLabel* Label35;
  QLabel* Label36;
  QStatusBar* StatusBar1;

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
  QMenu* PopupMenu4;
  QAction* EditThisChannel2;
  QAction* AddNewCha1;
  QAction* DeleteThisChannel1;
  QAction* MoveMark1;
  QAction* MoveCancel1;
  QAction* MoveTo1;
  QMenu* Sort1;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Frame construction.
  void CreateMenus();
  void CreateToolBar();
  void CreateFirstPage();
  void CreateSecondPage();
  void CreatePages();
  void ConnectGrids();
  void ConnectKeyboard();

  // Document steps.
  bool LoadCandidate(const ImageBuffer& fileImage, const QString& status);
  void ShowDocument();
  bool WriteDocument(const QString& path, const QString& failure, bool failureIsError);
  bool ReadFileImage(const QString& path, ImageBuffer& fileImage, QString& status);
  void SetDocumentOpenState();
  void SetPopupMenu4Normal();
  void SetCountLabels();

  // Browser steps.
  bool HasSixFavouriteColumns() const;
  int AntennaOfGridRow() const;
  int TransponderOfGridRow(int row) const;
  void RefillAllChannelGridKeepingPlace();
  void RefillAllChannelGrid();
  void PlaceSelectionAfterRangeDelete();
  void ShowPopup(QMenu* menu, StringGrid* grid, int x, int y);

  Ui& ui_;
  SavedDocument saved_;
  bool documentOpen_ = false;
};

}  // namespace vantor
