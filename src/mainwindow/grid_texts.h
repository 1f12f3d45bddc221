#pragma once

#include <QStringList>

#include "image/image_buffer.h"

namespace vantor {

// Marks whose leading blanks are part of what the grids show.
inline const QString kLockMark = QStringLiteral("     Y");
inline const QString kFavouriteMark = QStringLiteral("    Y");
inline const QString kClearMark = QStringLiteral(" N");
inline const QString kHorizontalMark = QStringLiteral(" H");
inline const QString kVerticalMark = QStringLiteral("       V");

// Column counts of the channel grids: three more with six favourite groups.
inline int ChannelGridColumns(bool six) {
  return six ? 16 : 13;
}
inline int AllChannelGridColumns(bool six) {
  return six ? 21 : 18;
}
// The column of "CH No." in the channel grid and of " Ant." in the all-channel grid.
inline int ChannelNumberColumn(bool six) {
  return six ? 14 : 11;
}

// The columns the user may add to the all-channel grid; none unless chosen,
// so the standard columns stay as they are. They come after "Polar.", before
// the empty last column.
struct ExtraChannelColumns {
  bool skip = false;
  bool scrambled = false;
  bool provider = false;
};

QStringList AntennaGridTitles();
QStringList TransponderGridTitles();
QStringList ChannelGridTitles(bool six);
QStringList AllChannelGridTitles(bool six, const ExtraChannelColumns& extra = {});

// The text of the number a row shows in column 0.
QString RowNumberText(int row);

// The cells of one grid row; `row` is the number written in column 0.
QStringList AntennaRowTexts(const ImageBuffer& img, int antenna);
QStringList TransponderRowTexts(const ImageBuffer& img, int row, int transponder);
QStringList ChannelRowTexts(const ImageBuffer& img, int row, int channel, bool six);
QStringList AllChannelRowTexts(const ImageBuffer& img, int row, int channel, bool six,
                               const ExtraChannelColumns& extra = {});

}  // namespace vantor
