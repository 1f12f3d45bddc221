#include "session/exchange/satellite_names.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

#include "image/name_text.h"

namespace vantor {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
  return AsciiLower(c) >= 'a' && AsciiLower(c) <= 'z';
}

// The first orbital position a name gives, in degrees east (west below 0):
// digits, perhaps a decimal part, a degree sign or spaces, then E or W that
// no letter follows.
std::optional<double> OrbitalPosition(std::string_view name) {
  for (size_t i = 0; i < name.size(); ++i) {
    if (!IsDigit(name[i]) || (i > 0 && (IsDigit(name[i - 1]) || name[i - 1] == '.'))) continue;
    size_t end = i;
    double degrees = 0;
    while (end < name.size() && IsDigit(name[end])) degrees = degrees * 10 + (name[end++] - '0');
    if (end + 1 < name.size() && name[end] == '.' && IsDigit(name[end + 1])) {
      double scale = 0.1;
      for (++end; end < name.size() && IsDigit(name[end]); ++end, scale /= 10)
        degrees += (name[end] - '0') * scale;
    }
    // A degree sign (UTF-8 or Latin-1) or spaces may stand before the side.
    while (end < name.size() && (name[end] == ' ' || name[end] == '\xC2' || name[end] == '\xB0'))
      ++end;
    if (end >= name.size()) continue;
    const char side = AsciiLower(name[end]);
    if ((side != 'e' && side != 'w') || (end + 1 < name.size() && IsLetter(name[end + 1])))
      continue;
    return side == 'e' ? degrees : -degrees;
  }
  return std::nullopt;
}

std::string Letters(std::string_view name) {
  std::string letters;
  for (char c : name)
    if (IsLetter(c)) letters += AsciiLower(c);
  return letters;
}

std::string FoldedName(std::string_view name) {
  std::string key(name);
  std::transform(key.begin(), key.end(), key.begin(), AsciiLower);
  return key;
}

}  // namespace

std::vector<size_t> OrderByName(const std::vector<std::string>& names) {
  std::vector<std::string> keys;
  keys.reserve(names.size());
  for (const std::string& n : names) keys.push_back(FoldedName(n));
  std::vector<size_t> order(names.size());
  std::iota(order.begin(), order.end(), size_t(0));
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return keys[a] < keys[b]; });
  return order;
}

size_t BestNameMatch(std::string_view wanted, const std::vector<std::string>& names) {
  const std::optional<double> position = OrbitalPosition(wanted);
  const std::string letters = Letters(wanted);
  size_t best = 0;
  int bestScore = 0;
  for (size_t i = 0; i < names.size(); ++i) {
    int score = 0;
    if (const std::optional<double> p = OrbitalPosition(names[i]); position && p) {
      const double apart = std::abs(*p - *position);
      // Within a degree: 2000 at the same position, down to 1000 a degree away.
      if (apart <= 1.0) score += 2000 - int(std::lround(apart * 1000));
    }
    const std::string other = Letters(names[i]);
    const auto [mine, theirs] =
        std::mismatch(letters.begin(), letters.end(), other.begin(), other.end());
    score += int(mine - letters.begin());
    if (score > bestScore) {
      best = i;
      bestScore = score;
    }
  }
  return best;
}

}  // namespace vantor
