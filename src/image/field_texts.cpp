/*
 * Holds the display words for antenna field values in static lists, each built once on first use.
 * Every entry is marked with QT_TRANSLATE_NOOP under "FieldTexts", so translation tools collect it
 * while the stored string stays English. Each list is indexed by the field value itself, so its
 * order must match the encoded values. ItemText is the shared lookup, and both grid functions
 * resolve through it with their own lists.
 */
#include "image/field_texts.h"

#include "image/text_marker.h"

namespace vantor {

const std::vector<std::string>& AntennaTypeItems() {
  static const std::vector<std::string> items = {QT_TRANSLATE_NOOP("FieldTexts", "Fixed"),
                                                 QT_TRANSLATE_NOOP("FieldTexts", "DiSEqC 1.2")};
  return items;
}

const std::vector<std::string>& LnbTypeItems() {
  static const std::vector<std::string> items = {QT_TRANSLATE_NOOP("FieldTexts", "Normal"),
                                                 QT_TRANSLATE_NOOP("FieldTexts", "Universal")};
  return items;
}

const std::vector<std::string>& ToneItems() {
  static const std::vector<std::string> items = {QT_TRANSLATE_NOOP("FieldTexts", "None"),
                                                 QT_TRANSLATE_NOOP("FieldTexts", "0 KHz"),
                                                 QT_TRANSLATE_NOOP("FieldTexts", "22 KHz")};
  return items;
}

const std::vector<std::string>& DiseqcPortItems() {
  static const std::vector<std::string> items = {
      QT_TRANSLATE_NOOP("FieldTexts", "None"), QT_TRANSLATE_NOOP("FieldTexts", "Port A"),
      QT_TRANSLATE_NOOP("FieldTexts", "Port B"), QT_TRANSLATE_NOOP("FieldTexts", "Port C"),
      QT_TRANSLATE_NOOP("FieldTexts", "Port D")};
  return items;
}

const std::string& ItemText(const std::vector<std::string>& items, int value) {
  // Any value outside the list, negatives included, falls back to index 0. For example,
  // ItemText(ToneItems(), 5) and ItemText(ToneItems(), -1) both return "None". The list must not
  // be empty.
  return items[value >= 0 && size_t(value) < items.size() ? size_t(value) : 0];
}

const std::string& ToneGridText(int tone) {
  // The grid's own wording, indexed like ToneItems; " ON" keeps its leading space as stored.
  static const std::vector<std::string> texts = {QT_TRANSLATE_NOOP("FieldTexts", "None"),
                                                 QT_TRANSLATE_NOOP("FieldTexts", "OFF"),
                                                 QT_TRANSLATE_NOOP("FieldTexts", " ON")};
  return ItemText(texts, tone);
}

const std::string& DiseqcPortGridText(int port) {
  // Indexed like DiseqcPortItems, but index 0 reads "NONE" in capitals.
  static const std::vector<std::string> texts = {
      QT_TRANSLATE_NOOP("FieldTexts", "NONE"), QT_TRANSLATE_NOOP("FieldTexts", "Port A"),
      QT_TRANSLATE_NOOP("FieldTexts", "Port B"), QT_TRANSLATE_NOOP("FieldTexts", "Port C"),
      QT_TRANSLATE_NOOP("FieldTexts", "Port D")};
  return ItemText(texts, port);
}

}  // namespace vantor
