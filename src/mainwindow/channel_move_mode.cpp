#include "mainwindow/channel_move_mode.h"

#include <QKeySequence>
#include <algorithm>
#include <optional>

#include "mainwindow/all_channel_page.h"
#include "mainwindow/widget_factory.h"
#include "platform/ui.h"
#include "session/edits/named_edits.h"

namespace vantor {

ChannelMoveMode::ChannelMoveMode(AllChannelPage& page, PageHost& host, StringGrid& grid,
                                 QMenu* popup)
    : QObject(&page), page_(page), host_(host), grid_(grid) {
  CreateItems(popup);
  CreateKeyMoves(popup);
}

void ChannelMoveMode::CreateItems(QMenu* popup) {
  mark_ = AddItem(popup, "MoveMark1", AllChannelPage::tr("Move &Mark"));
  cancel_ = AddItem(popup, "MoveCancel1", AllChannelPage::tr("Move &Cancel"));
  here_ = AddItem(popup, "MoveTo1", AllChannelPage::tr("Move &Here"));
  toNumber_ = AddItem(popup, "MoveToNumber1", AllChannelPage::tr("Move To &Number..."));
  toNumber_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
  toNumber_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  page_.addAction(toNumber_);  // the keys work on the page, menu closed
  connect(mark_, &QAction::triggered, this, &ChannelMoveMode::Mark);
  connect(cancel_, &QAction::triggered, this, &ChannelMoveMode::Unmark);
  connect(here_, &QAction::triggered, this, &ChannelMoveMode::MoveHere);
  connect(toNumber_, &QAction::triggered, this, &ChannelMoveMode::MoveToTypedNumber);
}

void ChannelMoveMode::CreateKeyMoves(QMenu* popup) {
  struct KeyMove {
    QAction** action;
    const char* name;
    const char* caption;
    QList<QKeySequence> keys;
    MoveStep step;
  };
  const KeyMove moves[] = {
      {&up_,
       "MoveUp1",
       QT_TRANSLATE_NOOP("vantor::AllChannelPage", "Move &Up"),
       {QKeySequence(Qt::ALT | Qt::Key_Up), QKeySequence(Qt::CTRL | Qt::Key_Up)},
       MoveStep::Up},
      {&down_,
       "MoveDown1",
       QT_TRANSLATE_NOOP("vantor::AllChannelPage", "Move Do&wn"),
       {QKeySequence(Qt::ALT | Qt::Key_Down), QKeySequence(Qt::CTRL | Qt::Key_Down)},
       MoveStep::Down},
      {&top_,
       "MoveToTop1",
       QT_TRANSLATE_NOOP("vantor::AllChannelPage", "Move To &Top"),
       {QKeySequence(Qt::ALT | Qt::Key_Home)},
       MoveStep::Top},
      {&bottom_,
       "MoveToBottom1",
       QT_TRANSLATE_NOOP("vantor::AllChannelPage", "Move To &Bottom"),
       {QKeySequence(Qt::ALT | Qt::Key_End)},
       MoveStep::Bottom},
  };
  for (const KeyMove& m : moves) {
    QAction* a = AddItem(popup, m.name, AllChannelPage::tr(m.caption));
    a->setShortcuts(m.keys);
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    page_.addAction(a);  // the keys work on the page, menu closed
    connect(a, &QAction::triggered, this, [this, step = m.step] { MoveMarkedRows(step); });
    *m.action = a;
  }
}

void ChannelMoveMode::Mark() {
  if (page_.Filtering()) return;
  blockFirst_ = page_.RangeStart();
  blockLast_ = std::min(page_.RangeEnd(), page_.ShownCount());
  for (QAction* a : Starters()) a->setEnabled(false);
  cancel_->setEnabled(true);
  here_->setEnabled(true);
  // The rows to move stay marked while the target is chosen, and a drag
  // moves nothing until the move is done or cancelled.
  grid_.MarkRows(blockFirst_, blockLast_);
  grid_.SetRowMoving(false);
  emit MarkChanged(true);
}

void ChannelMoveMode::Unmark() {
  for (QAction* a : Starters()) a->setEnabled(true);
  cancel_->setEnabled(false);
  here_->setEnabled(false);
  grid_.UnmarkRows();
  grid_.SetRowMoving(true);
  emit MarkChanged(false);
}

void ChannelMoveMode::MoveHere() {
  // The target is the highlighted row: the right-pressed one when the
  // popup was used, the one chosen with the mouse or the keys otherwise.
  const int target = page_.ChannelOfRow(grid_.Row());
  Unmark();
  if (!MoveBlock(blockFirst_, blockLast_, target)) return;
  if (grid_.RowCount() > 26) grid_.SetTopRow(target);
}

// Rows of a filtered list are no block of the list.
bool ChannelMoveMode::MoveBlock(int first, int last, int to, bool continues) {
  lastKeyMove_ = {};
  if (page_.Filtering()) return false;
  const int count = page_.ShownCount();
  if (first < 1 || last > count || first > last || to < 1 || to > count) return false;
  const int n = last - first + 1;
  to = std::min(to, count - n + 1);
  const bool tv = page_.ShowsTv();
  const NamedEdit move = [&](UserData& d) { return MoveChannelsEdit(d, tv, first, last, to); };
  if (!(continues ? host_.ContinueEdit(move) : host_.Edit(move)).changed) return false;
  grid_.SetRow(to);
  grid_.SetSelection(to, to + n - 1);
  return true;
}

bool ChannelMoveMode::MarkedRows(int& first, int& last) const {
  first = page_.RangeStart();
  last = std::min(page_.RangeEnd(), page_.ShownCount());
  return page_.ChannelOfRow(first) != 0 && first <= last;
}

void ChannelMoveMode::MoveToTypedNumber() {
  int first = 0;
  int last = 0;
  if (Marked() || !MarkedRows(first, last)) return;
  const int count = page_.ShownCount();
  const QString range = AllChannelPage::tr("1 to %1").arg(count);
  // After a refused number the box opens again on what was typed, so a typo
  // is corrected rather than typed again; Cancel ends the command.
  QString shown = QString::number(first);
  for (;;) {
    std::optional<QString> typed = host_.Asker().InputText(
        kProgramTitle, AllChannelPage::tr("Move to channel number (%1):").arg(range), shown);
    if (!typed) return;
    bool ok = false;
    const int to = typed->trimmed().toInt(&ok);
    if (ok && to >= 1 && to <= count) {
      MoveBlock(first, last, to);
      return;
    }
    host_.Asker().ShowMessage(
        kProgramTitle,
        AllChannelPage::tr("'%1' is not a channel number from %2.").arg(typed->trimmed(), range));
    shown = *typed;
  }
}

// The rows stay marked and in view, and presses that keep moving the same
// rows are one undo step.
void ChannelMoveMode::MoveMarkedRows(MoveStep step) {
  int first = 0;
  int last = 0;
  if (Marked() || page_.Filtering() || !MarkedRows(first, last)) return;
  const int count = page_.ShownCount();
  const int n = last - first + 1;
  int to = first;
  switch (step) {
    case MoveStep::Up:
      to = first - 1;
      break;
    case MoveStep::Down:
      to = first + 1;
      break;
    case MoveStep::Top:
      to = 1;
      break;
    case MoveStep::Bottom:
      to = count - n + 1;
      break;
  }
  // At the end of the list already: nothing to move.
  if (to == first || to < 1 || to + n - 1 > count) return;
  const bool tv = page_.ShowsTv();
  const bool continues = lastKeyMove_ == KeyMoved{tv, first, last};
  if (!MoveBlock(first, last, to, continues)) return;
  lastKeyMove_ = {tv, to, to + n - 1};
  // The edge the rows moved towards comes into view.
  const bool upwards = step == MoveStep::Up || step == MoveStep::Top;
  grid_.ShowRow(upwards ? to : to + n - 1);
}

}  // namespace vantor
