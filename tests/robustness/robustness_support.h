#pragma once
// Helpers of the robustness tests: the lines of a written exchange or settings file,
// checked for stray line breaks.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace robustness {

// The lines of a written exchange or settings file, after the UTF-8 mark when there
// is one. Every line must end in CR LF and hold no other line break: a lone CR or LF
// would be read as a line of its own.
inline std::vector<std::string> WrittenLines(const std::string& bytes) {
  std::string_view text = bytes;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find("\r\n", start);
    if (end == std::string_view::npos) {
      ADD_FAILURE() << "the file does not end in CR LF";
      break;
    }
    const std::string_view line = text.substr(start, end - start);
    EXPECT_EQ(line.find_first_of("\r\n"), std::string_view::npos)
        << "a line break inside a line: " << line;
    lines.emplace_back(line);
    start = end + 2;
  }
  return lines;
}

}  // namespace robustness
