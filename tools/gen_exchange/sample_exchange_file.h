#pragma once
// Large, realistic host exchange files for benchmarks and manual checks: the host's
// header lines, current attributes and indicated points, then a mix of every entity
// kind with attribute changes in between, Japanese texts, polylines and dimension
// blocks, as the host writes them when everything in a drawing is selected.

#include <cstdint>
#include <string>

enum class SampleEncoding { Utf8WithMark, ShiftJis };

struct SampleExchangeFile {
  std::string bytes;
  int64_t entities = 0;  // entity records a reader makes of it
  int64_t lines = 0;
};

// The same entity count and seed always give the same file.
SampleExchangeFile MakeSampleExchangeFile(int64_t entity_count, SampleEncoding encoding,
                                          uint32_t seed = 803);
