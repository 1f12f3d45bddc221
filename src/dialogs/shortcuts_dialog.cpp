/*
 * Builds and shows the list of commands that have keyboard keys. ShortcutEntries walks the menu
 * bar's actions depth-first, then adds the other given actions that the walk did not meet. A set
 * of seen actions is filled during the walk and is what keeps menu commands out of the second
 * pass. ShowShortcuts puts a list into the read-only two-column table and then runs the dialog.
 */
#include "dialogs/shortcuts_dialog.h"

#include <QHeaderView>
#include <QMenu>
#include <QSet>
#include <QVBoxLayout>

namespace vantor {

namespace {

// A caption as it reads, without its access-key marks.
QString PlainCaption(const QAction& action) {
  // A doubled "&&" is a literal ampersand, so it is parked as \x01 while single access-key marks
  // are removed, then restored: "Find && &Replace" becomes "Find \x01 Replace", then "Find &
  // Replace".
  QString text = action.text();
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove('&');
  text.replace(QChar(1), QChar('&'));
  return text.trimmed();
}

QString KeysOf(const QAction& action) {
  QStringList keys;
  // Every key of the action, in the desktop's own notation, joined with ", ".
  for (const QKeySequence& key : action.shortcuts()) keys << key.toString(QKeySequence::NativeText);
  return keys.join(QStringLiteral(", "));
}

void CollectMenu(const QList<QAction*>& actions, const QString& path, QList<ShortcutEntry>& entries,
                 QSet<const QAction*>& seen) {
  for (const QAction* action : actions) {
    // Inserted before the separator and submenu tests, so every action reached in the menus is
    // excluded later, even one without keys or one holding a submenu.
    seen.insert(action);
    if (action->isSeparator()) continue;
    const QString command = path.isEmpty()
                                ? PlainCaption(*action)
                                : path + QStringLiteral(" \u203A ") + PlainCaption(*action);
    // A submenu's own action gives no line; its caption becomes the prefix of its children, so
    // "File" then "Recent" yields "File › Recent › ..." in the menu's place.
    if (const QMenu* sub = action->menu()) {
      CollectMenu(sub->actions(), command, entries, seen);
      continue;
    }
    if (!action->shortcuts().isEmpty()) entries.push_back({command, KeysOf(*action)});
  }
}

}  // namespace

QList<ShortcutEntry> ShortcutEntries(const QMenuBar& menus, const QList<QAction*>& others) {
  QList<ShortcutEntry> entries;
  QSet<const QAction*> seen;
  CollectMenu(menus.actions(), QString(), entries, seen);
  // Commands of the same name and keys in two places (the find bars of the
  // two lists) are one line.
  QSet<QString> listed;
  for (const QAction* action : others) {
    // Skipped when already listed from a menu, without keys, or without a caption.
    if (seen.contains(action) || action->shortcuts().isEmpty() || action->text().isEmpty())
      continue;
    const ShortcutEntry entry{PlainCaption(*action), KeysOf(*action)};
    // Command and keys joined by a tab form the duplicate key, so the first of two equal lines is
    // kept and the same name with other keys still gets its own line.
    if (!listed.contains(entry.command + '\t' + entry.keys)) entries.push_back(entry);
    listed.insert(entry.command + '\t' + entry.keys);
  }
  return entries;
}

// Column 0 takes the spare width and column 1 fits its keys; cells cannot be edited, a click
// selects a whole row, and Tab leaves the table instead of moving between cells.
ShortcutsDialog::ShortcutsDialog(QWidget* parent)
    : ToolDialog(parent, "ShortcutsDialog", tr("Keyboard Shortcuts")) {
  auto* page = new QVBoxLayout(this);
  ui.ShortcutTable = Named(new QTableWidget(0, 2, this), "ShortcutTable");
  ui.ShortcutTable->setHorizontalHeaderLabels({tr("Command"), tr("Keys")});
  ui.ShortcutTable->verticalHeader()->hide();
  ui.ShortcutTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  ui.ShortcutTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  ui.ShortcutTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ui.ShortcutTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  ui.ShortcutTable->setTabKeyNavigation(false);
  ui.ShortcutTable->setMinimumSize(480, 320);
  page->addWidget(ui.ShortcutTable, 1);
  ui.Button2 = MakeCloseButton();
  // Close is the default button, so Enter closes the window.
  ui.Button2->setDefault(true);
  page->addLayout(ButtonRow({ui.Button2}));
}

void ShortcutsDialog::ShowShortcuts(Ui& asker, const QList<ShortcutEntry>& entries) {
  // The row count is set from the list each time, so rows from an earlier, longer list do not
  // remain.
  ui.ShortcutTable->setRowCount(int(entries.size()));
  for (int row = 0; row < int(entries.size()); ++row) {
    ui.ShortcutTable->setItem(row, 0, new QTableWidgetItem(entries[row].command));
    ui.ShortcutTable->setItem(row, 1, new QTableWidgetItem(entries[row].keys));
  }
  Run(asker);
}

}  // namespace vantor
