#include "mainwindow/grid_texts.h"

#include <vector>

#include "image/field_texts.h"
#include "image/image_fields.h"

namespace vantor {

namespace {

// Grid cells repeat the same numbers (PIDs, frequencies, symbol rates,
// row numbers) thousands of times: one shared text per 16-bit value makes a
// cell a reference instead of an allocation, and emptying a grid cheap.
QString Unsigned(uint16_t v) {
  static std::vector<QString> texts(65536);
  QString& text = texts[v];
  if (text.isNull()) text = QString::number(v);
  return text;
}
QString Integer(int v) {
  return v >= 0 && v <= 0xFFFF ? Unsigned(uint16_t(v)) : QString::number(v);
}
QString Name(const std::string& s) {
  return QString::fromLatin1(s.data(), qsizetype(s.size()));
}
// The satellite names, shared the same way; a renamed satellite gets a
// fresh text.
QString SatelliteText(const ImageBuffer& img, int s) {
  static std::vector<QString> texts(256);
  const std::string name = SatelliteName(img, s);
  QString& text = texts[size_t(s) & 0xFF];
  if (text.isNull() || text != QLatin1String(name.data(), qsizetype(name.size())))
    text = Name(name);
  return text;
}
QString Polarity(const ImageBuffer& img, int t) {
  return TransponderHorizontal(img, t) ? kHorizontalMark : kVerticalMark;
}
QString Favourite(const ImageBuffer& img, int c, int group) {
  return ChannelFavourite(img, c, group) ? kFavouriteMark : kClearMark;
}

// Columns 1 to 10 (and 11 to 13 with six groups) shared by both channel grids.
void AppendChannelFields(QStringList& cells, const ImageBuffer& img, int c, bool six) {
  cells << Name(ChannelName(img, c)) << Unsigned(ChannelProgramNumber(img, c))
        << Unsigned(ChannelPidValue(img, c, ChannelPid::Video))
        << Unsigned(ChannelPidValue(img, c, ChannelPid::Audio))
        << Unsigned(ChannelPidValue(img, c, ChannelPid::Pcr))
        << Unsigned(ChannelPidValue(img, c, ChannelPid::Teletext))
        << (ChannelLock(img, c) ? kLockMark : kClearMark);
  for (int g = 1; g <= (six ? 6 : 3); ++g) cells << Favourite(img, c, g);
}

QStringList CommonChannelTitles(bool six) {
  QStringList t{"Program No", " V. Pid", " A. Pid", "Pcr Pid", "TTX Pid",
                "Lock",       "FAV 1",   "FAV 2",   "FAV 3"};
  if (six)
    t << "FAV 4"
      << "FAV 5"
      << "FAV 6";
  return t;
}

QString Text(const std::string& s) {
  return QString::fromStdString(s);
}

}  // namespace

QStringList AntennaGridTitles() {
  return {"No.", "Satellite Name", "LNB Type", "LNB Freq 1/2", "22K", "DiSEqC", "Antenna Type"};
}

QStringList TransponderGridTitles() {
  return {"No.", " Freq.", " SR", " Polar", " TP Id"};
}

QStringList ChannelGridTitles(bool six) {
  QStringList t{"No.", "Program Name"};
  t << CommonChannelTitles(six) << "CH No."
    << "";
  return t;
}

QStringList AllChannelGridTitles(bool six, const ExtraChannelColumns& extra) {
  QStringList t{"CH No", "Program Name(A/Z)"};
  t << CommonChannelTitles(six) << " Ant."
    << "  Satellite"
    << "TP Id"
    << "Freq."
    << " SR"
    << "Polar.";
  if (extra.skip) t << "Skip";
  if (extra.scrambled) t << "Scrambled";
  if (extra.provider) t << "Provider";
  t << "";
  return t;
}

QStringList AntennaRowTexts(const ImageBuffer& img, int a) {
  return {Integer(a + 1),
          SatelliteText(img, AntennaSatellite(img, a)),
          Text(ItemText(LnbTypeItems(), AntennaLnbUniversal(img, a))),
          Unsigned(AntennaLnbFrequency1(img, a)) + "/" + Unsigned(AntennaLnbFrequency2(img, a)),
          Text(ToneGridText(AntennaTone(img, a))),
          Text(DiseqcPortGridText(AntennaDiseqcPort(img, a))),
          Text(ItemText(AntennaTypeItems(), AntennaIsDiseqc12(img, a)))};
}

QStringList TransponderRowTexts(const ImageBuffer& img, int row, int t) {
  return {Integer(row), Unsigned(TransponderFrequency(img, t)),
          Unsigned(TransponderSymbolRate(img, t)), Polarity(img, t), Integer(t)};
}

// Enough room for the widest row, so a fill of thousands of rows does not
// grow each list step by step.
constexpr qsizetype kWidestRow = 25;

QStringList ChannelRowTexts(const ImageBuffer& img, int row, int c, bool six) {
  QStringList cells;
  cells.reserve(kWidestRow);
  cells << Integer(row);
  AppendChannelFields(cells, img, c, six);
  cells << Unsigned(ChannelNumber(img, c)) << QString();
  return cells;
}

QString RowNumberText(int row) {
  return Integer(row);
}

QStringList AllChannelRowTexts(const ImageBuffer& img, int row, int c, bool six,
                               const ExtraChannelColumns& extra) {
  QStringList cells;
  cells.reserve(kWidestRow);
  cells << Integer(row);
  AppendChannelFields(cells, img, c, six);
  int t = ChannelTransponder(img, c);
  cells << Integer(ChannelAntenna(img, c) + 1) << SatelliteText(img, ChannelSatellite(img, c))
        << Integer(t) << Unsigned(TransponderFrequency(img, t))
        << Unsigned(TransponderSymbolRate(img, t)) << Polarity(img, t);
  if (extra.skip) cells << (ChannelSkip(img, c) ? kFavouriteMark : kClearMark);
  if (extra.scrambled) cells << (ChannelScrambled(img, c) ? kFavouriteMark : kClearMark);
  if (extra.provider) cells << Name(ChannelProviderName(img, c));
  cells << QString();
  return cells;
}

}  // namespace vantor
