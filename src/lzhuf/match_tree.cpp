/*
 * Keeps the encoder's match finder: InsertNode walks the tree of r's first byte by its F-byte
 * string, recording the longest match on the way, and DeleteNode unlinks a position before its
 * bytes are overwritten. Writes through an empty link land in the spare NIL entry of treeUp.
 */
#include "lzhuf/match_tree.h"

#include "lzhuf/common_length.h"

namespace vantor::lzhuf {

void InitTree(MatchTree& t) {
  // Roots only use their right link; treeUp of NIL lets DeleteNode skip positions never inserted.
  for (int i = N + 1; i <= N + 256; ++i) t.treeRight[i] = NIL;
  for (int i = 0; i < N; ++i) t.treeUp[i] = NIL;
}

void InsertNode(MatchTree& t, const std::array<uint8_t, kRingSize>& ring, int r) {
  const uint8_t* key = &ring[r];
  int p = N + 1 + key[0];
  int cmp = 1;
  t.treeRight[r] = t.treeLeft[r] = NIL;
  t.matchLength = 0;
  for (;;) {
    if (cmp >= 0) {
      if (t.treeRight[p] == NIL) {
        t.treeRight[p] = uint16_t(r);
        t.treeUp[r] = uint16_t(p);
        return;
      }
      p = t.treeRight[p];
    } else {
      if (t.treeLeft[p] == NIL) {
        t.treeLeft[p] = uint16_t(r);
        t.treeUp[r] = uint16_t(p);
        return;
      }
      p = t.treeLeft[p];
    }
    const uint8_t* other = &ring[p];
    // Byte 0 matches by the tree's choice, so comparing starts at 1.
    const int i = CommonLength(key, other, 1);
    cmp = i < F ? int(key[i]) - int(other[i]) : 0;
    if (i > THRESHOLD) {
      // Distance minus 1: r = 10, p = 4090 gives (10 - 4090) & 4095 = 16, so 15.
      const int position = ((r - p) & (N - 1)) - 1;
      if (i > t.matchLength) {
        t.matchPosition = position;
        t.matchLength = i;
        if (i >= F) break;
      } else if (i == t.matchLength && position < t.matchPosition) {
        t.matchPosition = position;
      }
    }
  }
  // r's string equals p's over all F bytes: r takes p's place, so the tree
  // keeps the nearer of the two.
  t.treeUp[r] = t.treeUp[p];
  t.treeLeft[r] = t.treeLeft[p];
  t.treeRight[r] = t.treeRight[p];
  t.treeUp[t.treeLeft[p]] = uint16_t(r);
  t.treeUp[t.treeRight[p]] = uint16_t(r);
  const int up = t.treeUp[p];
  // A root's only link is its right one, so a node just under a root always takes this branch.
  if (t.treeRight[up] == p) {
    t.treeRight[up] = uint16_t(r);
  } else {
    t.treeLeft[up] = uint16_t(r);
  }
  t.treeUp[p] = NIL;
}

void DeleteNode(MatchTree& t, int p) {
  if (t.treeUp[p] == NIL) return;
  int q;
  if (t.treeRight[p] == NIL) {
    q = t.treeLeft[p];
  } else if (t.treeLeft[p] == NIL) {
    q = t.treeRight[p];
  } else {
    // Two children: the largest node of the left subtree takes p's place.
    q = t.treeLeft[p];
    // When the left child has no right child, it takes p's place with its own left subtree.
    if (t.treeRight[q] != NIL) {
      do {
        q = t.treeRight[q];
      } while (t.treeRight[q] != NIL);
      t.treeRight[t.treeUp[q]] = t.treeLeft[q];
      t.treeUp[t.treeLeft[q]] = t.treeUp[q];
      t.treeLeft[q] = t.treeLeft[p];
      t.treeUp[t.treeLeft[p]] = uint16_t(q);
    }
    t.treeRight[q] = t.treeRight[p];
    t.treeUp[t.treeRight[p]] = uint16_t(q);
  }
  t.treeUp[q] = t.treeUp[p];
  const int up = t.treeUp[p];
  if (t.treeRight[up] == p) {
    t.treeRight[up] = uint16_t(q);
  } else {
    t.treeLeft[up] = uint16_t(q);
  }
  t.treeUp[p] = NIL;
}

}  // namespace vantor::lzhuf
