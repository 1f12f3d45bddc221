/*
 * Edits one channel record of the working image or adds one. EditChannel and AddChannel set the
 * mode and target, FormShow refills the lists and finds the record, and Run shows the dialog only
 * when a record was found. Button1Click checks the numbers, gathers them into ChannelValues and
 * stores them only through host_.Edit. The image in data_ is only read. transponders_ links the
 * transponder box to the record indices and is shared by FillTransponders, ShowRecord and
 * Button1Click.
 */
#include "dialogs/tform4.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/number_fields.h"
#include "image/image_fields.h"
#include "image/image_layout.h"
#include "image/image_version.h"
#include "image/order_lists.h"
#include "session/channel_edits.h"

namespace vantor {

namespace {

// The upper bound checked for the four PID fields; 0x1FFF is the largest 13-bit value.
constexpr int kPidMax = 0x1FFF;

}  // namespace

TForm4::TForm4(DialogHost& host, const UserData& data, QWidget* parent)
    : ToolDialog(parent, "Form4", "Edit Channel"), host_(host), data_(data) {
  CreateControls();
}

void TForm4::CreateControls() {
  auto edit = [this](const char* name) { return Named(new QLineEdit(this), name); };
  Edit1 = edit("Edit1");
  // The number comes from the caller and is not editable.
  Edit1->setEnabled(false);
  Edit2 = edit("Edit2");
  Edit3 = edit("Edit3");
  Edit4 = edit("Edit4");
  Edit5 = edit("Edit5");
  Edit6 = edit("Edit6");
  Edit7 = edit("Edit7");
  auto combo = [this](const char* name) { return Named(new QComboBox(this), name); };
  ComboBox3 = combo("ComboBox3");
  ComboBox1 = combo("ComboBox1");
  // The satellite is set from the chosen antenna, never chosen directly.
  ComboBox1->setEnabled(false);
  ComboBox2 = combo("ComboBox2");
  ComboBox4 = combo("ComboBox4");
  ComboBox4->setEditable(true);
  // Text typed into the provider box never becomes an item; Button1Click resolves it with
  // ChosenItem.
  ComboBox4->setInsertPolicy(QComboBox::NoInsert);
  for (QComboBox* box : {ComboBox3, ComboBox1, ComboBox2, ComboBox4})
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  auto check = [this](const char* name, const QString& caption) {
    return Named(new QCheckBox(caption, this), name);
  };
  CheckBox1 = check("CheckBox1", "Lock");
  CheckBox2 = check("CheckBox2", "Skip");
  // Hidden, yet still filled from the record and written back.
  CheckBox2->setVisible(false);
  // No caption of its own; the "Scramble" label below is its buddy.
  CheckBox6 = check("CheckBox6", QString());
  CheckBox3 = check("CheckBox3", "Fav 1");
  CheckBox4 = check("CheckBox4", "Fav 2");
  CheckBox5 = check("CheckBox5", "Fav 3");
  CheckBox7 = check("CheckBox7", "Fav 4");
  CheckBox8 = check("CheckBox8", "Fav 5");
  CheckBox9 = check("CheckBox9", "Fav 6");

  auto* numbers = new QGridLayout;
  AddRow(numbers, 0, "Channel No", Edit1);
  AddRow(numbers, 1, "Channel Name", Edit2);
  AddRow(numbers, 2, "Program Number", Edit3);
  AddRow(numbers, 3, "Video PID", Edit4);
  AddRow(numbers, 4, "Audio PID", Edit5);
  AddRow(numbers, 5, "PCR PID", Edit6);
  AddRow(numbers, 6, "Teletext PID", Edit7);
  // The second label and control pair starts at column 2, beside the number rows.
  AddRow(numbers, 0, " Antenna ID", ComboBox3, 2);
  AddRow(numbers, 1, " Satelite Name", ComboBox1, 2);
  AddRow(numbers, 2, " Transpoder ID", ComboBox2, 2);
  ProviderLabel = AddRow(numbers, 3, " Provider Name", ComboBox4, 2);
  numbers->setColumnMinimumWidth(3, 130);

  auto* flags = new QGridLayout;
  flags->addWidget(CheckBox1, 0, 0);
  auto* scramble = new QHBoxLayout;
  scramble->addWidget(CheckBox6);
  auto* scrambleLabel = new QLabel("Scramble", this);
  scrambleLabel->setBuddy(CheckBox6);
  scramble->addWidget(scrambleLabel);
  scramble->addStretch(1);
  flags->addLayout(scramble, 0, 1);
  flags->addWidget(CheckBox3, 1, 0);
  flags->addWidget(CheckBox4, 1, 1);
  flags->addWidget(CheckBox5, 1, 2);
  flags->addWidget(CheckBox7, 2, 0);
  flags->addWidget(CheckBox8, 2, 1);
  flags->addWidget(CheckBox9, 2, 2);
  // The flags sit at row 4, column 2, spanning three rows and two columns beside the PID rows.
  numbers->addLayout(flags, 4, 2, 3, 2);

  auto* page = new QVBoxLayout(this);
  page->addLayout(numbers);
  page->addLayout(MakeButtons());
  // activated fires only on a user's choice, not on setCurrentIndex, so code that sets the antenna
  // calls ComboBox3Change itself.
  connect(ComboBox3, &QComboBox::activated, this, &TForm4::ComboBox3Change);
}

bool TForm4::EditChannel(int channelNumber, bool isTv) {
  adding_ = false;
  channelNumber_ = channelNumber;
  isTv_ = isTv;
  // When FormShow finds no record, the dialog is not run and false is returned.
  return FormShow() && Run(host_.Asker());
}

bool TForm4::AddChannel(int channelNumber, bool isTv) {
  adding_ = true;
  channelNumber_ = channelNumber;
  isTv_ = isTv;
  return FormShow() && Run(host_.Asker());
}

// Fills the controls; false when there is no record to show.
bool TForm4::FormShow() {
  const ImageBuffer& img = data_.WorkingImage;
  // The image variant decides whether the provider box and Fav 4 to 6 are shown at all.
  bool providers = IsProviderVersion(data_.Variant);
  bool six = HasSixFavourites(data_.Variant);
  Edit1->setText(QString::number(channelNumber_));
  ComboBox4->setVisible(providers);
  ProviderLabel->setVisible(providers);
  for (QCheckBox* box : {CheckBox7, CheckBox8, CheckBox9}) box->setVisible(six);

  // Cleared each time because the same dialog object can be shown again.
  for (QComboBox* box : {ComboBox1, ComboBox2, ComboBox3, ComboBox4}) box->clear();
  // Item index is the antenna value used by ChannelAntenna and AntennaSatellite, and the text is
  // that value plus 1.
  for (int a = 1; a <= layout::kAntennaCount; ++a) ComboBox3->addItem(QString::number(a));
  for (int s = 0; s < layout::kSatelliteCount; ++s)
    ComboBox1->addItem(ShownText(SatelliteName(img, s)));
  if (providers)
    for (int p = 0; p < ProviderCount(img); ++p)
      ComboBox4->addItem(ShownText(ProviderName(img, p)));

  if (adding_) {
    setWindowTitle("Add Channel");
    DialogChannelIndex = FindFreeChannelSlot(img);
    // No free record: the add is refused before the dialog appears.
    if (DialogChannelIndex < 0) return false;
    ShowNewRecord();
  } else {
    setWindowTitle("Edit Channel");
    DialogChannelIndex = -1;
    if (channelNumber_ >= 1 && channelNumber_ <= layout::kChannelCount) {
      // Channel numbers are 1-based: channel 5 reads entry 4 of the TV or radio order list, and
      // the entry is the record index only when HoldsRecord accepts it.
      uint16_t entry = OrderList(data_, isTv_)[size_t(channelNumber_ - 1)];
      if (HoldsRecord(entry)) DialogChannelIndex = entry;
    }
    if (DialogChannelIndex < 0) return false;
    ShowRecord();
  }
  Edit2->setFocus();
  return true;
}

void TForm4::ShowRecord() {
  const ImageBuffer& img = data_.WorkingImage;
  int c = DialogChannelIndex;
  int satellite = ChannelSatellite(img, c);
  ComboBox3->setCurrentIndex(ChannelAntenna(img, c));
  // A satellite value outside the table leaves the box with no selection.
  ComboBox1->setCurrentIndex(satellite < layout::kSatelliteCount ? satellite : -1);
  FillTransponders(satellite, true);
  auto it = std::find(transponders_.begin(), transponders_.end(), ChannelTransponder(img, c));
  // The stored transponder is looked up among this satellite's transponders; when it is not there,
  // nothing is selected.
  ComboBox2->setCurrentIndex(it == transponders_.end() ? -1 : int(it - transponders_.begin()));

  Edit2->setText(ShownText(ChannelName(img, c)));
  Edit3->setText(QString::number(ChannelProgramNumber(img, c)));
  Edit4->setText(QString::number(ChannelPidValue(img, c, ChannelPid::Video)));
  Edit5->setText(QString::number(ChannelPidValue(img, c, ChannelPid::Audio)));
  Edit6->setText(QString::number(ChannelPidValue(img, c, ChannelPid::Pcr)));
  Edit7->setText(QString::number(ChannelPidValue(img, c, ChannelPid::Teletext)));
  CheckBox1->setChecked(ChannelLock(img, c));
  CheckBox2->setChecked(ChannelSkip(img, c));
  CheckBox6->setChecked(ChannelScrambled(img, c));
  QCheckBox* favourites[] = {CheckBox3, CheckBox4, CheckBox5, CheckBox7, CheckBox8, CheckBox9};
  for (int g = 1; g <= 6; ++g) favourites[g - 1]->setChecked(ChannelFavourite(img, c, g));
  uint8_t provider = ChannelProvider(img, c);
  // The provider is stored 1-based, with 0xFF for none: 1 selects item 0, while 0 and 0xFF select
  // nothing.
  ComboBox4->setCurrentIndex(provider == 0xFF ? -1 : int(provider) - 1);
  // With no item chosen, the editable box's text is emptied so it shows no provider.
  if (ComboBox4->currentIndex() < 0) ComboBox4->setEditText(QString());
}

void TForm4::ShowNewRecord() {
  ComboBox3->setCurrentIndex(0);
  // setCurrentIndex does not emit activated, so the satellite and transponders of the first
  // antenna are set by calling the handler directly.
  ComboBox3Change();
  Edit2->clear();
  for (QLineEdit* e : {Edit3, Edit4, Edit5, Edit6, Edit7}) e->setText("0");
  // Clears every check box, including the hidden skip box and the hidden Fav 4 to 6.
  for (QCheckBox* box : findChildren<QCheckBox*>()) box->setChecked(false);
  ComboBox4->setCurrentIndex(-1);
  ComboBox4->setEditText(QString());
}

// Lists the transponders of `satellite` in table order: "TP1 / 11836 / H"
// when `formatted`, else their plain numbers "1", "2", ...
void TForm4::FillTransponders(int satellite, bool formatted) {
  const ImageBuffer& img = data_.WorkingImage;
  ComboBox2->clear();
  transponders_.clear();
  // The shown number counts only this satellite's transponders: if records 4 and 9 match, they
  // show as "TP1" and "TP2" and transponders_ holds {4, 9}.
  for (int t = 0; t < layout::kTransponderCount; ++t) {
    if (TransponderSatellite(img, t) != satellite) continue;
    transponders_.push_back(t);
    QString k = QString::number(transponders_.size());
    if (formatted)
      ComboBox2->addItem(QString("TP%1 / %2 / %3")
                             .arg(k)
                             .arg(TransponderFrequency(img, t))
                             .arg(TransponderHorizontal(img, t) ? 'H' : 'V'));
    else
      ComboBox2->addItem(k);
  }
}

void TForm4::ComboBox3Change() {
  // Falls back to the first antenna when nothing is selected.
  int antenna = std::max(ComboBox3->currentIndex(), 0);
  int satellite = AntennaSatellite(data_.WorkingImage, antenna);
  ComboBox1->setCurrentIndex(satellite < layout::kSatelliteCount ? satellite : -1);
  FillTransponders(satellite, false);
  // The first transponder of the new satellite is chosen, or none when it has none.
  ComboBox2->setCurrentIndex(transponders_.empty() ? -1 : 0);
}

void TForm4::Button1Click() {
  // Each field is checked against 0 up to its maximum; when any fails, the handler returns and the
  // dialog stays open. n holds the values in this order.
  auto numbers = CheckedNumbers(host_.Asker(), {{Edit3, "Program Number", 0xFFFF},
                                                {Edit4, "Video PID", kPidMax},
                                                {Edit5, "Audio PID", kPidMax},
                                                {Edit6, "PCR PID", kPidMax},
                                                {Edit7, "Teletext PID", kPidMax}});
  if (!numbers) return;
  const std::vector<int>& n = *numbers;
  ChannelValues v{};
  v.antenna = uint8_t(std::max(ComboBox3->currentIndex(), 0));
  v.satellite = ComboBox1->currentIndex() < 0 ? uint8_t(layout::kNoSatellite)
                                              : uint8_t(ComboBox1->currentIndex());
  int item = ComboBox2->currentIndex();
  // -1 when no transponder item is chosen.
  v.transponder = item >= 0 && item < int(transponders_.size()) ? transponders_[size_t(item)] : -1;
  v.programNumber = uint16_t(n[0]);
  // Cut to 13 characters before conversion to the image's Latin-1 text.
  v.name = ImageText(Edit2->text().left(13));
  v.video = uint16_t(n[1]);
  v.audio = uint16_t(n[2]);
  v.pcr = uint16_t(n[3]);
  v.teletext = uint16_t(n[4]);
  v.lock = CheckBox1->isChecked();
  v.skip = CheckBox2->isChecked();
  v.scrambled = CheckBox6->isChecked();
  QCheckBox* favourites[] = {CheckBox3, CheckBox4, CheckBox5, CheckBox7, CheckBox8, CheckBox9};
  for (int g = 0; g < 6; ++g) v.favourites[g] = favourites[g]->isChecked();
  // Tells the store whether Fav 4 to 6 apply to this variant.
  v.sixFavourites = HasSixFavourites(data_.Variant);
  // Reverses the 1-based decode: item 2 stores 3. A typed name that matches no item gives -1 and
  // so stores 0.
  v.provider = uint8_t(ChosenItem(*ComboBox4) + 1);

  if (adding_) {
    bool tv = isTv_;
    NamedEditResult added;
    host_.Edit("Add Channel",
               [&](UserData& d) { return bool(added = vantor::AddChannel(d, tv, v)); });
    // A failed add with a message shows it and keeps the dialog open; a failure without a message
    // still closes it.
    if (!added && !added.message.empty()) {
      host_.Asker().ShowMessage(kProgramTitle, QString::fromStdString(added.message));
      return;
    }
  } else {
    int c = DialogChannelIndex;
    // The record index is copied into the lambda before the edit runs.
    host_.Edit("Edit Channel", [&](UserData& d) { return StoreChannel(d, c, v); });
  }
  accept();
}

}  // namespace vantor
