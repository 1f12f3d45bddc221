#pragma once

#include <array>
#include <cstdint>

#include "lzhuf/lzhuf_constants.h"

namespace vantor::lzhuf {

// The adaptive Huffman model shared by encoder and decoder. Nodes are kept
// in order of non-decreasing frequency with the root last; encoder and
// decoder must evolve it identically, symbol by symbol.
struct HuffmanModel {
  // freq[T] is a 0xFFFF sentinel that stops the upward search of an update.
  std::array<uint16_t, T + 1> freq;
  // First child of an internal node (the second is the next index), or
  // T + symbol for a leaf.
  std::array<uint16_t, T> child;
  // parent[n] for nodes; parent[T + s] is the node holding symbol s's leaf.
  std::array<uint16_t, T + N_CHAR> parent;
};

// The starting tree: every symbol with frequency 1.
void StartModel(HuffmanModel& m);

// Counts symbol s and restores the frequency order by swapping subtrees;
// halves all counts first when the root has reached MAX_FREQ.
void UpdateModel(HuffmanModel& m, int s);

// Halves the leaf counts and rebuilds the internal nodes and parent links.
void ReconstructModel(HuffmanModel& m);

}  // namespace vantor::lzhuf
