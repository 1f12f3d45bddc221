#include "image/field_texts.h"

namespace vantor {

const std::vector<std::string>& AntennaTypeItems() {
  static const std::vector<std::string> items = {"Fixed", "DiSEqC 1.2"};
  return items;
}

const std::vector<std::string>& LnbTypeItems() {
  static const std::vector<std::string> items = {"Normal", "Universal"};
  return items;
}

const std::vector<std::string>& ToneItems() {
  static const std::vector<std::string> items = {"None", "0 KHz", "22 KHz"};
  return items;
}

const std::vector<std::string>& DiseqcPortItems() {
  static const std::vector<std::string> items = {"None", "Port A", "Port B", "Port C", "Port D"};
  return items;
}

const std::string& ItemText(const std::vector<std::string>& items, int value) {
  return items[value >= 0 && size_t(value) < items.size() ? size_t(value) : 0];
}

const std::string& ToneGridText(int tone) {
  static const std::vector<std::string> texts = {"None", "OFF", " ON"};
  return ItemText(texts, tone);
}

const std::string& DiseqcPortGridText(int port) {
  static const std::vector<std::string> texts = {"NONE", "Port A", "Port B", "Port C", "Port D"};
  return ItemText(texts, port);
}

}  // namespace vantor
