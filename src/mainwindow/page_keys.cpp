// Moving between the three pages from the keyboard, wherever the focus is,
// and where the focus lands on a page.

#include <QAction>
#include <QKeySequence>
#include <iterator>

#include "mainwindow/tform1.h"
#include "platform/string_grid.h"

namespace vantor {

void TForm1::CreatePageKeys() {
  auto* next = new QAction(tr("Next Page"), this);
  next->setObjectName("NextPage1");
  next->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_PageDown), QKeySequence(Qt::CTRL | Qt::Key_Tab)});
  auto* previous = new QAction(tr("Previous Page"), this);
  previous->setObjectName("PreviousPage1");
  previous->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_PageUp),
                          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)});
  for (QAction* a : {next, previous}) {
    a->setShortcutContext(Qt::WindowShortcut);
    addAction(a);
  }
  connect(next, &QAction::triggered, this, [this] { StepPage(1); });
  connect(previous, &QAction::triggered, this, [this] { StepPage(-1); });
}

void TForm1::StepPage(int step) {
  if (!ui.PageControl1->isEnabled()) return;
  const int count = ui.PageControl1->count();
  ui.PageControl1->setCurrentIndex((ui.PageControl1->currentIndex() + step + count) % count);
  FocusPage();
}

// The page's first grid (the antenna grid, the channel list) or, on a page
// without one, its first control that takes the focus.
void TForm1::FocusPage() {
  QWidget* page = ui.PageControl1->currentWidget();
  if (!page) return;
  static const char* const kFirstGrid[] = {"StringGrid1", "StringGrid4"};
  const int index = ui.PageControl1->currentIndex();
  if (index < int(std::size(kFirstGrid))) {
    if (auto* grid = page->findChild<StringGrid*>(kFirstGrid[index]); grid && grid->isEnabled()) {
      grid->setFocus(Qt::TabFocusReason);
      return;
    }
  }
  for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
    if (page->isAncestorOf(w) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
      w->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

}  // namespace vantor
