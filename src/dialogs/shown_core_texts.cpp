/*
 * Turns texts made by the core into the window's language. A structured CoreText already holds its
 * pattern and typed values: each value is written in the window's way and the translated pattern
 * is filled with them. A plain composed string is first split against a pattern table built once.
 * Values marked as nested texts are split again, and the rest are decoded as Latin-1 or UTF-8,
 * depending on the caller. Filled does every %n replacement in a single pass.
 */
#include "dialogs/shown_core_texts.h"

#include <QCoreApplication>

#include "platform/shown_numbers.h"
#include "receiver/core_text_patterns.h"

namespace vantor {

namespace {

QString Translated(const char* scope, const std::string& text) {
  return QCoreApplication::translate(scope, text.c_str());
}

QString Translated(const char* scope, const char* text) {
  return QCoreApplication::translate(scope, text);
}

using Decoded = QString (*)(std::string_view);

QString Latin1(std::string_view text) {
  return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The core's composed texts, taken apart by one table made at the first
// use.
const PatternTable& CoreTextTable() {
  // A function-local static, built on the first call only.
  static const PatternTable table(CoreTextPatterns());
  return table;
}

// `pattern` with each %n replaced by values[n-1], in one pass, so that a
// value holding "%2" stays as it is.
QString Filled(const QString& pattern, const QStringList& values) {
  QString text;
  // Room for the pattern plus a guess of 16 characters per value.
  text.reserve(pattern.size() + 16 * values.size());
  for (qsizetype at = 0; at < pattern.size(); ++at) {
    // Only a single digit after '%' counts: with values {"3","7"}, "%2 of %1" gives "7 of 3".
    // "%0", "%9" with two values, and a final '%' are copied as they are.
    const int n =
        at + 1 < pattern.size() && pattern[at] == u'%' ? pattern[at + 1].digitValue() : -1;
    if (n >= 1 && n <= values.size()) {
      text += values[n - 1];
      // Skips the digit just consumed.
      ++at;
    } else {
      text += pattern[at];
    }
  }
  return text;
}

QString ShownComposed(std::string_view text, Decoded decoded) {
  const std::optional<SplitText> split = CoreTextTable().Split(text);
  // Text that matches no known pattern is shown whole, only decoded.
  if (!split) return decoded(text);
  QStringList values;
  for (size_t i = 0; i < split->values.size(); ++i)
    values << (split->pattern->coreValues & (1u << i) ? ShownComposed(split->values[i], decoded)
                                                      : decoded(split->values[i]));
  return Filled(Translated(split->pattern->scope, split->pattern->text), values);
}

QString ShownValue(const TextValue& v) {
  // Every kind but a nested text is wrapped by Isolated. A nested text shows its first sub text,
  // or nothing when there is none.
  switch (v.kind) {
    case TextValue::Kind::Count:
    case TextValue::Kind::Grouped:
      return Isolated(ShownCount(v.number));
    case TextValue::Kind::Number:
      return Isolated(ShownNumber(v.number, v.decimals));
    case TextValue::Kind::Name:
      return Isolated(Latin1(v.text));
    case TextValue::Kind::Path:
    case TextValue::Kind::Plain:
      return Isolated(Utf8(v.text));
    case TextValue::Kind::Text:
      return v.sub.empty() ? QString() : ShownText(v.sub.front());
  }
  return {};
}

}  // namespace

QString ShownText(const CoreText& text) {
  // An empty text gives an empty string without reading its pattern.
  if (text.empty()) return {};
  QStringList values;
  values.reserve(qsizetype(text.values.size()));
  for (const TextValue& v : text.values) values << ShownValue(v);
  return Filled(Translated(text.pattern->scope, text.pattern->text), values);
}

QStringList ShownTexts(const std::vector<CoreText>& texts) {
  QStringList shown;
  shown.reserve(qsizetype(texts.size()));
  for (const CoreText& t : texts) shown << ShownText(t);
  return shown;
}

QString ShownFieldText(const std::string& text) {
  return Translated("FieldTexts", text);
}

QStringList ShownFieldItems(const std::vector<std::string>& items) {
  QStringList shown;
  for (const std::string& item : items) shown << ShownFieldText(item);
  return shown;
}

QString ShownSettingText(const std::string& text) {
  return Translated("SettingsTexts", text);
}

QString ShownCoreLine(const std::string& line) {
  // Core lines carry names as the image stores them, hence Latin-1.
  return ShownComposed(line, Latin1);
}

QString ShownCoreMessage(const std::string& message) {
  QStringList lines;
  std::string_view rest = message;
  // Each line between '\n' marks is matched on its own, and the last piece is taken when find
  // gives npos: "a\nb" gives "a" and "b". A trailing newline gives an empty last line, so it
  // survives the join.
  for (size_t end = rest.find('\n');; end = rest.find('\n')) {
    lines << ShownComposed(rest.substr(0, end), Utf8);
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return lines.join(u'\n');
}

}  // namespace vantor
