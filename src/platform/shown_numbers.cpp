#include "platform/shown_numbers.h"

#include <QGuiApplication>

namespace vantor {

namespace {

QLocale& CurrentNumberLocale() {
  static QLocale locale(QLocale::English, QLocale::UnitedStates);
  return locale;
}

// Arabic-Indic and Eastern Arabic-Indic digits as Western ones, with the
// Arabic separators as the Western ones they stand for.
QString WesternDigits(QString text) {
  for (QChar& c : text) {
    const char16_t u = c.unicode();
    if (u >= 0x0660 && u <= 0x0669)
      c = QChar(u'0' + (u - 0x0660));
    else if (u >= 0x06F0 && u <= 0x06F9)
      c = QChar(u'0' + (u - 0x06F0));
    else if (u == 0x066C)
      c = u',';
    else if (u == 0x066B)
      c = u'.';
  }
  return text;
}

}  // namespace

QLocale NumberLocale() {
  return CurrentNumberLocale();
}

void SetNumberLocale(const QLocale& locale) {
  QLocale shown = locale;
  // The C locale groups nothing; a window without a language writes English.
  if (shown.language() == QLocale::C) shown = QLocale(QLocale::English, QLocale::UnitedStates);
  shown.setNumberOptions(QLocale::DefaultNumberOptions);
  CurrentNumberLocale() = shown;
}

QString ShownCount(qint64 n) {
  return WesternDigits(NumberLocale().toString(n));
}

QString ShownNumber(qint64 n, int decimals) {
  if (decimals <= 0) return QString::number(n);
  QLocale locale = NumberLocale();
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  double scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  return WesternDigits(locale.toString(double(n) / scale, 'f', decimals));
}

bool RightToLeftWindow() {
  return QGuiApplication::layoutDirection() == Qt::RightToLeft;
}

QString Isolated(const QString& text) {
  if (!RightToLeftWindow()) return text;
  return QChar(0x2068) + text + QChar(0x2069);
}

}  // namespace vantor
