#include "dialogs/set_flags_dialog.h"

#include <QVBoxLayout>
#include <utility>

#include "dialogs/shown_core_texts.h"
#include "image/image_version.h"
#include "session/edits/settings_edits.h"

namespace vantor {

namespace {

Qt::CheckState BoxState(FlagState state) {
  switch (state) {
    case FlagState::Set:
      return Qt::Checked;
    case FlagState::Clear:
      return Qt::Unchecked;
    default:
      return Qt::PartiallyChecked;
  }
}

// A box left as it started changes nothing, whatever it shows.
FlagChange ChangeOf(const QCheckBox& box, FlagState start) {
  const Qt::CheckState now = box.checkState();
  if (now == BoxState(start) || now == Qt::PartiallyChecked) return FlagChange::Leave;
  return now == Qt::Checked ? FlagChange::Set : FlagChange::Clear;
}

QCheckBox* MakeFlagBox(QWidget* parent, const QString& name, const QString& caption) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  return box;
}

// A box that starts set or clear toggles between the two; only one whose
// channels differ has the third state, "leave as is", which it reaches last
// (filled, checked, empty, filled).
void StartBox(QCheckBox& box, FlagState start) {
  box.setTristate(start != FlagState::Set && start != FlagState::Clear);
  box.setCheckState(BoxState(start));
}

// "FAV 2 News"; "FAV 2" for a group without a name.
QString GroupCaption(const ImageBuffer& img, bool tv, int group) {
  const QString name = ShownText(ShownFavouriteName(img, tv, group)).trimmed();
  QString caption = SetFlagsDialog::tr("FAV %1").arg(group);
  if (!name.isEmpty()) caption += " " + QString(name).replace('&', "&&");
  return caption;
}

}  // namespace

SetFlagsDialog::SetFlagsDialog(DialogHost& host, const UserData& data, QWidget* parent)
    : ToolDialog(parent, "SetFlagsDialog", tr("Set Flags")), host_(host), data_(data) {
  auto* page = new QVBoxLayout(this);
  ui.RangeLabel = Named(new QLabel(this), "RangeLabel");
  page->addWidget(ui.RangeLabel);
  // The channel's own flags in the first column, groups 1-3 and 4-6 beside them.
  auto* boxes = new QGridLayout;
  ui.CheckLock = MakeFlagBox(this, "CheckLock", tr("Lock"));
  ui.CheckSkip = MakeFlagBox(this, "CheckSkip", tr("Skip"));
  ui.CheckScrambled = MakeFlagBox(this, "CheckScrambled", tr("Scrambled"));
  boxes->addWidget(ui.CheckLock, 0, 0);
  boxes->addWidget(ui.CheckSkip, 1, 0);
  boxes->addWidget(ui.CheckScrambled, 2, 0);
  for (int g = 1; g <= 6; ++g) {
    ui.CheckFav[g - 1] = MakeFlagBox(this, QString("CheckFav%1").arg(g), tr("FAV %1").arg(g));
    boxes->addWidget(ui.CheckFav[g - 1], (g - 1) % 3, g <= 3 ? 1 : 2);
  }
  page->addLayout(boxes);
  auto* hint =
      new QLabel(tr("Filled: left as it is on each channel. Checked: set. Empty: clear."), this);
  hint->setEnabled(false);
  page->addWidget(hint);
  ui.RefusalLabel = Named(new QLabel(this), "RefusalLabel");
  ui.RefusalLabel->setStyleSheet("color: #b00000");
  ui.RefusalLabel->hide();
  page->addWidget(ui.RefusalLabel);
  page->addLayout(MakeButtons(ui));
}

bool SetFlagsDialog::SetFlags(bool isTv, std::vector<int> numbers) {
  if (numbers.empty()) return false;
  isTv_ = isTv;
  numbers_ = std::move(numbers);
  const int first = numbers_.front();
  const int last = numbers_.back();
  const int n = int(numbers_.size());
  if (n == 1)
    ui.RangeLabel->setText(
        (isTv ? tr("Channel %1 of the TV list") : tr("Channel %1 of the radio list")).arg(first));
  else if (last - first + 1 == n)
    ui.RangeLabel->setText(
        (isTv ? tr("Channels %1 to %2 of the TV list") : tr("Channels %1 to %2 of the radio list"))
            .arg(first)
            .arg(last));
  else
    ui.RangeLabel->setText((isTv ? tr("%1 shown channels of the TV list, %2 to %3")
                                 : tr("%1 shown channels of the radio list, %2 to %3"))
                               .arg(n)
                               .arg(first)
                               .arg(last));
  // Every box starts from the channels as they are, whatever was chosen last time.
  start_ = ChannelsFlagStates(data_, isTv, numbers_);
  StartBox(*ui.CheckLock, start_.lock);
  StartBox(*ui.CheckSkip, start_.skip);
  StartBox(*ui.CheckScrambled, start_.scrambled);
  const bool six = HasSixFavourites(data_.Variant);
  for (int g = 1; g <= 6; ++g) {
    ui.CheckFav[g - 1]->setText(GroupCaption(data_.WorkingImage, isTv, g));
    StartBox(*ui.CheckFav[g - 1], start_.favourites[g - 1]);
    ui.CheckFav[g - 1]->setVisible(g <= 3 || six);
  }
  ui.RefusalLabel->hide();
  changed_ = false;
  nothingToChange_ = false;
  return Run(host_.Asker()) && changed_;
}

ChannelFlagChanges SetFlagsDialog::Changes() const {
  ChannelFlagChanges c;
  c.lock = ChangeOf(*ui.CheckLock, start_.lock);
  c.skip = ChangeOf(*ui.CheckSkip, start_.skip);
  c.scrambled = ChangeOf(*ui.CheckScrambled, start_.scrambled);
  for (int g = 0; g < 6; ++g) c.favourites[g] = ChangeOf(*ui.CheckFav[g], start_.favourites[g]);
  return c;
}

void SetFlagsDialog::Button1Click() {
  SetChosenFlags();
}

// Sets and clears the chosen flags of the marked channels as one step; a
// refusal stays in the dialog, which stays open.
void SetFlagsDialog::SetChosenFlags() {
  const ChannelFlagChanges changes = Changes();
  if (!AnyChange(changes)) {
    // Nothing to set or clear: nothing to store, as Cancel, and the window
    // says so.
    nothingToChange_ = true;
    reject();
    return;
  }
  // A refusal is shown here rather than in a box.
  const CoreText refusal = SetChannelFlagsRefusal(data_, isTv_, numbers_, changes);
  if (!refusal.empty()) {
    ui.RefusalLabel->setText(ShownText(refusal));
    ui.RefusalLabel->show();
    return;
  }
  changed_ =
      host_.Edit([&](UserData& d) { return SetChannelFlags(d, isTv_, numbers_, changes); }).changed;
  accept();
}

}  // namespace vantor
