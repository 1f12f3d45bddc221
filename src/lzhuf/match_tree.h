#pragma once

#include <array>
#include <cstdint>

#include "lzhuf/lzhuf_constants.h"

namespace vantor::lzhuf {

// The encoder's match finder: one ordered binary search tree per first byte
// of a string; a node is a window position whose key is the F-byte string
// starting there. Each position is inserted once and removed once.
struct MatchTree {
  std::array<uint16_t, N + 1> treeLeft;
  // Entries N + 1 .. N + 256 are the roots, one per first byte.
  std::array<uint16_t, N + 257> treeRight;
  // NIL for a position that is in no tree.
  std::array<uint16_t, N + 1> treeUp;
  // Result of the last insertion.
  int matchLength = 0;
  int matchPosition = 0;
};

// Empties every tree.
void InitTree(MatchTree& t);

// Inserts position r and finds the longest match for its string among the
// positions in the tree (the nearer one on a tie); a position holding an
// identical F-byte string is replaced by r.
void InsertNode(MatchTree& t, const std::array<uint8_t, kRingSize>& ring, int r);

// Takes position p out of its tree; nothing happens when it is in none.
void DeleteNode(MatchTree& t, int p);

}  // namespace vantor::lzhuf
