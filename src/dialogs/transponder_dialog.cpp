/*
 * Builds the transponder dialog's three fields and its OK and cancel row, then serves two entry
 * points that set the add or edit mode and run the dialog modally. ShowTransponder fills the
 * fields from the working image for an edit, or clears them for an add. "OK" reaches
 * SaveTransponder through Button1Click, which checks the numbers and hands one edit to the host
 * before accepting. The mode, transponder and antenna set by the entry points are what
 * ShowTransponder and SaveTransponder read, so an entry point must run before the dialog is shown.
 */
#include "dialogs/transponder_dialog.h"

#include <QVBoxLayout>

#include "dialogs/number_fields.h"
#include "image/image_fields.h"
#include "image/image_layout.h"
#include "session/edits/named_edits.h"
#include "session/edits/tuning_edits.h"

namespace vantor {

namespace {

// Index of "Hor" among ComboBox7's items; index 0 is "Ver".
constexpr int kHorizontal = 1;

}  // namespace

TForm3::TForm3(DialogHost& host, const UserData& data, QWidget* parent)
    : ToolDialog(parent, "Form3", tr("Edit Transponder")), host_(host), data_(data) {
  ui.Edit3 = Named(new QLineEdit(this), "Edit3");
  ui.Edit4 = Named(new QLineEdit(this), "Edit4");
  // Five characters are enough for any value up to 65535, the limit SaveTransponder checks.
  ui.Edit3->setMaxLength(5);
  ui.Edit4->setMaxLength(5);
  ui.ComboBox7 = Named(new QComboBox(this), "ComboBox7");
  ui.ComboBox7->addItems({tr("Ver"), tr("Hor")});
  // No polarity is chosen at first, so the first add falls back to "Ver" in ShowTransponder.
  ui.ComboBox7->setCurrentIndex(-1);

  auto* fields = new QGridLayout;
  AddRow(fields, 0, tr("Frequency"), ui.Edit3);
  AddRow(fields, 1, tr("Symbol Rate"), ui.Edit4);
  AddRow(fields, 2, tr("Polarity"), ui.ComboBox7);
  auto* page = new QVBoxLayout(this);
  page->addLayout(fields);
  page->addLayout(MakeButtons(ui));
}

bool TForm3::EditTransponder(int transponder) {
  // The mode and index are set before ShowTransponder, which reads them.
  adding_ = false;
  transponder_ = transponder;
  ShowTransponder();
  return Run(host_.Asker());
}

bool TForm3::AddTransponder(int antenna) {
  adding_ = true;
  antenna_ = antenna;
  ShowTransponder();
  return Run(host_.Asker());
}

void TForm3::ShowTransponder() {
  const ImageBuffer& img = data_.WorkingImage;
  if (adding_) {
    setWindowTitle(tr("Add Transponder"));
    ui.Edit3->clear();
    ui.Edit4->clear();
    // An add proposes the polarity last shown or chosen here.
    if (ui.ComboBox7->currentIndex() < 0) ui.ComboBox7->setCurrentIndex(0);
  } else {
    setWindowTitle(tr("Edit Transponder"));
    ui.Edit3->setText(QString::number(TransponderFrequency(img, transponder_)));
    ui.Edit4->setText(QString::number(TransponderSymbolRate(img, transponder_)));
    ui.ComboBox7->setCurrentIndex(TransponderHorizontal(img, transponder_) ? kHorizontal : 0);
  }
  ui.Edit3->setFocus();
}

void TForm3::SaveTransponder() {
  Ui& asker = host_.Asker();
  // An empty polarity choice is stored as "Ver".
  if (ui.ComboBox7->currentIndex() < 0) ui.ComboBox7->setCurrentIndex(0);
  bool horizontal = ui.ComboBox7->currentIndex() == kHorizontal;
  int t = transponder_;
  if (adding_) {
    // An add first needs a free transponder slot; when none is left the message is shown and the
    // dialog stays open, since accept is not reached.
    t = FreeTransponder(data_.WorkingImage);
    if (t < 0) {
      asker.ShowMessage(kProgramTitle, tr("Transponder data full!"));
      return;
    }
  }
  // Both fields must hold numbers up to 0xFFFF; when CheckedNumbers gives nothing, the dialog
  // stays open.
  auto numbers = CheckedNumbers(
      asker, {{ui.Edit3, tr("Frequency"), 0xFFFF}, {ui.Edit4, tr("Symbol Rate"), 0xFFFF}});
  if (!numbers) return;
  TransponderValues v;
  v.frequency = uint16_t((*numbers)[0]);
  v.symbolRate = uint16_t((*numbers)[1]);
  v.horizontal = horizontal;
  if (adding_) {
    int antenna = antenna_;
    host_.Edit([&](UserData& d) { return vantor::AddTransponder(d, antenna, v); });
  } else {
    host_.Edit([&](UserData& d) { return TransponderEdit(d, t, v); });
  }
  // Accepting only after the host was handed the edit makes Run return true.
  accept();
}

}  // namespace vantor
