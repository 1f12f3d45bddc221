/*
 * Builds the filter row above a channel list and turns the state of its boxes into a ChannelFilter
 * for the list to apply. The constructor creates the controls first, then connects them, so every
 * keystroke, choice or toggle emits FilterChanged and the list reads Filter() again.
 * OfferChoicesOf gathers the satellites used by a TV or radio list and its favourite-group names
 * and passes them to SetChoices, which rebuilds the satellite and favourite boxes with their
 * signals blocked and keeps the earlier choice. Clear resets every box with signals blocked and
 * emits at most one FilterChanged.
 */
#include "mainwindow/channel_filter_bar.h"

#include <QAction>
#include <QKeySequence>
#include <QSignalBlocker>
#include <algorithm>
#include <array>

#include "dialogs/tool_dialog.h"
#include "image/image_fields.h"
#include "image/image_layout.h"
#include "image/image_version.h"
#include "image/order_lists.h"
#include "platform/flow_layout.h"
#include "platform/named.h"
#include "session/edits/settings_edits.h"

namespace vantor {

namespace {

// The favourite box's items carry the group; these two are no group.
constexpr int kAnyGroup = 0;
// Negative so Filter can tell it apart: std::max(group, 0) turns both kAnyGroup and kNoGroup into
// favourite 0, and only kNoGroup sets noFavourite.
constexpr int kNoGroup = -1;

// Satellite items carry the name's raw bytes as data, so findData matches the stored name byte for
// byte, whatever ShownText makes of it on screen.
QByteArray Stored(const std::string& name) {
  return QByteArray(name.data(), qsizetype(name.size()));
}

// Selects the item whose data is `data`, or the first item.
void Choose(QComboBox& box, const QVariant& data) {
  // findData gives -1 when no item carries `data`; index 0 is then "All satellites" or "Any
  // group".
  const int at = box.findData(data);
  box.setCurrentIndex(at < 0 ? 0 : at);
}

}  // namespace

ChannelFilterBar::ChannelFilterBar(QWidget* parent) : QWidget(parent) {
  setObjectName("FilterBar");
  CreateControls();
  ConnectControls();
}

void ChannelFilterBar::CreateControls() {
  // The box names itself: the row has no room for a caption beside it.
  ui.FilterEdit = Named(new QLineEdit(this), "FilterEdit");
  ui.FilterEdit->setPlaceholderText(tr("Filter: name or number"));
  ui.FilterEdit->setAccessibleName(tr("Filter"));
  ui.FilterEdit->setToolTip(
      tr("Shows only the channels whose name contains this text, or the "
         "channel of this number; Esc clears the filter"));
  ui.FilterEdit->setMinimumWidth(110);
  ui.FilterEdit->setMaximumWidth(200);

  ui.FilterSatellite = Named(new QComboBox(this), "FilterSatellite");
  ui.FilterSatellite->setToolTip(tr("Only the channels of this satellite"));
  ui.FilterSatellite->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  ui.FilterSatellite->addItem(tr("All satellites"), QByteArray());

  ui.FilterScrambling = Named(new QComboBox(this), "FilterScrambling");
  ui.FilterScrambling->addItem(tr("Free or scrambled"), int(ChannelFilter::Scrambling::Any));
  ui.FilterScrambling->addItem(tr("Free"), int(ChannelFilter::Scrambling::Free));
  ui.FilterScrambling->addItem(tr("Scrambled"), int(ChannelFilter::Scrambling::Scrambled));

  ui.FilterLocked = Named(new QCheckBox(tr("Locked"), this), "FilterLocked");
  ui.FilterLocked->setToolTip(tr("Only the locked channels"));

  ui.FilterFavourite = Named(new QComboBox(this), "FilterFavourite");
  ui.FilterFavourite->setToolTip(tr("Only the channels of a favourite group, or of none"));
  ui.FilterFavourite->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // satellites_ and groupNames_ start empty, so the empty satellite list alone would return early;
  // the three blank group names differ and fill the box with "FAV 1" to "FAV 3" and "No group".
  SetChoices({}, {"", "", ""});

  ui.FilterClear = Named(new QToolButton(this), "FilterClear");
  ui.FilterClear->setText("x");
  ui.FilterClear->setAccessibleName(tr("Clear"));
  ui.FilterClear->setToolTip(tr("Show every channel (Esc)"));
  ui.FilterClear->setAutoRaise(true);

  // The boxes continue on a second line where the bar is narrow.
  auto* row = new FlowLayout(this);
  row->setContentsMargins(12, 0, 0, 0);
  row->addWidget(ui.FilterEdit);
  row->addWidget(ui.FilterSatellite);
  row->addWidget(ui.FilterScrambling);
  row->addWidget(ui.FilterLocked);
  row->addWidget(ui.FilterFavourite);
  row->addWidget(ui.FilterClear);
}

void ChannelFilterBar::ConnectControls() {
  // Every keystroke filters: the list refills only the rows it shows.
  connect(ui.FilterEdit, &QLineEdit::textChanged, this, &ChannelFilterBar::FilterChanged);
  // These boxes also change index while SetChoices clears and refills them, which is why
  // SetChoices blocks their signals.
  for (QComboBox* box : {ui.FilterSatellite, ui.FilterScrambling, ui.FilterFavourite})
    connect(box, &QComboBox::currentIndexChanged, this, &ChannelFilterBar::FilterChanged);
  connect(ui.FilterLocked, &QCheckBox::toggled, this, &ChannelFilterBar::FilterChanged);
  connect(ui.FilterClear, &QToolButton::clicked, this, &ChannelFilterBar::Clear);
  // WidgetWithChildrenShortcut makes Esc clear the filter only while the focus is inside the bar,
  // so Esc keeps its other uses elsewhere in the window.
  auto* clearKey = Named(new QAction(this), "FilterClear1");
  clearKey->setShortcut(QKeySequence(Qt::Key_Escape));
  clearKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  addAction(clearKey);
  connect(clearKey, &QAction::triggered, this, &ChannelFilterBar::Clear);
}

void ChannelFilterBar::SetChoices(const std::vector<std::string>& satellites,
                                  const std::vector<std::string>& groupNames) {
  // Same lists as last time: nothing is rebuilt, so the boxes keep their items and choice
  // untouched.
  if (satellites == satellites_ && groupNames == groupNames_) return;
  satellites_ = satellites;
  groupNames_ = groupNames;
  const QSignalBlocker satelliteSignals(ui.FilterSatellite);
  const QSignalBlocker favouriteSignals(ui.FilterFavourite);

  // Read before clear(), which drops the current item and with it the chosen data.
  const QVariant satellite = ui.FilterSatellite->currentData();
  ui.FilterSatellite->clear();
  ui.FilterSatellite->addItem(tr("All satellites"), QByteArray());
  // A name given twice is listed once.
  for (const std::string& name : satellites)
    if (ui.FilterSatellite->findData(Stored(name)) < 0)
      ui.FilterSatellite->addItem(ShownText(name), Stored(name));
  // A chosen satellite absent from the new list is added back, its bytes shown as Latin-1, so the
  // filter keeps holding; the empty data of "All satellites" is not added again.
  if (!satellite.toByteArray().isEmpty() && ui.FilterSatellite->findData(satellite) < 0)
    ui.FilterSatellite->addItem(QString::fromLatin1(satellite.toByteArray()), satellite);
  Choose(*ui.FilterSatellite, satellite);

  const QVariant group = ui.FilterFavourite->currentData();
  ui.FilterFavourite->clear();
  ui.FilterFavourite->addItem(tr("Any group"), kAnyGroup);
  // Groups are numbered from 1: {"News", ""} gives "FAV 1 News" with data 1 and "FAV 2" with data
  // 2.
  for (int g = 1; g <= int(groupNames.size()); ++g) {
    const QString name = ShownText(groupNames[size_t(g - 1)]).trimmed();
    ui.FilterFavourite->addItem(
        name.isEmpty() ? tr("FAV %1").arg(g) : tr("FAV %1 %2").arg(g).arg(name), g);
  }
  ui.FilterFavourite->addItem(tr("No group"), kNoGroup);
  Choose(*ui.FilterFavourite, group);
}

ChannelFilter ChannelFilterBar::Filter() const {
  ChannelFilter f;
  // Characters outside Latin-1 cannot survive toLatin1 and are replaced, so such text matches only
  // names holding the replacement.
  f.name = ui.FilterEdit->text().trimmed().toLatin1().toStdString();
  f.satellite = ui.FilterSatellite->currentData().toByteArray().toStdString();
  // The scrambling items carry the enum as int; this casts it back.
  f.scrambling = ChannelFilter::Scrambling(ui.FilterScrambling->currentData().toInt());
  f.locked = ui.FilterLocked->isChecked();
  const int group = ui.FilterFavourite->currentData().toInt();
  // Group 2 gives favourite 2; kNoGroup (-1) gives favourite 0 with noFavourite true; kAnyGroup
  // gives 0 with noFavourite false.
  f.favourite = std::max(group, 0);
  f.noFavourite = group == kNoGroup;
  return f;
}

void ChannelFilterBar::Clear() {
  // Taken before the reset, after which Filter() is always empty.
  const bool was = IsFiltering();
  {
    // Without the blockers each of the five resets would emit FilterChanged and the list would
    // refilter up to five times.
    const QSignalBlocker blockers[] = {
        QSignalBlocker(ui.FilterEdit), QSignalBlocker(ui.FilterSatellite),
        QSignalBlocker(ui.FilterScrambling), QSignalBlocker(ui.FilterLocked),
        QSignalBlocker(ui.FilterFavourite)};
    ui.FilterEdit->clear();
    ui.FilterSatellite->setCurrentIndex(0);
    ui.FilterScrambling->setCurrentIndex(0);
    ui.FilterLocked->setChecked(false);
    ui.FilterFavourite->setCurrentIndex(0);
  }
  // The blockers are gone at the closing brace, so this single signal reaches the list; with
  // nothing chosen before, the list needs no refilter.
  if (was) emit FilterChanged();
}

void ChannelFilterBar::FocusText() {
  ui.FilterEdit->setFocus(Qt::ShortcutFocusReason);
  ui.FilterEdit->selectAll();
}

// The satellites the list's channels are on, in the order of the satellite
// table, and the list's favourite groups.
void ChannelFilterBar::OfferChoicesOf(const UserData& d, bool isTv) {
  const ImageBuffer& img = d.WorkingImage;
  const ChannelOrderList& list = OrderList(d, isTv);
  // A stored count out of range is held to 0..kChannelCount so list[p] stays within the list.
  const int count = std::clamp(OrderCount(d, isTv), 0, layout::kChannelCount);
  std::array<bool, layout::kSatelliteCount> used{};
  for (int p = 0; p < count; ++p)
    if (HoldsRecord(list[size_t(p)])) {
      const int s = ChannelSatellite(img, list[size_t(p)]);
      // Satellite numbers beyond the table are skipped so `used` is never indexed past its end.
      if (s < layout::kSatelliteCount) used[size_t(s)] = true;
    }
  std::vector<std::string> satellites;
  // Ordered by satellite number, not by where channels stand in the list; unnamed satellites are
  // left out because the box stores names.
  for (int s = 0; s < layout::kSatelliteCount; ++s)
    if (used[size_t(s)] && !SatelliteName(img, s).empty())
      satellites.push_back(SatelliteName(img, s));
  std::vector<std::string> groups;
  // Three groups, or six for variants with six favourites.
  for (int g = 1; g <= (HasSixFavourites(d.Variant) ? 6 : 3); ++g)
    groups.push_back(ShownFavouriteName(img, isTv, g));
  SetChoices(satellites, groups);
}

}  // namespace vantor
