/*
 * Describes each drop-down list of the settings page: its control, its label, its item texts and
 * the settings field whose value is the chosen item's index. QT_TRANSLATE_NOOP only marks each
 * text for translation under its context and yields the source text, so the tables hold
 * untranslated strings. SettingLists builds the table on first use, and ChangeableSettingLists
 * filters that table once. SettingListText::Value reads a field from the second copy, and ItemText
 * turns that value into the text the list shows.
 */
#include "session/edits/settings_texts.h"

#include "image/text_marker.h"

namespace vantor {

namespace {

// An item's position is its stored value: index 0 is "English", so an OSD language byte of 2 shows
// "Italian".
const std::vector<std::string> kOsdLanguages = {QT_TRANSLATE_NOOP("SettingsTexts", "English"),
                                                QT_TRANSLATE_NOOP("SettingsTexts", "Germam"),
                                                QT_TRANSLATE_NOOP("SettingsTexts", "Italian"),
                                                QT_TRANSLATE_NOOP("SettingsTexts", "Spanish"),
                                                QT_TRANSLATE_NOOP("SettingsTexts", "French"),
                                                QT_TRANSLATE_NOOP("SettingsTexts", "Turkish"),
                                                QT_TRANSLATE_NOOP("SettingsTexts", "Arabic"),
                                                QT_TRANSLATE_NOOP("SettingsTexts", "Persian"),
                                                QT_TRANSLATE_NOOP("SettingsTexts", "Greek"),
                                                QT_TRANSLATE_NOOP("SettingsTexts", "Portuguses"),
                                                QT_TRANSLATE_NOOP("SettingsTexts", "Russian"),
                                                QT_TRANSLATE_NOOP("SettingsTexts", "Indonesian"),
                                                QT_TRANSLATE_NOOP("SettingsTexts", "Chinese(GB)"),
                                                QT_TRANSLATE_NOOP("SettingsTexts", "Thai"),
                                                QT_TRANSLATE_NOOP("SettingsTexts", "Vietnamese"),
                                                QT_TRANSLATE_NOOP("SettingsTexts", "Polish")};
// The audio order differs from the OSD order, so one language has a different index in each:
// French is 4 in the OSD list but 2 here.
const std::vector<std::string> kAudioLanguages = {QT_TRANSLATE_NOOP("SettingsTexts", "English"),
                                                  QT_TRANSLATE_NOOP("SettingsTexts", "Finnish"),
                                                  QT_TRANSLATE_NOOP("SettingsTexts", "French"),
                                                  QT_TRANSLATE_NOOP("SettingsTexts", "Germam"),
                                                  QT_TRANSLATE_NOOP("SettingsTexts", "Greek"),
                                                  QT_TRANSLATE_NOOP("SettingsTexts", "Hungarian"),
                                                  QT_TRANSLATE_NOOP("SettingsTexts", "Italian"),
                                                  QT_TRANSLATE_NOOP("SettingsTexts", "Norwegian"),
                                                  QT_TRANSLATE_NOOP("SettingsTexts", "Polish"),
                                                  QT_TRANSLATE_NOOP("SettingsTexts", "Portuguses"),
                                                  QT_TRANSLATE_NOOP("SettingsTexts", "Romanian"),
                                                  QT_TRANSLATE_NOOP("SettingsTexts", "Russian"),
                                                  QT_TRANSLATE_NOOP("SettingsTexts", "Slovenian"),
                                                  QT_TRANSLATE_NOOP("SettingsTexts", "Spanish"),
                                                  QT_TRANSLATE_NOOP("SettingsTexts", "Swedish"),
                                                  QT_TRANSLATE_NOOP("SettingsTexts", "Turkish"),
                                                  QT_TRANSLATE_NOOP("SettingsTexts", "Arabic"),
                                                  QT_TRANSLATE_NOOP("SettingsTexts", "Chinese(GB)"),
                                                  QT_TRANSLATE_NOOP("SettingsTexts", "Czech"),
                                                  QT_TRANSLATE_NOOP("SettingsTexts", "Danish"),
                                                  QT_TRANSLATE_NOOP("SettingsTexts", "Dutch")};
// Index 0 is OFF and 1 is ON; LNB Power and both locks share this list.
const std::vector<std::string> kOffOn = {QT_TRANSLATE_NOOP("SettingsTexts", "OFF"),
                                         QT_TRANSLATE_NOOP("SettingsTexts", "ON")};

// A list on a byte field: with isWord false, Value reads `byte`, and shift stays 0.
SettingListText ByteList(const char* control, const char* label, std::vector<std::string> items,
                         SettingByte field, bool changeable = true) {
  return {control, label, std::move(items), false, field, SettingWord::DateStamp, changeable};
}
// A list on a word field: with isWord true, Value reads `word` shifted by `shift`, which stays 0
// here.
SettingListText WordList(const char* control, const char* label, std::vector<std::string> items,
                         SettingWord field, bool changeable = true) {
  return {control, label, std::move(items), true, SettingByte::ServiceType, field, changeable};
}

}  // namespace

// For a word, the shift drops the low bits: with shift 15 a word of 0x8003 gives 1, the "TV" item
// of Start On Channel. A byte is widened unchanged.
uint16_t SettingListText::Value(const ImageBuffer& img) const {
  return isWord ? uint16_t(Setting(img, SettingsCopy::Second, word) >> shift)
                : Setting(img, SettingsCopy::Second, byte);
}

// A value past the items, such as 5 on the two-item Screen Format list, shows as "5" instead of
// indexing past the vector.
std::string SettingListText::ItemText(uint16_t value) const {
  return value < items.size() ? items[value] : std::to_string(value);
}

const std::vector<SettingListText>& SettingLists() {
  // A function-local static, so the table is built once on first call and the returned reference
  // stays valid. Start On Channel is spelled out in braces to give it shift 15 and changeable
  // false.
  static const std::vector<SettingListText> lists = {
      ByteList("ComboBox1", QT_TRANSLATE_NOOP("SettingsTexts", "OSD Language"), kOsdLanguages,
               SettingByte::OsdLanguage),
      ByteList("ComboBox2", QT_TRANSLATE_NOOP("SettingsTexts", "Audio 1st Language"),
               kAudioLanguages, SettingByte::AudioLanguage1),
      ByteList("ComboBox3", QT_TRANSLATE_NOOP("SettingsTexts", "Audio 2st Language"),
               kAudioLanguages, SettingByte::AudioLanguage2),
      ByteList("ComboBox4", QT_TRANSLATE_NOOP("SettingsTexts", "Audio 3st Language"),
               kAudioLanguages, SettingByte::AudioLanguage3),
      ByteList("ComboBox5", QT_TRANSLATE_NOOP("SettingsTexts", "Audio 4st Language"),
               kAudioLanguages, SettingByte::AudioLanguage4),
      ByteList(
          "ComboBox6", QT_TRANSLATE_NOOP("SettingsTexts", "OSD Color"),
          {QT_TRANSLATE_NOOP("SettingsTexts", "Night"), QT_TRANSLATE_NOOP("SettingsTexts", "Ocean"),
           QT_TRANSLATE_NOOP("SettingsTexts", "Wine"), QT_TRANSLATE_NOOP("SettingsTexts", "Grass")},
          SettingByte::OsdColour),
      ByteList("ComboBox7", QT_TRANSLATE_NOOP("SettingsTexts", "LNB Power"), kOffOn,
               SettingByte::LnbPower),
      ByteList(
          "ComboBox8", QT_TRANSLATE_NOOP("SettingsTexts", "Screen Format"),
          {QT_TRANSLATE_NOOP("SettingsTexts", "4:3"), QT_TRANSLATE_NOOP("SettingsTexts", "16:9")},
          SettingByte::ScreenFormat),
      ByteList(
          "ComboBox9", QT_TRANSLATE_NOOP("SettingsTexts", "Video Output"),
          {QT_TRANSLATE_NOOP("SettingsTexts", "CVBS"), QT_TRANSLATE_NOOP("SettingsTexts", "RGB")},
          SettingByte::VideoOutput),
      ByteList(
          "ComboBox10", QT_TRANSLATE_NOOP("SettingsTexts", "TV Type"),
          {QT_TRANSLATE_NOOP("SettingsTexts", "PAL"), QT_TRANSLATE_NOOP("SettingsTexts", "NTSC"),
           QT_TRANSLATE_NOOP("SettingsTexts", "PAL&NTSC")},
          SettingByte::TvType),
      {"ComboBox11",
       QT_TRANSLATE_NOOP("SettingsTexts", "Start On Channel"),
       {QT_TRANSLATE_NOOP("SettingsTexts", "Radio"), QT_TRANSLATE_NOOP("SettingsTexts", "TV")},
       true,
       SettingByte::ServiceType,
       SettingWord::StartOnChannel,
       false,
       15},
      ByteList(
          "ComboBox12", QT_TRANSLATE_NOOP("SettingsTexts", "UHF Standard"),
          {QT_TRANSLATE_NOOP("SettingsTexts", "NTSC M"),
           QT_TRANSLATE_NOOP("SettingsTexts", "PAL G"), QT_TRANSLATE_NOOP("SettingsTexts", "PAL I"),
           QT_TRANSLATE_NOOP("SettingsTexts", "PAL K")},
          SettingByte::UhfStandard, false),
      ByteList(
          "ComboBox13", QT_TRANSLATE_NOOP("SettingsTexts", "Service Type"),
          {QT_TRANSLATE_NOOP("SettingsTexts", "TV"), QT_TRANSLATE_NOOP("SettingsTexts", "Radio")},
          SettingByte::ServiceType),
      WordList(
          "ComboBox14", QT_TRANSLATE_NOOP("SettingsTexts", "Stand By"),
          {QT_TRANSLATE_NOOP("SettingsTexts", "YES"), QT_TRANSLATE_NOOP("SettingsTexts", "NO")},
          SettingWord::StandBy, false),
      WordList("ComboBox15", QT_TRANSLATE_NOOP("SettingsTexts", "Parent Lock"), kOffOn,
               SettingWord::ParentalLock),
      WordList("ComboBox16", QT_TRANSLATE_NOOP("SettingsTexts", "Install Lock"), kOffOn,
               SettingWord::InstallLock),
  };
  return lists;
}

const std::vector<SettingListText>& ChangeableSettingLists() {
  // Built once from SettingLists, skipping Start On Channel, UHF Standard and Stand By, the
  // entries with changeable false. That leaves 13 lists, and from Service Type on an index here is
  // not the same index in SettingLists.
  static const std::vector<SettingListText> changeable = [] {
    std::vector<SettingListText> lists;
    for (const SettingListText& l : SettingLists())
      if (l.changeable) lists.push_back(l);
    return lists;
  }();
  return changeable;
}

}  // namespace vantor
