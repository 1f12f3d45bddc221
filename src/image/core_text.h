#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "image/composed_text.h"

namespace vantor {

struct CoreText;

// A value a core text is filled with, kept with its kind so that the window
// writes it its language's way (numbers grouped as the language groups
// them, names and paths kept in their own order inside a right-to-left
// sentence) while vantor-cli writes it exactly as English always has.
struct TextValue {
  enum class Kind : uint8_t {
    Count,    // how many, English without grouping: "3963"
    Grouped,  // how many, English grouped: "3,963" (sizes, the status counts)
    Number,   // a number that names or measures: a frequency, a PID, a channel
              // number ("11494"), `decimals` places after the point ("61.3")
    Name,     // data as the image stores them: a channel, satellite,
              // provider or favourite name (single-byte set)
    Path,     // a path or a file name (UTF-8)
    Plain,    // other text from outside, shown as it is: the system's error,
              // a version ("1.5") (UTF-8)
    Text,     // a core text of its own, translated in turn ("TV", a problem)
  };

  Kind kind = Kind::Plain;
  int64_t number = 0;         // Count, Grouped, Number
  int decimals = 0;           // Number: places after the point
  std::string text;           // Name, Path, Plain
  std::vector<CoreText> sub;  // Text: exactly one

  static TextValue Count(int64_t n);
  static TextValue Grouped(int64_t n);
  static TextValue Number(int64_t n);
  // `tenths` / 10 with one place after the point: Decimal(613) -> "61.3".
  static TextValue Decimal(int64_t tenths);
  static TextValue Name(std::string bytes);
  static TextValue Path(std::string utf8);
  static TextValue Plain(std::string utf8);
  static TextValue Text(CoreText text);

  bool operator==(const TextValue&) const;
};

// A text the core hands up to the window and to vantor-cli: a marked pattern
// ("File %1 Opened.  Size : %2") and the values of its placeholders, in
// order. The window translates the pattern and writes the values; the CLI
// prints `English()`. Nothing takes a text apart again.
struct CoreText {
  const CorePattern* pattern = nullptr;  // nullptr: no text
  std::vector<TextValue> values;

  CoreText() = default;
  CoreText(const CorePattern& p, std::vector<TextValue> v = {})
      : pattern(&p), values(std::move(v)) {}

  bool empty() const { return pattern == nullptr; }
  // The English text, composed as vantor-cli prints it.
  std::string English() const;

  bool operator==(const CoreText& o) const;
};

// Texts joined one a line ("%1\n%2"), for a message of several lines.
CoreText JoinedLines(std::vector<CoreText> lines);

// The English of each text, in order.
std::vector<std::string> EnglishLines(const std::vector<CoreText>& texts);

// `value` as English writes it.
std::string English(const TextValue& value);

}  // namespace vantor
