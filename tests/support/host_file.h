#pragma once
// Host files for tests, as the host writes them: ASCII lines ending in CR LF. The
// usual one has the scale 1:100 on every layer group, an A3 sheet, ten text styles
// (2 and 3 of different sizes), the host's current style number 5, the indicated
// points 2 and 3, and one line; the pieces are there for files that differ from it.

#include <string>
#include <string_view>
#include <vector>

namespace test_support {

// The lines, each ended by CR LF.
inline std::string CrLfLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

inline constexpr std::string_view kScales100 =
    "100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100";

// The head of the file: scales of the sixteen layer groups, sheet and text styles.
inline std::string HostPreamble(std::string_view scales = kScales100) {
  return "hq\r\nhk 0\r\nhs " + std::string(scales) +
         "\r\n"
         "hzs 420 297\r\n"
         "hcw 2.5 3 4 5 6 7 8 9 10 11\r\nhch 2.5 3 4 5 6 7 8 9 10 11\r\n"
         "hcd 0 0.5 0 0 0 0 0 0 0 0\r\nhcc 1 2 3 4 5 6 7 8 9 10\r\n";
}
// The host's current attributes: layer group 0, layer 0, colour 1, line type 1, style 5.
inline const std::string kHostAttributes = "lg0\r\nly0\r\nlc1\r\nlt1\r\ncn5\r\n";
// The indicated points 2 and 3.
inline const std::string kHostPoints = "hp2 0 -500\r\nhp3 500 -500\r\n";
// A line of 1000 units along the x axis.
inline const std::string kHostLine = "0 0 1000 0\r\n";

// The usual host file, with another entity line or other scales where given.
inline std::string HostFile(std::string_view line = "0 0 1000 0",
                            std::string_view scales = kScales100) {
  return HostPreamble(scales) + kHostAttributes + kHostPoints + std::string(line) + "\r\n";
}

}  // namespace test_support
