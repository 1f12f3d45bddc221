/*
 * Drives dialogs and inputs the way a person would, for window tests. MakeEntry finds a control
 * under the given root by its object name and sets it according to its type. Enter wraps a list of
 * entries into a callback that fills a shown dialog and then presses Button1 for OK or Button2 for
 * Cancel. A failed ASSERT or FAIL inside MakeEntry only returns from MakeEntry, so Enter still
 * goes on with the next entry and the button.
 */
#include "dialog_driver.h"

#include <gtest/gtest.h>

#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace vantor::test {

void MakeEntry(QWidget& root, const Entry& e) {
  QWidget* w = root.findChild<QWidget*>(QString::fromLatin1(e.control));
  ASSERT_NE(w, nullptr) << e.control;
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    edit->setText(e.value);
  } else if (auto* box = qobject_cast<QComboBox*>(w); box && e.value.startsWith('~')) {
    box->setEditText(e.value.mid(1));
  } else if (auto* box = qobject_cast<QComboBox*>(w)) {
    // "#2" gives index 2 without checking the item's text; for a plain text, findText returns -1
    // when no item matches.
    int i = e.value.startsWith('#') ? e.value.mid(1).toInt() : box->findText(e.value);
    // An editable list that lacks the text gets it typed in instead, and activated is not emitted
    // in that case.
    if (i < 0 && box->isEditable()) {
      box->setEditText(e.value);
      return;
    }
    ASSERT_GE(i, 0) << e.control << ": " << e.value.toStdString();
    box->setCurrentIndex(i);
    // setCurrentIndex alone does not emit activated, so handlers that listen only for a user's
    // pick would not run without this line.
    emit box->activated(i);  // as a person's choice
  } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
    // Any value other than "1" unticks the box.
    check->setChecked(e.value == "1");
  } else {
    FAIL() << e.control << " is not an input";
  }
}

void PressCheckBox(QCheckBox& box) {
  QStyleOptionButton option;
  option.initFrom(&box);
  // Clicking at the centre of the indicator sends real mouse events, so the box's click handlers
  // run as they would for a user.
  const QRect mark = box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
  QTest::mouseClick(&box, Qt::LeftButton, {}, mark.center());
}

std::function<void(QDialog&)> Enter(std::vector<Entry> entries, bool ok) {
  return [entries = std::move(entries), ok](QDialog& dialog) {
    for (const Entry& e : entries) MakeEntry(dialog, e);
    auto* button = dialog.findChild<QPushButton*>(ok ? "Button1" : "Button2");
    ASSERT_NE(button, nullptr);
    button->click();
  };
}

}  // namespace vantor::test
