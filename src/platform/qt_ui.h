#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/ui.h"

namespace vantor {

// The Ui shown with Qt's standard dialogs, modal over `parent`.
class QtUi : public Ui {
 public:
  explicit QtUi(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }

  void ShowMessage(const QString& caption, const QString& text) override;
  void ShowError(const QString& caption, const QString& text, const QString& detail = {}) override;
  bool AskOkCancel(const QString& caption, const QString& text, const QString& detail = {},
                   BoxAnswer byDefault = BoxAnswer::Cancel) override;
  BoxAnswer AskYesNoCancel(const QString& caption, const QString& text) override;
  BoxAnswer AskYesNo(const QString& caption, const QString& text,
                     BoxAnswer byDefault = BoxAnswer::No) override;
  int AskChoice(const QString& caption, const QString& text, const QString& detail,
                const QStringList& buttons) override;
  std::optional<QString> OpenFileName(const QString& filter, const QString& folder = {}) override;
  std::optional<QString> SaveFileName(const QString& filter, const QString& proposed = {}) override;
  std::optional<QString> InputText(const QString& caption, const QString& prompt,
                                   const QString& text) override;
  bool RunDialog(QDialog& dialog) override;
  CalendarDate Today() override;
  std::unique_ptr<WorkProgress> StartWork(const QString& text, int steps) override;

 private:
  QPointer<QWidget> parent_;
};

// A Ui file filter ("Channel lists|*.bin *.csv|User data|*.bin") as Qt's
// name filters ("Channel lists (*.bin *.csv *.BIN *.CSV);;User data (*.bin
// *.BIN)"): each pattern matches in either letter case, since the files
// come from systems that ignore case.
QString QtNameFilter(const QString& filter);

}  // namespace vantor
