#pragma once

#include <QListWidget>
#include <functional>
#include <vector>

#include "dialogs/tool_dialog.h"
#include "image/listed_channels.h"
#include "session/exchange/image_diff.h"

namespace vantor {

// "Compare With File": what a chosen file has against the open document,
// one change a line, coloured by kind (added green, deleted red, moved,
// renamed and changed amber) and filtered by kind or by what the line is
// about. It changes nothing; a double click on a line about a channel of
// the open document has the window show that channel, and the list stays
// open for the next line.
class CompareDialog : public ToolDialog {
  Q_OBJECT

 public:
  explicit CompareDialog(QWidget* parent = nullptr);

  // The filter's items, in the combo box's order.
  enum Filter {
    All,
    Added,
    Deleted,
    Moved,
    Renamed,
    Changed,
    Channels,
    Transponders,
    SatellitesAndAntennas,
    Settings
  };

  using GoToChannel = std::function<void(const ListedChannel&)>;

  // Shows `lines` (the document's differences from `fileName`) until it is
  // closed; a double click on a channel's line calls `goTo` with it.
  void ShowDifferences(Ui& asker, const std::vector<DiffLine>& lines, const QString& fileName,
                       GoToChannel goTo);

  // The colour a line of `kind` is written in.
  static QColor KindColour(DiffKind kind);

 private:
  void Fill();
  void GoTo(QListWidgetItem* item);

  std::vector<DiffLine> lines_;
  GoToChannel goTo_;

  // The dialog's controls, under the names the tests find them by.
  struct Controls {
    QLabel* CountLabel = nullptr;
    QComboBox* KindFilter = nullptr;
    QListWidget* DiffList = nullptr;
    QPushButton* Button2 = nullptr;  // Close
  } ui;
};

}  // namespace vantor
