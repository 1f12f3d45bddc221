#include "mainwindow/settings_page.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "dialogs/number_fields.h"
#include "dialogs/shown_core_texts.h"
#include "dialogs/tool_dialog.h"
#include "image/image_fields.h"
#include "image/image_version.h"
#include "mainwindow/widget_factory.h"
#include "session/edits/named_edits.h"
#include "session/edits/settings_edits.h"
#include "session/edits/settings_texts.h"

namespace vantor {

namespace {

constexpr uint16_t kStartOnKindBit = 0x8000;

QString ShownName(const ImageBuffer& img, bool tv, int group) {
  return ShownText(ShownFavouriteName(img, tv, group));
}

QLineEdit* ShownNumber(QWidget* parent, const char* name) {
  auto* edit = Named(new QLineEdit(parent), name);
  edit->setEnabled(false);
  return edit;
}

// Sets a box's text only when it differs, so that the cursor of a box being
// typed in stays where it is.
void ShowText(QLineEdit* edit, const QString& text) {
  if (edit->text() != text) edit->setText(text);
}

}  // namespace

SettingsPage::SettingsPage(PageHost& host, QWidget* parent)
    : QWidget(parent), host_(host), data_(host.EditedData()) {
  setObjectName("TabSheet3");
  CreateControls();
}

void SettingsPage::CreateControls() {
  QWidget* panel = CreateVersionPanel();
  CreateSettingControls();
  QGroupBox* system = CreateSystemGroup();
  QGroupBox* status = CreateStatusGroup();
  QGroupBox* secret = CreateSecretGroup();
  LayOutPage(panel, system, status, secret);
}

QWidget* SettingsPage::CreateVersionPanel() {
  auto* panel = Named(new QWidget(this), "VersionPanel");
  auto* version = new QHBoxLayout(panel);
  version->setContentsMargins(4, 2, 4, 2);
  version->addWidget(new QLabel(tr("Data Version :"), panel));
  ui.Label2 = MakeLabel(panel, "VersionLabel", QString());
  version->addWidget(ui.Label2);
  version->addStretch(1);
  return panel;
}

// The setting lists, in the order of the document's settings, and the
// number boxes; the groups place them.
void SettingsPage::CreateSettingControls() {
  for (const SettingListText& l : SettingLists()) {
    auto* box = Named(new QComboBox(this), l.control);
    for (const std::string& item : l.items) box->addItem(ShownSettingText(item));
    box->setEnabled(l.changeable);
    lists_.push_back(box);
    if (l.changeable)
      connect(box, &QComboBox::activated, this, [this, &l](int index) { ListChange(l, index); });
  }
  ui.Edit7 = ShownNumber(this, "Edit7");
  ui.Edit8 = ShownNumber(this, "Edit8");
  ui.Edit9 = ShownNumber(this, "Edit9");
  ui.Edit10 = ShownNumber(this, "Edit10");
  ui.Edit11 = ShownNumber(this, "Edit11");
  ui.Edit13 = ShownNumber(this, "Edit13");
  ui.Edit14 = Named(new QLineEdit(this), "Edit14");
  connect(ui.Edit14, &QLineEdit::editingFinished, this, &SettingsPage::Edit14Change);
}

QGroupBox* SettingsPage::CreateSystemGroup() {
  auto* system = CreateListGroup(tr("System Setting"), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  auto* systemGrid = static_cast<QGridLayout*>(system->layout());
  systemGrid->addWidget(ui.Edit11, 10, 2);
  systemGrid->addWidget(new QLabel(tr("UHF Channel"), system), 12, 0);
  systemGrid->addWidget(ui.Edit7, 12, 1);
  return system;
}

QGroupBox* SettingsPage::CreateStatusGroup() {
  auto* status = Named(new QGroupBox(tr("Status"), this), "StatusGroup");
  auto* statusGrid = new QGridLayout(status);
  int row = 0;
  // Rows as close as the other groups' rows: a language with taller
  // letters still fits the page at the window's first size.
  statusGrid->setVerticalSpacing(2);
  AddRow(statusGrid, row++, tr("Current TV CH"), ui.Edit8);
  AddRow(statusGrid, row++, tr("Current Radio CH"), ui.Edit9);
  AddRow(statusGrid, row++, tr("Total Channel"), ui.Edit10);
  AddRow(statusGrid, row++, tr("Service Type"), lists_[12]);
  AddRow(statusGrid, row++, tr("Volume"), ui.Edit13);
  AddRow(statusGrid, row++, tr("Stand By"), lists_[13]);
  return status;
}

QGroupBox* SettingsPage::CreateSecretGroup() {
  auto* secret = Named(new QGroupBox(tr("Secret"), this), "SecretGroup");
  auto* secretGrid = new QGridLayout(secret);
  secretGrid->setVerticalSpacing(2);
  int row = 0;
  AddRow(secretGrid, row++, tr("Password"), ui.Edit14);
  AddRow(secretGrid, row++, tr("Parent Lock"), lists_[14]);
  AddRow(secretGrid, row++, tr("Install Lock"), lists_[15]);
  return secret;
}

void SettingsPage::LayOutPage(QWidget* panel, QGroupBox* system, QGroupBox* status,
                              QGroupBox* secret) {
  auto* names = new QHBoxLayout;
  names->addWidget(CreateNameGroup(tr("TV Group Name"), true));
  names->addWidget(CreateNameGroup(tr("Radio Group Name"), false));
  auto* right = new QVBoxLayout;
  right->addWidget(status);
  right->addWidget(secret);
  right->addStretch(1);
  auto* lower = new QHBoxLayout;
  lower->addWidget(system, 3);
  lower->addLayout(right, 2);
  // The page scrolls where the window is smaller than the page (a large
  // scale, a small screen): its boxes keep their size.
  auto* content = Named(new QWidget, "SettingsContent");
  auto* page = new QVBoxLayout(content);
  page->setContentsMargins(8, 4, 8, 4);
  page->addWidget(panel);
  page->addLayout(names);
  page->addLayout(lower);
  page->addStretch(1);
  auto* scroll = Named(new QScrollArea(this), "SettingsScroll");
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setWidget(content);
  auto* whole = new QVBoxLayout(this);
  whole->setContentsMargins(0, 0, 0, 0);
  whole->addWidget(scroll);
}

QGroupBox* SettingsPage::CreateNameGroup(const QString& title, bool tv) {
  static const char* const kTvBoxes[] = {"Edit1", "Edit2", "Edit3", "Edit12", "Edit15", "Edit16"};
  static const char* const kRadioBoxes[] = {"Edit4",  "Edit5",  "Edit6",
                                            "Edit17", "Edit18", "Edit19"};
  auto* group = Named(new QGroupBox(title, this), tv ? "TvNameGroup" : "RadioNameGroup");
  auto* grid = new QGridLayout(group);
  grid->setVerticalSpacing(2);
  for (int n = 1; n <= 6; ++n) {
    auto* edit = Named(new QLineEdit(group), (tv ? kTvBoxes : kRadioBoxes)[n - 1]);
    // The first three boxes hold what the field holds and a character more.
    if (n <= 3) edit->setMaxLength(kFavouriteNameLength + 1);
    auto* label = new QLabel(tr("Fav%1 Name").arg(n), group);
    grid->addWidget(label, n - 1, 0);
    grid->addWidget(edit, n - 1, 1);
    if (n > 3) sixFavouriteRows_.insert(sixFavouriteRows_.end(), {label, edit});
    names_.push_back({edit, tv, n});
  }
  for (const NameBox& box : names_) {
    if (box.tv != tv) continue;
    connect(box.edit, &QLineEdit::textEdited, this, [this, box] { NameChange(box); });
    connect(box.edit, &QLineEdit::editingFinished, this, [this] { typedIn_ = nullptr; });
  }
  return group;
}

QGroupBox* SettingsPage::CreateListGroup(const QString& title, const std::vector<int>& lists) {
  auto* group = Named(new QGroupBox(title, this), "SystemGroup");
  auto* grid = new QGridLayout(group);
  grid->setVerticalSpacing(2);
  int row = 0;
  for (int i : lists) {
    grid->addWidget(new QLabel(ShownSettingText(SettingLists()[size_t(i)].label), group), row, 0);
    grid->addWidget(lists_[size_t(i)], row++, 1);
  }
  return group;
}

void SettingsPage::ShowFavouriteRows(bool six) {
  for (QWidget* w : sixFavouriteRows_) w->setVisible(six);
}

void SettingsPage::FillSettingsPage() {
  ShowFavouriteRows(HasSixFavourites(data_.Variant));
  // A box whose text changes stores what it now shows into both copies, as
  // a change of the box would. This belongs to the load: the document is
  // the one loaded, with its unnamed groups named, and is not modified.
  SettingsPageTexts before;
  for (const NameBox& box : names_)
    (box.tv ? before.tvNames : before.radioNames)[box.group - 1] = box.edit->text().toStdString();
  before.password = ui.Edit14->text().toStdString();
  host_.AmendOpened([&](UserData& d) { StoreSettingsPageFill(d, before); });
  ShowSettings();
}

void SettingsPage::Refresh() {
  // A change made on this page is already shown as the user made it.
  if (storing_) return;
  typedIn_ = nullptr;
  ShowFavouriteRows(HasSixFavourites(data_.Variant));
  ShowSettings();
}

void SettingsPage::ShowSettings() {
  const ImageBuffer& img = data_.WorkingImage;
  bool six = HasSixFavourites(data_.Variant);
  for (const NameBox& box : names_)
    if (box.group <= 3 || six) ShowText(box.edit, ShownName(img, box.tv, box.group));
  ui.Label2->setText(QString::fromStdString(DataVersionString(img, SettingsCopy::Second)));
  const std::vector<SettingListText>& lists = SettingLists();
  for (size_t i = 0; i < lists.size(); ++i) {
    int value = lists[i].Value(img);
    lists_[i]->setCurrentIndex(value < lists_[i]->count() ? value : -1);
  }
  auto word = [&](SettingWord f) { return Setting(img, SettingsCopy::Second, f); };
  auto byte = [&](SettingByte f) { return Setting(img, SettingsCopy::Second, f); };
  ShowText(ui.Edit11, QString::number(word(SettingWord::StartOnChannel) & ~kStartOnKindBit));
  ShowText(ui.Edit7, QString::number(byte(SettingByte::UhfChannel)));
  ShowText(ui.Edit8, QString::number(word(SettingWord::CurrentTvChannel)));
  ShowText(ui.Edit9, QString::number(word(SettingWord::CurrentRadioChannel)));
  ShowText(ui.Edit10, QString::number(word(SettingWord::TotalChannelCount)));
  ShowText(ui.Edit13, QString::number(byte(SettingByte::Volume)));
  checkedPassword_ = QString::number(word(SettingWord::Password));
  ShowText(ui.Edit14, checkedPassword_);
}

void SettingsPage::Store(const NamedEdit& edit, bool continues) {
  storing_ = true;
  if (continues)
    host_.ContinueEdit(edit);
  else
    host_.Edit(edit);
  storing_ = false;
}

// Every key typed into a name box is stored at once; the keys typed in one
// visit of the box are one step.
void SettingsPage::NameChange(const NameBox& box) {
  QString text = box.edit->text();
  bool continues = typedIn_ == box.edit;
  typedIn_ = box.edit;
  Store([&](UserData& d) { return FavouriteNameEdit(d, box.tv, box.group, ImageText(text)); },
        continues);
}

void SettingsPage::ListChange(const SettingListText& list, int index) {
  if (index < 0) return;
  Store([&](UserData& d) { return SettingListEdit(d, list, index); });
}

// The password is checked when the user leaves the box or presses Enter: a
// message at every keystroke would make emptying the box impossible. The
// stored password stays until the text is a valid one.
void SettingsPage::Edit14Change() {
  QString text = ui.Edit14->text();
  if (text == checkedPassword_) return;
  checkedPassword_ = text;
  std::optional<int> password = CheckedNumber(host_.Asker(), text, tr("Password"), 0xFFFF);
  if (!password) return;
  Store([&](UserData& d) { return PasswordEdit(d, uint16_t(*password)); });
}

}  // namespace vantor
