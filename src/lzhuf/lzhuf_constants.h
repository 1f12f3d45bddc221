#pragma once

// The fixed parameters of the LZHUF stream. The receiver decodes with the
// same values, so none of them can change.
namespace vantor::lzhuf {

inline constexpr int N = 4096;                      // ring buffer (window) size
inline constexpr int F = 60;                        // look-ahead size and longest match
inline constexpr int THRESHOLD = 2;                 // matches this short go out as literals
inline constexpr int NIL = N;                       // no node in the search trees
inline constexpr int N_CHAR = 256 - THRESHOLD + F;  // 256 literals, match lengths 3..60
inline constexpr int T = 2 * N_CHAR - 1;            // nodes of the Huffman tree
inline constexpr int R = T - 1;                     // the root node
inline constexpr unsigned MAX_FREQ = 0x8000;        // root frequency that halves the counts

// The window plus a mirror of its first F - 1 bytes, so that a string of F
// bytes starting anywhere in the window is contiguous.
inline constexpr int kRingSize = N + F - 1;
// Where the first byte of the data goes; everything before it starts as spaces.
inline constexpr int kRingStart = N - F;

}  // namespace vantor::lzhuf
