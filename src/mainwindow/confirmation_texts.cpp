/*
 * Builds the lines shown under delete questions: for channel numbers, how many go and the first
 * few names; for a transponder, how many of the antenna's channels go with it. Both word their
 * count through Channels, which picks the singular or plural text.
 */
#include "mainwindow/confirmation_texts.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "image/image_fields.h"
#include "image/image_layout.h"
#include "image/transponder_removal.h"

namespace vantor {

namespace {

constexpr int kNamesShown = 5;

QString Channels(int n) {
  return n == 1 ? QCoreApplication::translate("ConfirmationTexts", "1 channel")
                : QCoreApplication::translate("ConfirmationTexts", "%1 channels").arg(n);
}

}  // namespace

// Expands first..last into a list of numbers: 3..5 gives 3, 4, 5, and first > last gives none.
QString ChannelsGoing(const UserData& d, bool isTv, int first, int last) {
  std::vector<int> numbers;
  for (int p = first; p <= last; ++p) numbers.push_back(p);
  return ChannelsGoing(d, isTv, numbers);
}

QString ChannelsGoing(const UserData& d, bool isTv, std::span<const int> numbers) {
  const ChannelOrderList& list = isTv ? d.TvOrderList : d.RadioOrderList;
  // Clamping keeps every lookup in the order list within its bounds.
  int count = std::clamp(int(isTv ? d.TvCount : d.RadioCount), 0, layout::kChannelCount);
  QStringList names;
  int n = 0;
  for (const int p : numbers) {
    // Numbers outside 1..count are neither counted nor named.
    if (p < 1 || p > count) continue;
    ++n;
    uint16_t c = list[size_t(p - 1)];
    // A stored index at or past kChannelCount is counted but left unnamed.
    if (names.size() < kNamesShown && c < layout::kChannelCount)
      names << QString::fromStdString(ChannelName(d.WorkingImage, c));
  }
  QString text = QCoreApplication::translate("ConfirmationTexts", "%1: %2")
                     .arg(Channels(n), names.join(QStringLiteral(", ")));
  // For example, 8 channels with 5 names shown adds " and 3 more".
  if (n > names.size())
    text += QCoreApplication::translate("ConfirmationTexts", " and %1 more").arg(n - names.size());
  return text;
}

QString ChannelsOfTransponderGoing(const UserData& d, int antenna, int transponder) {
  // Adds the two lookups, one for each value of the last argument.
  int n = int(ChannelsOfTransponder(d, antenna, transponder, true).size() +
              ChannelsOfTransponder(d, antenna, transponder, false).size());
  if (n == 0)
    return QCoreApplication::translate("ConfirmationTexts",
                                       "No channel of this antenna uses this transponder.");
  return QCoreApplication::translate("ConfirmationTexts", "%1 of this antenna go with it.")
      .arg(Channels(n));
}

}  // namespace vantor
