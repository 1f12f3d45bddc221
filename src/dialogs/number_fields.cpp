/*
 * Turns typed text into numbers from 0 to a maximum, reporting the first failure through the Ui
 * with the field's name as detail. CheckedNumbers applies this to each field in order and stops at
 * the first bad one, so no values come back unless every field passes.
 */
#include "dialogs/number_fields.h"

#include <QCoreApplication>

namespace vantor {

QString NotAnIntegerText(const QString& text) {
  return QCoreApplication::translate("NumberFields", "'%1' is not a valid integer value").arg(text);
}

QString OutOfRangeText(const QString& text, int max) {
  return QCoreApplication::translate("NumberFields", "'%1' is out of range: 0 to %2")
      .arg(text)
      .arg(max);
}

std::optional<int> CheckedNumber(Ui& ui, const QString& text, const QString& field, int max) {
  bool ok = false;
  // Reading into a 64-bit value means an entry above the int range still reaches the range check
  // and is called out of range, not wrapped.
  qlonglong value = text.toLongLong(&ok, 10);
  if (!ok) {
    ui.ShowError(kProgramTitle, NotAnIntegerText(text), field);
    return std::nullopt;
  }
  if (value < 0 || value > max) {
    ui.ShowError(kProgramTitle, OutOfRangeText(text, max), field);
    return std::nullopt;
  }
  return int(value);
}

std::optional<std::vector<int>> CheckedNumbers(Ui& ui, const std::vector<NumberField>& fields) {
  std::vector<int> values;
  for (const NumberField& f : fields) {
    std::optional<int> v = CheckedNumber(ui, f.edit->text(), f.name, f.max);
    if (!v) {
      // Focus and a full selection land on the bad box, so the user can retype it at once.
      f.edit->setFocus();
      f.edit->selectAll();
      return std::nullopt;
    }
    values.push_back(*v);
  }
  return values;
}

}  // namespace vantor
