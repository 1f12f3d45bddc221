/*
 * Describes the drop-down lists of the settings page. Each entry ties a control name and a label
 * to its item texts and to one byte or one word setting; the stored number is the index of the
 * item shown. Value reads that number from the second settings copy, and ItemText turns it into
 * the item's text. SettingLists holds every list in page order and is built once;
 * ChangeableSettingLists filters it down to the lists marked changeable.
 */
#include "session/settings_texts.h"

namespace vantor {

namespace {

// The item order is the stored order: a stored 0 shows the first item, "English".
const std::vector<std::string> kOsdLanguages = {
    "English",     "Germam",  "Italian",    "Spanish",    "French",  "Turkish",
    "Arabic",      "Persian", "Greek",      "Portuguses", "Russian", "Indonesian",
    "Chinese(GB)", "Thai",    "Vietnamese", "Polish"};
const std::vector<std::string> kAudioLanguages = {
    "English",   "Finnish", "French",     "Germam",      "Greek",   "Hungarian", "Italian",
    "Norwegian", "Polish",  "Portuguses", "Romanian",    "Russian", "Slovenian", "Spanish",
    "Swedish",   "Turkish", "Arabic",     "Chinese(GB)", "Czech",   "Danish",    "Dutch"};
// Shared by the lists whose stored 0 means off and 1 means on.
const std::vector<std::string> kOffOn = {"OFF", "ON"};

// Builds a byte list. isWord is false, so Value reads `field` and never looks at the word member
// filled in here.
SettingListText ByteList(const char* control, const char* label, std::vector<std::string> items,
                         SettingByte field, bool changeable = true) {
  return {control, label, std::move(items), false, field, SettingWord::DateStamp, changeable};
}
// Builds a word list. isWord is true, so Value reads only `field` of the two setting members.
SettingListText WordList(const char* control, const char* label, std::vector<std::string> items,
                         SettingWord field, bool changeable = true) {
  return {control, label, std::move(items), true, SettingByte::ServiceType, field, changeable};
}

}  // namespace

uint16_t SettingListText::Value(const ImageBuffer& img) const {
  // A word list can keep its value in part of the word, and the shift moves that part down.
  // Example: for ComboBox11, with shift 15, a word of 0x8003 gives 1, shown as "TV". Byte lists
  // read the whole byte.
  return isWord ? uint16_t(Setting(img, SettingsCopy::Second, word) >> shift)
                : Setting(img, SettingsCopy::Second, byte);
}

std::string SettingListText::ItemText(uint16_t value) const {
  // A stored number with no item, such as 5 in a two-item list, shows as the text "5".
  return value < items.size() ? items[value] : std::to_string(value);
}

const std::vector<SettingListText>& SettingLists() {
  // Built once, on the first call. The order here is the order of the page.
  static const std::vector<SettingListText> lists = {
      ByteList("ComboBox1", "OSD Language", kOsdLanguages, SettingByte::OsdLanguage),
      ByteList("ComboBox2", "Audio 1st Language", kAudioLanguages, SettingByte::AudioLanguage1),
      ByteList("ComboBox3", "Audio 2st Language", kAudioLanguages, SettingByte::AudioLanguage2),
      ByteList("ComboBox4", "Audio 3st Language", kAudioLanguages, SettingByte::AudioLanguage3),
      ByteList("ComboBox5", "Audio 4st Language", kAudioLanguages, SettingByte::AudioLanguage4),
      ByteList("ComboBox6", "OSD Color", {"Night", "Ocean", "Wine", "Grass"},
               SettingByte::OsdColour),
      ByteList("ComboBox7", "LNB Power", kOffOn, SettingByte::LnbPower),
      ByteList("ComboBox8", "Screen Format", {"4:3", "16:9"}, SettingByte::ScreenFormat),
      ByteList("ComboBox9", "Video Output", {"CVBS", "RGB"}, SettingByte::VideoOutput),
      ByteList("ComboBox10", "TV Type", {"PAL", "NTSC", "PAL&NTSC"}, SettingByte::TvType),
      {"ComboBox11",
       "Start On Channel",
       {"Radio", "TV"},
       true,
       SettingByte::ServiceType,
       SettingWord::StartOnChannel,
       false,
       15},
      ByteList("ComboBox12", "UHF Standard", {"NTSC M", "PAL G", "PAL I", "PAL K"},
               SettingByte::UhfStandard, false),
      ByteList("ComboBox13", "Service Type", {"TV", "Radio"}, SettingByte::ServiceType),
      WordList("ComboBox14", "Stand By", {"YES", "NO"}, SettingWord::StandBy, false),
      WordList("ComboBox15", "Parent Lock", kOffOn, SettingWord::ParentalLock),
      WordList("ComboBox16", "Install Lock", kOffOn, SettingWord::InstallLock),
  };
  return lists;
}

const std::vector<SettingListText>& ChangeableSettingLists() {
  static const std::vector<SettingListText> changeable = [] {
    std::vector<SettingListText> lists;
    // Keeps page order and drops the three lists built with changeable false (ComboBox11,
    // ComboBox12 and ComboBox14), leaving 13 of the 16.
    for (const SettingListText& l : SettingLists())
      if (l.changeable) lists.push_back(l);
    return lists;
  }();
  return changeable;
}

}  // namespace vantor
