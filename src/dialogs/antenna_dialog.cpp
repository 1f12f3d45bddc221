/*
 * Edits one antenna record of the working image in a dialog, and separately renames an antenna's
 * satellite through an input question. EditAntenna keeps the index, ShowAntenna fills the controls
 * from the image, and Run shows the dialog through the host's asker. Choosing an LNB type applies
 * that type's rules again. The OK handler SaveAntenna checks the frequencies, hands the values to
 * the host as one edit and closes. EditSatelliteName reads the current name, asks, and stores only
 * a changed name of a real satellite record.
 */
#include "dialogs/antenna_dialog.h"

#include <QVBoxLayout>

#include "dialogs/number_fields.h"
#include "dialogs/shown_core_texts.h"
#include "image/field_texts.h"
#include "image/image_fields.h"
#include "image/image_layout.h"
#include "session/edits/named_edits.h"
#include "session/edits/tuning_edits.h"

namespace vantor {

namespace {

// The LNB type row that means Universal; ShowAntenna maps the image's Universal flag to this row
// and anything else to row 0.
constexpr int kUniversal = 1;
constexpr int kSatelliteNameLength = 9;

}  // namespace

TForm2::TForm2(DialogHost& host, const UserData& data, QWidget* parent)
    : ToolDialog(parent, "Form2", tr("Antenna Edit")), host_(host), data_(data) {
  auto combo = [this](const char* name, const std::vector<std::string>& items) {
    auto* box = Named(new QComboBox(this), name);
    box->addItems(ShownFieldItems(items));
    return box;
  };
  ui.Edit3 = Named(new QLineEdit(this), "Edit3");
  ui.Edit3->setEnabled(false);
  ui.ComboBox2 = combo("ComboBox2", AntennaTypeItems());
  // Starts empty: ShowAntenna fills it with the image's satellite names on every show.
  ui.ComboBox3 = combo("ComboBox3", {});
  ui.ComboBox4 = combo("ComboBox4", LnbTypeItems());
  ui.Edit1 = Named(new QLineEdit(this), "Edit1");
  ui.Edit2 = Named(new QLineEdit(this), "Edit2");
  // Five digits are enough for any 16-bit value up to 65535, the same bound SaveAntenna checks.
  ui.Edit1->setMaxLength(5);
  ui.Edit2->setMaxLength(5);
  ui.ComboBox5 = combo("ComboBox5", ToneItems());
  ui.ComboBox6 = combo("ComboBox6", DiseqcPortItems());

  auto* fields = new QGridLayout;
  AddRow(fields, 0, tr("Antenna No"), ui.Edit3);
  AddRow(fields, 1, tr("Ant Type"), ui.ComboBox2);
  AddRow(fields, 2, tr("Satelite"), ui.ComboBox3);
  AddRow(fields, 3, tr("LNB Tpye"), ui.ComboBox4);
  AddRow(fields, 4, tr("LNB Frequency 1"), ui.Edit1);
  AddRow(fields, 5, tr("LNB Frequency 2"), ui.Edit2);
  AddRow(fields, 6, tr("22KHz Tone"), ui.ComboBox5);
  AddRow(fields, 7, tr("DiSEqC"), ui.ComboBox6);
  auto* page = new QVBoxLayout(this);
  page->addLayout(fields);
  page->addLayout(MakeButtons(ui));
  connect(ui.ComboBox4, &QComboBox::activated, this, &TForm2::ComboBox4Change);
}

bool TForm2::EditAntenna(int antenna) {
  antenna_ = antenna;
  ShowAntenna();
  return Run(host_.Asker());
}

void TForm2::ShowAntenna() {
  const ImageBuffer& img = data_.WorkingImage;
  int a = antenna_;
  ui.ComboBox3->clear();
  for (int s = 0; s < layout::kSatelliteCount; ++s)
    ui.ComboBox3->addItem(ShownText(SatelliteName(img, s)));
  int satellite = AntennaSatellite(img, a);
  // A satellite index past the table leaves the box with no selection instead of an out-of-range
  // row.
  ui.ComboBox3->setCurrentIndex(satellite < layout::kSatelliteCount ? satellite : -1);
  ui.Edit3->setText(QString::number(a + 1));
  ui.ComboBox2->setCurrentIndex(AntennaIsDiseqc12(img, a) ? 1 : 0);
  ui.ComboBox4->setCurrentIndex(AntennaLnbUniversal(img, a) ? kUniversal : 0);
  ui.ComboBox5->setCurrentIndex(AntennaTone(img, a));
  ui.ComboBox6->setCurrentIndex(AntennaDiseqcPort(img, a));
  ui.Edit1->setText(QString::number(AntennaLnbFrequency1(img, a)));
  ui.Edit2->setText(QString::number(AntennaLnbFrequency2(img, a)));
  // Runs last so that a Universal LNB's fixed values replace the ones read from the image, and its
  // fields are disabled.
  ApplyLnbType();
}

// A Universal LNB has fixed frequencies and switches its band itself.
void TForm2::ApplyLnbType() {
  bool universal = ui.ComboBox4->currentIndex() == kUniversal;
  if (universal) {
    ui.Edit1->setText("9750");
    ui.Edit2->setText("10600");
    ui.ComboBox5->setCurrentIndex(0);
  }
  // These fields can be edited only for a non-Universal LNB; switching back from Universal keeps
  // 9750/10600 and tone row 0, not the earlier values.
  for (QWidget* w : std::initializer_list<QWidget*>{ui.Edit1, ui.Edit2, ui.ComboBox5})
    w->setEnabled(!universal);
}

void TForm2::SaveAntenna() {
  // Both fields must hold numbers from 0 to 65535; on any failure nothing is stored and the dialog
  // stays open.
  auto numbers = CheckedNumbers(host_.Asker(), {{ui.Edit1, tr("LNB Frequency 1"), 0xFFFF},
                                                {ui.Edit2, tr("LNB Frequency 2"), 0xFFFF}});
  if (!numbers) return;
  uint16_t frequency1 = uint16_t((*numbers)[0]);
  uint16_t frequency2 = uint16_t((*numbers)[1]);
  AntennaValues v;
  v.type = ui.ComboBox2->currentIndex();
  v.lnb = ui.ComboBox4->currentIndex();
  v.tone = ui.ComboBox5->currentIndex();
  v.port = ui.ComboBox6->currentIndex();
  v.satellite = ui.ComboBox3->currentIndex();
  v.frequency1 = frequency1;
  v.frequency2 = frequency2;
  int a = antenna_;
  // The lambda captures a and v by reference, which holds only while Edit runs; the dialog then
  // closes.
  host_.Edit([&](UserData& d) { return AntennaEdit(d, a, v); });
  accept();
}

void EditSatelliteName(DialogHost& host, const UserData& data, int antenna) {
  int satellite = AntennaSatellite(data.WorkingImage, antenna);
  QString offered = ShownText(SatelliteName(data.WorkingImage, satellite));
  std::optional<QString> answer = host.Asker().InputText(TForm2::tr("Edit Satellite Name"),
                                                         TForm2::tr("Satellite name"), offered);
  if (!answer) return;
  // Trimmed first, then cut: " Northern Sky " becomes "Northern Sky" and then "Northern ", 9
  // characters.
  QString name = answer->trimmed().left(kSatelliteNameLength);
  // "NONE" stands for no satellite record: there is nothing to rename.
  if (name == offered || satellite >= layout::kSatelliteCount) return;
  // Converted to the image's text form only after the checks, so an unchanged name causes no edit.
  std::string stored = ImageText(name);
  host.Edit([&](UserData& d) { return SatelliteNameEdit(d, satellite, stored); });
}

}  // namespace vantor
