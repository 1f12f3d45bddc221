#include "session/settings_texts.h"

namespace vantor {

namespace {

const std::vector<std::string> kOsdLanguages = {
    "English",     "Germam",  "Italian",    "Spanish",    "French",  "Turkish",
    "Arabic",      "Persian", "Greek",      "Portuguses", "Russian", "Indonesian",
    "Chinese(GB)", "Thai",    "Vietnamese", "Polish"};
const std::vector<std::string> kAudioLanguages = {
    "English",   "Finnish", "French",     "Germam",      "Greek",   "Hungarian", "Italian",
    "Norwegian", "Polish",  "Portuguses", "Romanian",    "Russian", "Slovenian", "Spanish",
    "Swedish",   "Turkish", "Arabic",     "Chinese(GB)", "Czech",   "Danish",    "Dutch"};
const std::vector<std::string> kOffOn = {"OFF", "ON"};

SettingListText ByteList(const char* label, std::vector<std::string> items, SettingByte field) {
  return {label, std::move(items), false, field, SettingWord::DateStamp};
}
SettingListText WordList(const char* label, std::vector<std::string> items, SettingWord field) {
  return {label, std::move(items), true, SettingByte::ServiceType, field};
}

}  // namespace

uint16_t SettingListText::Value(const ImageBuffer& img) const {
  return isWord ? Setting(img, SettingsCopy::Second, word)
                : Setting(img, SettingsCopy::Second, byte);
}

std::string SettingListText::ItemText(uint16_t value) const {
  return value < items.size() ? items[value] : std::to_string(value);
}

const std::vector<SettingListText>& ChangeableSettingLists() {
  static const std::vector<SettingListText> lists = {
      ByteList("OSD Language", kOsdLanguages, SettingByte::OsdLanguage),
      ByteList("Audio 1st Language", kAudioLanguages, SettingByte::AudioLanguage1),
      ByteList("Audio 2st Language", kAudioLanguages, SettingByte::AudioLanguage2),
      ByteList("Audio 3st Language", kAudioLanguages, SettingByte::AudioLanguage3),
      ByteList("Audio 4st Language", kAudioLanguages, SettingByte::AudioLanguage4),
      ByteList("OSD Color", {"Night", "Ocean", "Wine", "Grass"}, SettingByte::OsdColour),
      ByteList("LNB Power", kOffOn, SettingByte::LnbPower),
      ByteList("Screen Format", {"4:3", "16:9"}, SettingByte::ScreenFormat),
      ByteList("Video Output", {"CVBS", "RGB"}, SettingByte::VideoOutput),
      ByteList("TV Type", {"PAL", "NTSC", "PAL&NTSC"}, SettingByte::TvType),
      ByteList("Service Type", {"TV", "Radio"}, SettingByte::ServiceType),
      WordList("Parent Lock", kOffOn, SettingWord::ParentalLock),
      WordList("Install Lock", kOffOn, SettingWord::InstallLock),
  };
  return lists;
}

}  // namespace vantor
