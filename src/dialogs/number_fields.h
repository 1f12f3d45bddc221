#pragma once

#include <QLineEdit>
#include <optional>
#include <vector>

#include "platform/ui.h"

namespace vantor {

// "'%s' is not a valid integer value" and "'%s' is out of range: 0 to N".
QString NotAnIntegerText(const QString& text);
QString OutOfRangeText(const QString& text, int max);

// The number typed in `text` when it is an integer from 0 to `max`;
// otherwise says why through `ui` (naming `field` in the box's detail) and
// gives nothing.
std::optional<int> CheckedNumber(Ui& ui, const QString& text, const QString& field, int max);

// An edit box that holds a number of a field of the image.
struct NumberField {
  QLineEdit* edit;
  QString name;  // as the label beside it reads
  int max;
};

// The numbers of all `fields` in order, or nothing after the first bad one
// was reported and given the focus: a dialog checks every field before it
// stores any.
std::optional<std::vector<int>> CheckedNumbers(Ui& ui, const std::vector<NumberField>& fields);

}  // namespace vantor
