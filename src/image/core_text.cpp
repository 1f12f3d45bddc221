/*
 * Builds and writes the texts handed to the window and the CLI. Each TextValue factory sets a kind
 * and one payload; the derived factories start from Count or Name and overwrite the kind.
 * English(TextValue) writes a value by its kind, and CoreText::English writes each value that way
 * before filling the pattern with Composed. JoinedLines nests texts in two-line pairs.
 */
#include "image/core_text.h"

#include <utility>

#include "image/count_texts.h"

namespace vantor {

namespace {

// A line break between two texts, joined without translation: each line is
// a text of its own.
constexpr CorePattern kTwoLines{"CoreTexts", "%1\n%2"};

}  // namespace

TextValue TextValue::Count(int64_t n) {
  TextValue v;
  v.kind = Kind::Count;
  v.number = n;
  return v;
}

TextValue TextValue::Grouped(int64_t n) {
  // Starts from Count to set the number, then replaces the kind.
  TextValue v = Count(n);
  v.kind = Kind::Grouped;
  return v;
}

TextValue TextValue::Number(int64_t n) {
  TextValue v = Count(n);
  v.kind = Kind::Number;
  return v;
}

TextValue TextValue::Decimal(int64_t tenths) {
  TextValue v = Number(tenths);
  v.decimals = 1;
  return v;
}

TextValue TextValue::Name(std::string bytes) {
  TextValue v;
  v.kind = Kind::Name;
  v.text = std::move(bytes);
  return v;
}

TextValue TextValue::Path(std::string utf8) {
  TextValue v = Name(std::move(utf8));
  v.kind = Kind::Path;
  return v;
}

TextValue TextValue::Plain(std::string utf8) {
  TextValue v = Name(std::move(utf8));
  v.kind = Kind::Plain;
  return v;
}

TextValue TextValue::Text(CoreText text) {
  TextValue v;
  v.kind = Kind::Text;
  v.sub.push_back(std::move(text));
  return v;
}

bool TextValue::operator==(const TextValue& o) const {
  return kind == o.kind && number == o.number && decimals == o.decimals && text == o.text &&
         sub == o.sub;
}

bool CoreText::operator==(const CoreText& o) const {
  return pattern == o.pattern && values == o.values;
}

std::string English(const TextValue& value) {
  switch (value.kind) {
    case TextValue::Kind::Count:
      return std::to_string(value.number);
    case TextValue::Kind::Grouped: {
      // The magnitude is grouped and the sign put back: -12345 -> "-12,345".
      const std::string digits =
          GroupedNumber(uint64_t(value.number < 0 ? -value.number : value.number));
      return value.number < 0 ? "-" + digits : digits;
    }
    case TextValue::Kind::Number: {
      if (value.decimals == 0) return std::to_string(value.number);
      // The tenths are split by integer division: 613 -> "61" and 3, giving "61.3".
      std::string whole = std::to_string(value.number / 10);
      return whole + "." + std::to_string((value.number < 0 ? -value.number : value.number) % 10);
    }
    case TextValue::Kind::Text:
      // A Text value without its sub text writes nothing.
      return value.sub.empty() ? std::string() : value.sub.front().English();
    case TextValue::Kind::Name:
    case TextValue::Kind::Path:
    case TextValue::Kind::Plain:
      break;
  }
  // Name, Path and Plain are written as stored, with no conversion.
  return value.text;
}

std::string CoreText::English() const {
  if (pattern == nullptr) return {};
  std::vector<std::string> filled;
  filled.reserve(values.size());
  for (const TextValue& v : values) filled.push_back(vantor::English(v));
  return Composed(pattern->text, filled);
}

CoreText JoinedLines(std::vector<CoreText> lines) {
  if (lines.empty()) return {};
  // Nested left to right: A, B, C becomes kTwoLines(kTwoLines(A, B), C), whose English is
  // "A\nB\nC". A single line comes back unchanged, and no lines give an empty text.
  CoreText joined = std::move(lines.front());
  for (size_t i = 1; i < lines.size(); ++i)
    joined = CoreText(kTwoLines,
                      {TextValue::Text(std::move(joined)), TextValue::Text(std::move(lines[i]))});
  return joined;
}

std::vector<std::string> EnglishLines(const std::vector<CoreText>& texts) {
  std::vector<std::string> lines;
  lines.reserve(texts.size());
  for (const CoreText& t : texts) lines.push_back(t.English());
  return lines;
}

}  // namespace vantor
