/*
 * Edits or adds one channel record in a dialog with its name, numbers, PIDs, antenna, satellite,
 * transponder, provider and flags. EditChannel and AddChannel set the mode, the channel number and
 * the list. ShowChannel then fills the lists and finds the record, or a free slot when adding, and
 * the dialog runs only if that worked. Picking an antenna refills the satellite and transponder
 * boxes. The OK handler SaveChannel checks the numbers, gathers the values and hands them to the
 * host as one edit. transponders_ maps each transponder row back to its table index.
 */
#include "dialogs/channel_dialog.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/number_fields.h"
#include "image/image_fields.h"
#include "image/image_layout.h"
#include "image/image_version.h"
#include "image/order_lists.h"
#include "session/edits/channel_edits.h"
#include "session/edits/named_edits.h"

namespace vantor {

namespace {

// PIDs are 13-bit in an MPEG transport stream, so they run from 0 to 8191.
constexpr int kPidMax = 0x1FFF;

// The width of a line edit that shows `characters` of its widest letter
// whole, its frame and margins included.
int WidthForCharacters(const QLineEdit& edit, int characters) {
  // Counting W's and passing that size through the style includes the current style's frame and
  // padding, so 13 wide letters fit with none cut off.
  QStyleOptionFrame option;
  option.initFrom(&edit);
  const QMargins margins = edit.textMargins();
  const QSize text(edit.fontMetrics().horizontalAdvance(QString(characters, QLatin1Char('W'))) +
                       margins.left() + margins.right(),
                   edit.fontMetrics().height());
  return edit.style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, &edit).width();
}

}  // namespace

TForm4::TForm4(DialogHost& host, const UserData& data, QWidget* parent)
    : ToolDialog(parent, "Form4", tr("Edit Channel")), host_(host), data_(data) {
  CreateControls();
}

void TForm4::CreateControls() {
  auto edit = [this](const char* name) { return Named(new QLineEdit(this), name); };
  ui.Edit1 = edit("Edit1");
  // Shown only: ShowChannel sets the number, and SaveChannel never reads it.
  ui.Edit1->setEnabled(false);
  ui.Edit2 = edit("Edit2");
  // The record keeps 13 characters: the field takes no more, so nothing
  // typed is dropped unseen.
  ui.Edit2->setMaxLength(kChannelNameLength);
  ui.Edit2->setMinimumWidth(WidthForCharacters(*ui.Edit2, kChannelNameLength));
  ui.Edit3 = edit("Edit3");
  ui.Edit4 = edit("Edit4");
  ui.Edit5 = edit("Edit5");
  ui.Edit6 = edit("Edit6");
  ui.Edit7 = edit("Edit7");
  auto combo = [this](const char* name) { return Named(new QComboBox(this), name); };
  ui.ComboBox3 = combo("ComboBox3");
  ui.ComboBox1 = combo("ComboBox1");
  // Disabled: it is filled from the record or from the chosen antenna, never picked directly.
  ui.ComboBox1->setEnabled(false);
  ui.ComboBox2 = combo("ComboBox2");
  ui.ComboBox4 = combo("ComboBox4");
  // Editable so it can show blank text when no provider is set; NoInsert keeps typed text out of
  // the item list.
  ui.ComboBox4->setEditable(true);
  ui.ComboBox4->setInsertPolicy(QComboBox::NoInsert);
  // The boxes size to a minimum contents length, not to their longest item, so long satellite or
  // provider names do not widen the dialog.
  for (QComboBox* box : {ui.ComboBox3, ui.ComboBox1, ui.ComboBox2, ui.ComboBox4})
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  auto check = [this](const char* name, const QString& caption) {
    return Named(new QCheckBox(caption, this), name);
  };
  ui.CheckBox1 = check("CheckBox1", tr("Lock"));
  ui.CheckBox2 = check("CheckBox2", tr("Skip"));
  // No caption of its own: the "Scramble" label placed beside it is its buddy.
  ui.CheckBox6 = check("CheckBox6", QString());
  ui.CheckBox3 = check("CheckBox3", tr("Fav 1"));
  ui.CheckBox4 = check("CheckBox4", tr("Fav 2"));
  ui.CheckBox5 = check("CheckBox5", tr("Fav 3"));
  ui.CheckBox7 = check("CheckBox7", tr("Fav 4"));
  ui.CheckBox8 = check("CheckBox8", tr("Fav 5"));
  ui.CheckBox9 = check("CheckBox9", tr("Fav 6"));

  auto* numbers = new QGridLayout;
  AddRow(numbers, 0, tr("Channel No"), ui.Edit1);
  AddRow(numbers, 1, tr("Channel Name"), ui.Edit2);
  AddRow(numbers, 2, tr("Program Number"), ui.Edit3);
  AddRow(numbers, 3, tr("Video PID"), ui.Edit4);
  AddRow(numbers, 4, tr("Audio PID"), ui.Edit5);
  AddRow(numbers, 5, tr("PCR PID"), ui.Edit6);
  AddRow(numbers, 6, tr("Teletext PID"), ui.Edit7);
  AddRow(numbers, 0, tr(" Antenna ID"), ui.ComboBox3, 2);
  AddRow(numbers, 1, tr(" Satelite Name"), ui.ComboBox1, 2);
  AddRow(numbers, 2, tr(" Transpoder ID"), ui.ComboBox2, 2);
  // The label is kept so that ShowChannel can hide it along with the provider box in variants
  // without providers.
  ui.ProviderLabel = AddRow(numbers, 3, tr(" Provider Name"), ui.ComboBox4, 2);
  numbers->setColumnMinimumWidth(3, 130);

  auto* flags = new QGridLayout;
  flags->addWidget(ui.CheckBox1, 0, 0);
  // The skip flag is shown beside the lock, so that it can be seen and changed.
  flags->addWidget(ui.CheckBox2, 0, 1);
  auto* scramble = new QHBoxLayout;
  scramble->addWidget(ui.CheckBox6);
  auto* scrambleLabel = new QLabel(tr("Scramble"), this);
  scrambleLabel->setBuddy(ui.CheckBox6);
  scramble->addWidget(scrambleLabel);
  scramble->addStretch(1);
  flags->addLayout(scramble, 0, 2);
  flags->addWidget(ui.CheckBox3, 1, 0);
  flags->addWidget(ui.CheckBox4, 1, 1);
  flags->addWidget(ui.CheckBox5, 1, 2);
  flags->addWidget(ui.CheckBox7, 2, 0);
  flags->addWidget(ui.CheckBox8, 2, 1);
  flags->addWidget(ui.CheckBox9, 2, 2);
  // The flag grid starts at row 4, column 2 and spans three rows and two columns, beside the
  // Audio, PCR and Teletext PID rows.
  numbers->addLayout(flags, 4, 2, 3, 2);

  auto* page = new QVBoxLayout(this);
  page->addLayout(numbers);
  page->addLayout(MakeButtons(ui));
  connect(ui.ComboBox3, &QComboBox::activated, this, &TForm4::ComboBox3Change);
}

bool TForm4::EditChannel(int channelNumber, bool isTv) {
  adding_ = false;
  channelNumber_ = channelNumber;
  isTv_ = isTv;
  // When ShowChannel finds no record, the dialog is never shown and the result is false.
  return ShowChannel() && Run(host_.Asker());
}

bool TForm4::AddChannel(int channelNumber, bool isTv) {
  // Same as EditChannel, except that ShowChannel looks for a free slot instead of the record at
  // this position.
  adding_ = true;
  channelNumber_ = channelNumber;
  isTv_ = isTv;
  return ShowChannel() && Run(host_.Asker());
}

// Fills the controls; false when there is no record to show.
bool TForm4::ShowChannel() {
  const ImageBuffer& img = data_.WorkingImage;
  // The variant decides, on every show, whether the provider box and the last three favourites
  // appear.
  bool providers = IsProviderVersion(data_.Variant);
  bool six = HasSixFavourites(data_.Variant);
  ui.Edit1->setText(QString::number(channelNumber_));
  ui.ComboBox4->setVisible(providers);
  ui.ProviderLabel->setVisible(providers);
  for (QCheckBox* box : {ui.CheckBox7, ui.CheckBox8, ui.CheckBox9}) box->setVisible(six);

  // Cleared before refilling so that showing the dialog again does not pile up items.
  for (QComboBox* box : {ui.ComboBox1, ui.ComboBox2, ui.ComboBox3, ui.ComboBox4}) box->clear();
  // Antennas are listed as 1..kAntennaCount, so row i is antenna index i.
  for (int a = 1; a <= layout::kAntennaCount; ++a) ui.ComboBox3->addItem(QString::number(a));
  for (int s = 0; s < layout::kSatelliteCount; ++s)
    ui.ComboBox1->addItem(ShownText(SatelliteName(img, s)));
  if (providers)
    for (int p = 0; p < ProviderCount(img); ++p)
      ui.ComboBox4->addItem(ShownText(ProviderName(img, p)));

  if (adding_) {
    setWindowTitle(tr("Add Channel"));
    // A full table gives a negative slot, and the add ends before any dialog appears.
    DialogChannelIndex = FindFreeChannelSlot(img);
    if (DialogChannelIndex < 0) return false;
    ShowNewRecord();
  } else {
    setWindowTitle(tr("Edit Channel"));
    DialogChannelIndex = -1;
    if (channelNumber_ >= 1 && channelNumber_ <= layout::kChannelCount) {
      // The number is 1-based in the order list chosen by isTv_; channel 5 reads entry 4, and that
      // entry is a record index only when HoldsRecord says so.
      uint16_t entry = OrderList(data_, isTv_)[size_t(channelNumber_ - 1)];
      if (HoldsRecord(entry)) DialogChannelIndex = entry;
    }
    if (DialogChannelIndex < 0) return false;
    ShowRecord();
  }
  // Focus starts on the name, so typing goes there.
  ui.Edit2->setFocus();
  return true;
}

void TForm4::ShowRecord() {
  const ImageBuffer& img = data_.WorkingImage;
  int c = DialogChannelIndex;
  int satellite = ChannelSatellite(img, c);
  ui.ComboBox3->setCurrentIndex(ChannelAntenna(img, c));
  ui.ComboBox1->setCurrentIndex(satellite < layout::kSatelliteCount ? satellite : -1);
  // An existing record gets formatted transponder rows; a new one gets plain numbers through
  // ShowTranspondersOfAntenna.
  FillTransponders(satellite, true);
  auto it = std::find(transponders_.begin(), transponders_.end(), ChannelTransponder(img, c));
  // A transponder that is not among this satellite's transponders leaves the box with no
  // selection.
  ui.ComboBox2->setCurrentIndex(it == transponders_.end() ? -1 : int(it - transponders_.begin()));

  ui.Edit2->setText(ShownText(ChannelName(img, c)));
  ui.Edit3->setText(QString::number(ChannelProgramNumber(img, c)));
  ui.Edit4->setText(QString::number(ChannelPidValue(img, c, ChannelPid::Video)));
  ui.Edit5->setText(QString::number(ChannelPidValue(img, c, ChannelPid::Audio)));
  ui.Edit6->setText(QString::number(ChannelPidValue(img, c, ChannelPid::Pcr)));
  ui.Edit7->setText(QString::number(ChannelPidValue(img, c, ChannelPid::Teletext)));
  ui.CheckBox1->setChecked(ChannelLock(img, c));
  ui.CheckBox2->setChecked(ChannelSkip(img, c));
  ui.CheckBox6->setChecked(ChannelScrambled(img, c));
  QCheckBox* favourites[] = {ui.CheckBox3, ui.CheckBox4, ui.CheckBox5,
                             ui.CheckBox7, ui.CheckBox8, ui.CheckBox9};
  // Groups 1..6 map in order to CheckBox3, 4, 5, 7, 8 and 9; the last three are filled even when
  // hidden.
  for (int g = 1; g <= 6; ++g) favourites[g - 1]->setChecked(ChannelFavourite(img, c, g));
  uint8_t provider = ChannelProvider(img, c);
  // 0xFF means no provider; otherwise the byte is 1-based, so byte 1 selects row 0, and byte 0
  // gives -1, no selection.
  ui.ComboBox4->setCurrentIndex(provider == 0xFF ? -1 : int(provider) - 1);
  // Blanks the editable box's text so that no earlier channel's provider stays shown.
  if (ui.ComboBox4->currentIndex() < 0) ui.ComboBox4->setEditText(QString());
}

void TForm4::ShowNewRecord() {
  // A new channel starts on antenna 1 with its satellite's first transponder.
  ui.ComboBox3->setCurrentIndex(0);
  ShowTranspondersOfAntenna();
  ui.Edit2->clear();
  for (QLineEdit* e : {ui.Edit3, ui.Edit4, ui.Edit5, ui.Edit6, ui.Edit7}) e->setText("0");
  // Every check box is cleared, the hidden favourites too.
  for (QCheckBox* box : findChildren<QCheckBox*>()) box->setChecked(false);
  ui.ComboBox4->setCurrentIndex(-1);
  ui.ComboBox4->setEditText(QString());
}

// Lists the transponders of `satellite` in table order: "TP1 / 11836 / H"
// when `formatted`, else their plain numbers "1", "2", ...
void TForm4::FillTransponders(int satellite, bool formatted) {
  const ImageBuffer& img = data_.WorkingImage;
  ui.ComboBox2->clear();
  transponders_.clear();
  for (int t = 0; t < layout::kTransponderCount; ++t) {
    // Only this satellite's transponders are kept; if table entries 3 and 7 belong to it, row 1
    // ("TP2") maps back to table index 7.
    if (TransponderSatellite(img, t) != satellite) continue;
    transponders_.push_back(t);
    // The number shown is the 1-based position in this satellite's list, not the table index.
    QString k = QString::number(transponders_.size());
    if (formatted)
      ui.ComboBox2->addItem(tr("TP%1 / %2 / %3")
                                .arg(k)
                                .arg(TransponderFrequency(img, t))
                                .arg(TransponderHorizontal(img, t) ? 'H' : 'V'));
    else
      ui.ComboBox2->addItem(k);
  }
}

// The satellite of the chosen antenna and its transponders, the first
// chosen.
void TForm4::ShowTranspondersOfAntenna() {
  // No selection counts as the first antenna.
  int antenna = std::max(ui.ComboBox3->currentIndex(), 0);
  int satellite = AntennaSatellite(data_.WorkingImage, antenna);
  ui.ComboBox1->setCurrentIndex(satellite < layout::kSatelliteCount ? satellite : -1);
  FillTransponders(satellite, false);
  // A satellite with no transponders leaves the box empty.
  ui.ComboBox2->setCurrentIndex(transponders_.empty() ? -1 : 0);
}

void TForm4::SaveChannel() {
  auto numbers = CheckedNumbers(host_.Asker(), {{ui.Edit3, tr("Program Number"), 0xFFFF},
                                                {ui.Edit4, tr("Video PID"), kPidMax},
                                                {ui.Edit5, tr("Audio PID"), kPidMax},
                                                {ui.Edit6, tr("PCR PID"), kPidMax},
                                                {ui.Edit7, tr("Teletext PID"), kPidMax}});
  if (!numbers) return;
  const std::vector<int>& n = *numbers;
  ChannelValues v{};
  // No antenna selected stores antenna 0, the first.
  v.antenna = uint8_t(std::max(ui.ComboBox3->currentIndex(), 0));
  // No satellite shown stores kNoSatellite, which asks for confirmation below when editing.
  v.satellite = ui.ComboBox1->currentIndex() < 0 ? uint8_t(layout::kNoSatellite)
                                                 : uint8_t(ui.ComboBox1->currentIndex());
  int item = ui.ComboBox2->currentIndex();
  // No row, or a row outside transponders_, stores -1 as the transponder.
  v.transponder = item >= 0 && item < int(transponders_.size()) ? transponders_[size_t(item)] : -1;
  v.programNumber = uint16_t(n[0]);
  // Cut to the record's length before conversion, the same limit the name field enforces.
  v.name = ImageText(ui.Edit2->text().left(kChannelNameLength));
  v.video = uint16_t(n[1]);
  v.audio = uint16_t(n[2]);
  v.pcr = uint16_t(n[3]);
  v.teletext = uint16_t(n[4]);
  v.lock = ui.CheckBox1->isChecked();
  v.skip = ui.CheckBox2->isChecked();
  v.scrambled = ui.CheckBox6->isChecked();
  QCheckBox* favourites[] = {ui.CheckBox3, ui.CheckBox4, ui.CheckBox5,
                             ui.CheckBox7, ui.CheckBox8, ui.CheckBox9};
  for (int g = 0; g < 6; ++g) v.favourites[g] = favourites[g]->isChecked();
  // Favourites 4 to 6 are read even when hidden; the variant's flag goes along with them.
  v.sixFavourites = HasSixFavourites(data_.Variant);
  // The provider row is stored 1-based, the inverse of ShowRecord's row = byte - 1.
  v.provider = uint8_t(ChosenItem(*ui.ComboBox4) + 1);

  if (adding_) {
    bool tv = isTv_;
    // A refused add keeps the dialog open on what was typed.
    if (host_.Edit([&](UserData& d) { return vantor::AddChannel(d, tv, v); }).Refused()) return;
  } else {
    // Storable, as the receiver's own menus allow, but never by a slip:
    // "No", the default, keeps the dialog open.
    if (v.satellite == layout::kNoSatellite &&
        host_.Asker().AskYesNo(kProgramTitle,
                               tr("Antenna %1 has no satellite: the receiver cannot tune this "
                                  "channel. Store it anyway?")
                                   .arg(int(v.antenna) + 1)) != BoxAnswer::Yes)
      return;
    // Reached only when a satellite is set or the answer was Yes.
    int c = DialogChannelIndex;
    // Unlike an add, an edit closes the dialog once the host has applied it.
    host_.Edit([&](UserData& d) { return ChannelEdit(d, c, v); });
  }
  accept();
}

}  // namespace vantor
