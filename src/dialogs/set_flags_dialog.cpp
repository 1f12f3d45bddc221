#include "dialogs/set_flags_dialog.h"

#include <QVBoxLayout>

#include "image/image_version.h"

namespace vantor {

namespace {

FlagChange ChangeOf(const QCheckBox& box) {
  switch (box.checkState()) {
    case Qt::Checked:
      return FlagChange::Set;
    case Qt::Unchecked:
      return FlagChange::Clear;
    default:
      return FlagChange::Leave;
  }
}

QCheckBox* MakeFlagBox(QWidget* parent, const QString& name, const QString& caption) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  box->setTristate(true);
  return box;
}

}  // namespace

SetFlagsDialog::SetFlagsDialog(DialogHost& host, const UserData& data, QWidget* parent)
    : ToolDialog(parent, "SetFlagsDialog", "Set Flags"), host_(host), data_(data) {
  auto* page = new QVBoxLayout(this);
  RangeLabel = Named(new QLabel(this), "RangeLabel");
  page->addWidget(RangeLabel);
  auto* boxes = new QGridLayout;
  CheckLock = MakeFlagBox(this, "CheckLock", "Lock");
  boxes->addWidget(CheckLock, 0, 0);
  for (int g = 1; g <= 6; ++g) {
    CheckFav[g - 1] = MakeFlagBox(this, QString("CheckFav%1").arg(g), QString("FAV %1").arg(g));
    // Groups 1-3 in the first column, 4-6 beside them.
    boxes->addWidget(CheckFav[g - 1], g <= 3 ? g : g - 3, g <= 3 ? 0 : 1);
  }
  page->addLayout(boxes);
  auto* hint = new QLabel("Filled: leave as is. Checked: set. Empty: clear.", this);
  hint->setEnabled(false);
  page->addWidget(hint);
  RefusalLabel = Named(new QLabel(this), "RefusalLabel");
  RefusalLabel->setStyleSheet("color: #b00000");
  RefusalLabel->hide();
  page->addWidget(RefusalLabel);
  page->addLayout(MakeButtons(buttons_));
}

bool SetFlagsDialog::SetFlags(bool isTv, int first, int last) {
  isTv_ = isTv;
  first_ = first;
  last_ = last;
  const int n = last - first + 1;
  RangeLabel->setText(
      QString("%1 %2 %3")
          .arg(n == 1 ? "Channel" : "Channels")
          .arg(n == 1 ? QString::number(first) : QString("%1 to %2").arg(first).arg(last))
          .arg(isTv ? "of the TV list" : "of the radio list"));
  // Every box starts as "leave as is", whatever was chosen last time.
  const bool six = HasSixFavourites(data_.Variant);
  CheckLock->setCheckState(Qt::PartiallyChecked);
  for (int g = 1; g <= 6; ++g) {
    CheckFav[g - 1]->setCheckState(Qt::PartiallyChecked);
    CheckFav[g - 1]->setVisible(g <= 3 || six);
  }
  RefusalLabel->hide();
  changed_ = false;
  return Run(host_.Asker()) && changed_;
}

ChannelFlagChanges SetFlagsDialog::Changes() const {
  ChannelFlagChanges c;
  c.lock = ChangeOf(*CheckLock);
  for (int g = 0; g < 6; ++g) c.favourites[g] = ChangeOf(*CheckFav[g]);
  return c;
}

void SetFlagsDialog::Button1Click() {
  const ChannelFlagChanges changes = Changes();
  if (!AnyChange(changes)) {
    // Nothing to set or clear: nothing to store, as Cancel.
    reject();
    return;
  }
  NamedEditResult result;
  changed_ =
      host_.Edit(QString::fromStdString(SetFlagsStepName(last_ - first_ + 1)), [&](UserData& d) {
        result = SetChannelFlags(d, isTv_, first_, last_, changes);
        return result.ok;
      });
  if (!result.ok) {
    RefusalLabel->setText(ShownText(result.message));
    RefusalLabel->show();
    return;
  }
  accept();
}

}  // namespace vantor
