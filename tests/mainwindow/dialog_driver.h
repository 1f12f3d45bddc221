#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <vector>

namespace vantor::test {

// One thing a person does in a dialog: types a text into an edit box,
// picks an item of a list (by its text, or "#n" for item n), types into a
// list's own box ("~text"), or ticks a box ("1" on, "0" off).
struct Entry {
  const char* control;
  QString value;
};

// Makes one entry in a control of `root`, found by its name.
void MakeEntry(QWidget& root, const Entry& e);

// Presses a check box with the mouse, on its box, as a person does.
void PressCheckBox(QCheckBox& box);

// Makes the entries in the shown dialog and presses its "OK" (or Cancel).
std::function<void(QDialog&)> Enter(std::vector<Entry> entries, bool ok = true);

}  // namespace vantor::test
