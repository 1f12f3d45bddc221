#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <vector>

#include "dialogs/user_host.h"
#include "platform/printed_pages.h"
#include "platform/ui.h"
#include "session/document/document_session.h"
#include "session/exchange/channel_list_table.h"

class QPdfWriter;
class QWidget;

namespace vantor {

// The channels a printed list may hold: the list the all-channel page
// shows, the numbers of its rows and those of its marked rows (when more
// than one row is marked), in row order.
struct PrintableChannels {
  bool isTv = true;
  std::vector<int> shown;
  std::vector<int> marked;
};

// Export PDF's pages: the paper of the user's locale (Letter where it
// measures in inches, A4 elsewhere), 15 mm margins, the document's title.
void SetUpPdfPages(QPdfWriter& writer, const QString& title);

// The core's channel table as it is painted on paper: its texts, the
// alignment of each column on the page.
PrintedTable PrintedChannelList(const ChannelListTable& table);

// What printing asks of the window.
class ChannelListPrintHost : public virtual UserHost {
 public:
  virtual PrintableChannels ChannelsToPrint() = 0;
};

// File > "Print..." and "Export PDF...": the shown list (its marked rows or
// all of them, as the user chooses) as the core's channel table, in the
// window's language, laid out in pages with their numbers.
class ChannelListPrint : public QObject {
  Q_OBJECT

 public:
  ChannelListPrint(const DocumentSession& session, ChannelListPrintHost& host, QWidget* window);

  // Shows the list in a print preview, from which it is printed.
  void Print();
  // Writes the list into a PDF file the user names.
  void ExportPdf();

  // The table of `numbers` of the TV or radio list, headed by the
  // document's name, its version and today's date in the desktop's format,
  // in the window's language.
  ChannelListTable ListTable(bool isTv, const std::vector<int>& numbers) const;

 private:
  // The numbers of the channels to print: the marked ones or all, as the
  // user answers `question`; nothing when there are none or the user
  // cancels.
  std::optional<std::vector<int>> ChosenChannels(const PrintableChannels& channels,
                                                 const QString& question);
  // Paints the pages with a progress bar and Cancel once it takes a while.
  PrintedPages::Outcome PaintPages(PrintedPages& pages);
  // False when the file was not written: it failed (and said so) or the
  // user cancelled.
  bool WritePdf(const QString& path, const PrintedTable& table);

  const DocumentSession& session_;
  ChannelListPrintHost& host_;
  Ui& ui_;
  QWidget* window_;
};

}  // namespace vantor
