#pragma once

#include <QLocale>
#include <QString>

namespace vantor {

// Numbers as the window's language writes them, and texts kept in their own
// order inside a right-to-left sentence. Every count the window shows
// (status fields, dialogs, messages, the printed header) goes through here,
// so that German reads "3.963" where English reads "3,963".

// The locale the window writes numbers in: the language of its texts
// (English where no translation is installed), always with Western digits,
// as the grids, the receiver and its remote control show them.
QLocale NumberLocale();
// Set by the window's language while it is installed.
void SetNumberLocale(const QLocale& locale);

// A count, grouped: "3,963", "3.963".
QString ShownCount(qint64 n);
// A number that names or measures (a frequency, a PID, a channel number):
// not grouped, "11494"; `decimals` places after the point ("61,3").
QString ShownNumber(qint64 n, int decimals = 0);

// Whether the window's texts run right to left.
bool RightToLeftWindow();
// `text` between the marks that keep it in its own direction (first strong
// isolate .. pop directional isolate) in a right-to-left window, so that a
// path "/home/me/demo-1.5.bin" or a number does not come out reordered; as
// it is elsewhere.
QString Isolated(const QString& text);

}  // namespace vantor
