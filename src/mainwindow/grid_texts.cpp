#include "mainwindow/grid_texts.h"

#include <QCoreApplication>
#include <vector>

#include "dialogs/shown_core_texts.h"
#include "image/field_texts.h"
#include "image/image_fields.h"

namespace vantor {

namespace {

// The context under which the grids' column titles are translated.
class GridTexts {
  Q_DECLARE_TR_FUNCTIONS(GridTexts)
};

// Grid cells repeat the same numbers (PIDs, frequencies, symbol rates,
// row numbers) thousands of times. The digits of every 16-bit value are
// written once into one block that is never freed, and a cell's text points
// into it: no allocation, and no shared count to touch in memory scattered
// over the heap, which cost more than the rest of a full list's texts.
QString Unsigned(uint16_t v) {
  constexpr int kMostDigits = 5;
  struct Digits {
    QChar text[kMostDigits];
    uint8_t length;
  };
  static const Digits* const table = [] {
    auto* t = new Digits[65536];
    for (int n = 0; n < 65536; ++n) {
      int length = 0;
      for (int rest = n; length == 0 || rest > 0; rest /= 10) ++length;
      t[n].length = uint8_t(length);
      for (int i = length - 1, rest = n; i >= 0; --i, rest /= 10)
        t[n].text[i] = QChar(u'0' + rest % 10);
    }
    return t;
  }();
  const Digits& d = table[v];
  return QString::fromRawData(d.text, d.length);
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
  QStringList t{GridTexts::tr("Program No"), GridTexts::tr(" V. Pid"), GridTexts::tr(" A. Pid"),
                GridTexts::tr("Pcr Pid"),    GridTexts::tr("TTX Pid"), GridTexts::tr("Lock"),
                GridTexts::tr("FAV 1"),      GridTexts::tr("FAV 2"),   GridTexts::tr("FAV 3")};
  if (six) t << GridTexts::tr("FAV 4") << GridTexts::tr("FAV 5") << GridTexts::tr("FAV 6");
  return t;
}

}  // namespace

QStringList AntennaGridTitles() {
  return {GridTexts::tr("No."),         GridTexts::tr("Satellite Name"),
          GridTexts::tr("LNB Type"),    GridTexts::tr("LNB Freq 1/2"),
          GridTexts::tr("22K"),         GridTexts::tr("DiSEqC"),
          GridTexts::tr("Antenna Type")};
}

QStringList TransponderGridTitles() {
  return {GridTexts::tr("No."), GridTexts::tr(" Freq."), GridTexts::tr(" SR"),
          GridTexts::tr(" Polar"), GridTexts::tr(" TP Id")};
}

QStringList ChannelGridTitles(bool six) {
  QStringList t{GridTexts::tr("No."), GridTexts::tr("Program Name")};
  t << CommonChannelTitles(six) << GridTexts::tr("CH No.") << QString();
  return t;
}

QStringList AllChannelGridTitles(bool six, const ExtraChannelColumns& extra) {
  QStringList t{GridTexts::tr("CH No"), GridTexts::tr("Program Name(A/Z)")};
  t << CommonChannelTitles(six) << GridTexts::tr(" Ant.") << GridTexts::tr("  Satellite")
    << GridTexts::tr("TP Id") << GridTexts::tr("Freq.") << GridTexts::tr(" SR")
    << GridTexts::tr("Polar.");
  if (extra.skip) t << GridTexts::tr("Skip");
  if (extra.scrambled) t << GridTexts::tr("Scrambled");
  if (extra.provider) t << GridTexts::tr("Provider");
  t << QString();
  return t;
}

QStringList AntennaRowTexts(const ImageBuffer& img, int a) {
  return {Integer(a + 1),
          SatelliteText(img, AntennaSatellite(img, a)),
          ShownFieldText(ItemText(LnbTypeItems(), AntennaLnbUniversal(img, a))),
          Unsigned(AntennaLnbFrequency1(img, a)) + "/" + Unsigned(AntennaLnbFrequency2(img, a)),
          ShownFieldText(ToneGridText(AntennaTone(img, a))),
          ShownFieldText(DiseqcPortGridText(AntennaDiseqcPort(img, a))),
          ShownFieldText(ItemText(AntennaTypeItems(), AntennaIsDiseqc12(img, a)))};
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
