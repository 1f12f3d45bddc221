#pragma once

#include <cstddef>
#include <cstdio>
#include <string_view>

#include "lzhuf/lzhuf.h"

namespace vantor::lzhuf {

// Progress is reported every 1024 bytes, as a running count.
inline constexpr size_t kTraceStep = 1024;

inline void TraceCount(const LzhufTraceSink& sink, size_t count, char end) {
  char line[32];
  const int n = std::snprintf(line, sizeof line, "%12ld%c", long(count), end);
  sink(std::string_view(line, size_t(n)));
}

inline void TraceSummary(const LzhufTraceSink& sink, size_t input, size_t output) {
  char line[64];
  int n = std::snprintf(line, sizeof line, "input: %ld bytes\n", long(input));
  sink(std::string_view(line, size_t(n)));
  n = std::snprintf(line, sizeof line, "output: %ld bytes\n", long(output));
  sink(std::string_view(line, size_t(n)));
  // An empty input has no ratio; say 0 rather than divide by zero.
  const double ratio = input == 0 ? 0.0 : double(output) / double(input);
  n = std::snprintf(line, sizeof line, "output/input: %.3f\n", ratio);
  sink(std::string_view(line, size_t(n)));
}

}  // namespace vantor::lzhuf
