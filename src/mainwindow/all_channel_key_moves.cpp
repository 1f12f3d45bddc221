// Moving the marked channels from the keys: one place up or down, or to the
// top or the bottom of the list. The rows stay marked and in view, and
// presses that keep moving the same rows are one undo step.

#include <QKeySequence>
#include <algorithm>

#include "mainwindow/all_channel_page.h"
#include "mainwindow/grid_cells.h"
#include "mainwindow/widget_factory.h"

namespace vantor {

void AllChannelPage::CreateKeyMoves() {
  struct KeyMove {
    QAction** action;
    const char* name;
    const char* caption;
    QList<QKeySequence> keys;
    MoveStep step;
  };
  const KeyMove moves[] = {
      {&ui.MoveUp1,
       "MoveUp1",
       QT_TR_NOOP("Move &Up"),
       {QKeySequence(Qt::ALT | Qt::Key_Up), QKeySequence(Qt::CTRL | Qt::Key_Up)},
       MoveStep::Up},
      {&ui.MoveDown1,
       "MoveDown1",
       QT_TR_NOOP("Move Do&wn"),
       {QKeySequence(Qt::ALT | Qt::Key_Down), QKeySequence(Qt::CTRL | Qt::Key_Down)},
       MoveStep::Down},
      {&ui.MoveToTop1,
       "MoveToTop1",
       QT_TR_NOOP("Move To &Top"),
       {QKeySequence(Qt::ALT | Qt::Key_Home)},
       MoveStep::Top},
      {&ui.MoveToBottom1,
       "MoveToBottom1",
       QT_TR_NOOP("Move To &Bottom"),
       {QKeySequence(Qt::ALT | Qt::Key_End)},
       MoveStep::Bottom},
  };
  for (const KeyMove& m : moves) {
    QAction* a = AddItem(ui.PopupMenu4, m.name, tr(m.caption));
    a->setShortcuts(m.keys);
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(a);  // the keys work on the page, menu closed
    connect(a, &QAction::triggered, this, [this, step = m.step] { MoveMarkedRows(step); });
    *m.action = a;
  }
}

void AllChannelPage::MoveMarkedRows(MoveStep step) {
  if (InMoveMode() || filtering_) return;
  const int count = ShownCount();
  const int first = RangeStart();
  const int last = std::min(RangeEnd(), count);
  if (CellNumber(*ui.StringGrid4, 0, first, 0) == 0 || first > last) return;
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
  const bool tv = ShowsTv();
  const bool continues = lastKeyMove_ == KeyMoved{tv, first, last};
  if (!MoveBlock(first, last, to, continues)) return;
  lastKeyMove_ = {tv, to, to + n - 1};
  // The edge the rows moved towards comes into view.
  const bool upwards = step == MoveStep::Up || step == MoveStep::Top;
  ui.StringGrid4->ShowRow(upwards ? to : to + n - 1);
}

}  // namespace vantor
