// Formatting helpers of the command lines.

#include "exchange/command_text.h"

#include <algorithm>
#include <vector>

#include "common/number_text_append.h"

std::u16string WithoutControlCharacters(std::u16string_view text) {
  std::u16string kept;
  kept.reserve(text.size());
  for (const char16_t c : text) {
    if (c >= 0x20) kept += c;
  }
  return kept;
}

void AppendNumber(std::u16string& line, double value) {
  line += u' ';
  AppendFloatFileText(line, value);
}

// The line is put together in a buffer on the stack and copied once into a string of
// its exact length: one allocation per line, and no unused room kept in the buffer of
// commands.
std::u16string CommandWithNumbers(std::u16string_view keyword,
                                  std::initializer_list<double> values) {
  constexpr size_t kStackUnits = 512;
  const size_t capacity = keyword.size() + values.size() * (kFloatTextCapacity + 1);
  char16_t stack_buffer[kStackUnits];
  std::vector<char16_t> heap_buffer;
  char16_t* buffer = stack_buffer;
  if (capacity > kStackUnits) {
    heap_buffer.resize(capacity);
    buffer = heap_buffer.data();
  }
  char16_t* p = std::copy(keyword.begin(), keyword.end(), buffer);
  for (const double value : values) {
    if (p != buffer) *p++ = u' ';
    p += WriteFloatFileText(p, value);
  }
  return std::u16string(buffer, static_cast<size_t>(p - buffer));
}
