#include "lzhuf/huffman_model.h"

#include <algorithm>

namespace vantor::lzhuf {

namespace {

constexpr HuffmanModel MakeStartingModel() {
  HuffmanModel m{};
  for (int s = 0; s < N_CHAR; ++s) {
    m.freq[s] = 1;
    m.child[s] = uint16_t(s + T);
    m.parent[s + T] = uint16_t(s);
  }
  for (int i = 0, j = N_CHAR; j <= R; i += 2, ++j) {
    m.freq[j] = uint16_t(m.freq[i] + m.freq[i + 1]);
    m.child[j] = uint16_t(i);
    m.parent[i] = m.parent[i + 1] = uint16_t(j);
  }
  m.freq[T] = 0xFFFF;
  m.parent[R] = 0;
  return m;
}

// Every encode and decode starts from it: copied, not built each time.
constexpr HuffmanModel kStartingModel = MakeStartingModel();

}  // namespace

void StartModel(HuffmanModel& m) {
  m = kStartingModel;
}

void ReconstructModel(HuffmanModel& m) {
  // Gather the leaves at the front, in their present (sorted) order.
  int j = 0;
  for (int i = 0; i < T; ++i) {
    if (m.child[i] >= T) {
      m.freq[j] = uint16_t((m.freq[i] + 1) / 2);
      m.child[j] = m.child[i];
      ++j;
    }
  }
  // Join pairs from the front; each new node goes after every node of equal
  // frequency, which keeps the order the decoder rebuilds the same way.
  for (int i = 0, k = N_CHAR; k < T; i += 2, ++k) {
    const unsigned f = unsigned(m.freq[i]) + m.freq[i + 1];
    int at = k - 1;
    while (f < m.freq[at]) --at;
    ++at;
    std::copy_backward(m.freq.begin() + at, m.freq.begin() + k, m.freq.begin() + k + 1);
    std::copy_backward(m.child.begin() + at, m.child.begin() + k, m.child.begin() + k + 1);
    m.freq[at] = uint16_t(f);
    m.child[at] = uint16_t(i);
  }
  for (int i = 0; i < T; ++i) {
    const int k = m.child[i];
    if (k >= T) {
      m.parent[k] = uint16_t(i);
    } else {
      m.parent[k] = m.parent[k + 1] = uint16_t(i);
    }
  }
}

namespace {

// The last node from `from` on whose frequency is below k, given that
// freq[from] is. Frequencies never decrease along the nodes, so the answer
// is found by doubling steps and then halving them: a run of hundreds of
// equal counts, as in a young model, costs a few comparisons, not hundreds.
int LastBelow(const HuffmanModel& m, int from, unsigned k) {
  int below = from;  // freq[below] < k
  int step = 1;
  while (below + step <= T && k > m.freq[below + step]) {
    below += step;
    step *= 2;
  }
  // freq[below + step] >= k, or below + step lies beyond the sentinel.
  for (step /= 2; step > 0; step /= 2) {
    if (below + step <= T && k > m.freq[below + step]) below += step;
  }
  return below;
}

}  // namespace

void UpdateModel(HuffmanModel& m, int s) {
  if (m.freq[R] == MAX_FREQ) ReconstructModel(m);
  int c = m.parent[s + T];
  do {
    const unsigned k = unsigned(m.freq[c]) + 1;
    m.freq[c] = uint16_t(k);
    if (k > m.freq[c + 1]) {
      // Swap c with the last node still below the new count, so the order
      // holds again; the sentinel ends the search at the root.
      const int l = LastBelow(m, c + 1, k);
      m.freq[c] = m.freq[l];
      m.freq[l] = uint16_t(k);
      const int i = m.child[c];
      m.parent[i] = uint16_t(l);
      if (i < T) m.parent[i + 1] = uint16_t(l);
      const int j = m.child[l];
      m.child[l] = uint16_t(i);
      m.parent[j] = uint16_t(c);
      if (j < T) m.parent[j + 1] = uint16_t(c);
      m.child[c] = uint16_t(j);
      c = l;
    }
    c = m.parent[c];
  } while (c != 0);
}

}  // namespace vantor::lzhuf
