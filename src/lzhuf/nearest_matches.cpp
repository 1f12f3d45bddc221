#include "lzhuf/nearest_matches.h"

#include <algorithm>
#include <bit>

#include "lzhuf/common_length.h"
#include "lzhuf/lzhuf_constants.h"

namespace vantor::lzhuf {

namespace {

constexpr int32_t kNone = -1;
// Bounds the walk down one tree on contrived inputs; real data end their
// walks far earlier, so the lists stay exact in practice.
constexpr int kMostSteps = 1024;

unsigned HashOfThree(const uint8_t* p, int bits) {
  const uint32_t key = uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
  return (key * 2654435761u) >> (32 - bits);
}

// The window as the decoder starts it, then the source, then zeros, so
// that every string of F + 1 bytes can be read without a bounds check.
void LayOutText(std::span<const uint8_t> source, std::vector<uint8_t>& text) {
  text.assign(size_t(kRingStart), uint8_t(' '));
  text.insert(text.end(), source.begin(), source.end());
  text.resize(text.size() + F + 1, 0);
}

// Adds position v to the tree of its first three bytes and reports each
// string on the way whose common prefix with v's is longer than any before
// it. The tree is ordered by the F-byte strings and has the most recent
// position at its root and older ones below; so the first string on the
// path sharing a prefix of some length is the nearest with that prefix.
template <typename Report>
void Insert(MatchSearch& s, int32_t v, int hashBits, Report report) {
  const uint8_t* cur = &s.text[size_t(v)];
  int32_t& root = s.head[HashOfThree(cur, hashBits)];
  int32_t q = root;
  root = v;
  int32_t* smallerSlot = &s.smaller[size_t(v)];
  int32_t* largerSlot = &s.larger[size_t(v)];
  int smallerLength = 0, largerLength = 0;  // common prefix with each side's bound
  int longest = THRESHOLD;
  for (int step = 0; q != kNone && v - q <= N && step < kMostSteps; ++step) {
    const uint8_t* other = &s.text[size_t(q)];
    const int length = CommonLength(cur, other, std::min(smallerLength, largerLength));
    if (length > longest) {
      longest = length;
      report(length, v - q);
    }
    if (length == F) {
      // q's string is v's: v takes its place, q is never the nearest again.
      *smallerSlot = s.smaller[size_t(q)];
      *largerSlot = s.larger[size_t(q)];
      return;
    }
    if (other[length] < cur[length]) {
      *smallerSlot = q;
      smallerSlot = &s.larger[size_t(q)];
      q = *smallerSlot;
      smallerLength = length;
    } else {
      *largerSlot = q;
      largerSlot = &s.smaller[size_t(q)];
      q = *largerSlot;
      largerLength = length;
    }
  }
  // The rest of the path is too old for the window (or too far to follow).
  *smallerSlot = *largerSlot = kNone;
}

}  // namespace

void FindNearestMatches(std::span<const uint8_t> source, MatchSearch& search,
                        NearestMatches& matches) {
  LayOutText(source, search.text);
  const auto positions = int32_t(kRingStart + source.size());
  // A table about as large as the text, from 2^12 up to 2^16 heads.
  const int hashBits = std::clamp(int(std::bit_width(uint32_t(positions))), 12, 16);
  search.head.assign(size_t(1) << hashBits, kNone);
  search.smaller.resize(size_t(positions));
  search.larger.resize(size_t(positions));

  matches.first.resize(source.size() + 1);
  matches.length.clear();
  matches.distance.clear();
  // The starting spaces are only ever matched, never coded. All but the
  // last F - 1 of them start the same F spaces, and each would only take
  // the place of the one before it: the last of those stands for all.
  for (int32_t v = kRingStart - F; v < kRingStart; ++v)
    Insert(search, v, hashBits, [](int, int) {});
  for (size_t i = 0; i < source.size(); ++i) {
    matches.first[i] = uint32_t(matches.length.size());
    const int room = int(std::min<size_t>(F, source.size() - i));
    int reported = THRESHOLD;
    Insert(search, int32_t(kRingStart + i), hashBits, [&](int length, int distance) {
      length = std::min(length, room);
      if (length <= reported) return;
      reported = length;
      matches.length.push_back(uint8_t(length));
      matches.distance.push_back(uint16_t(distance));
    });
  }
  matches.first[source.size()] = uint32_t(matches.length.size());
}

}  // namespace vantor::lzhuf
