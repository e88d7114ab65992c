// Formatting helpers of the command lines.

#include "exchange/command_text.h"

#include "common/number_text.h"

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
  line += FloatToFileText(value);
}

std::u16string CommandWithNumbers(std::u16string_view keyword,
                                  std::initializer_list<double> values) {
  std::u16string line(keyword);
  line.reserve(keyword.size() + values.size() * 12);
  for (const double value : values) {
    if (line.empty()) {
      line = FloatToFileText(value);
    } else {
      AppendNumber(line, value);
    }
  }
  return line;
}
