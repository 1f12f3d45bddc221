#pragma once

#include <QAction>
#include <QList>
#include <QMenuBar>
#include <QTableWidget>

#include "dialogs/tool_dialog.h"

namespace vantor {

// One command that has a key: where it stands ("File › Open ...") and its
// keys as the desktop writes them.
struct ShortcutEntry {
  QString command;
  QString keys;
};

// Every command of `menus` that has a key, in menu order (submenus after
// their menu's place), then those of `others` that are not in a menu. Read
// from the actions themselves, so the list follows every change of a menu.
QList<ShortcutEntry> ShortcutEntries(const QMenuBar& menus, const QList<QAction*>& others);

// Help › "Keyboard Shortcuts": every command's keys in one window.
class ShortcutsDialog : public ToolDialog {
  Q_OBJECT

 public:
  explicit ShortcutsDialog(QWidget* parent);

  void ShowShortcuts(Ui& asker, const QList<ShortcutEntry>& entries);

 private:
  struct Controls {
    QTableWidget* ShortcutTable = nullptr;
    QPushButton* Button2 = nullptr;  // Close
  } ui;
};

}  // namespace vantor
