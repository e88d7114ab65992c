#pragma once
// Helpers of the exchange tests: a fresh temporary folder, raw file bytes, lines read
// as a host file, and the command buffer as a list.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "common/number_format.h"
#include "common/text_codec.h"
#include "exchange/jg_data.h"

namespace exchange_test {

// A folder of its own for one test, removed with everything in it afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() /
            ("r803-exchange-" + std::to_string(seed()) + "-" + std::to_string(seed()));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path Path(const std::string& name) const { return path_ / name; }
  // The path as the exchange object takes it.
  std::u16string File(const std::string& name) const {
    const std::u8string utf8 = Path(name).u8string();
    return Utf8ToUtf16(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()));
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

 private:
  std::filesystem::path path_;
};

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::string Utf8(std::u16string_view text) { return Utf16ToUtf8(text); }

// The text as UTF-16 with its byte-order mark.
inline std::string Utf16Bytes(std::u16string_view text, bool little_endian) {
  std::string bytes = little_endian ? "\xFF\xFE" : "\xFE\xFF";
  for (const char16_t c : text) {
    const char low = static_cast<char>(c & 0xFF);
    const char high = static_cast<char>(c >> 8);
    bytes += little_endian ? low : high;
    bytes += little_endian ? high : low;
  }
  return bytes;
}

// Reads the lines as a host file in memory (UTF-16, which holds any text). Like
// any read it adds to what the object already holds.
inline void ReadLines(TJGdata& d, const std::vector<std::u16string>& lines) {
  std::u16string text;
  for (const std::u16string& line : lines) text += line + u"\r\n";
  ASSERT_TRUE(d.OpenTempBytes(Utf16Bytes(text, true)));
}

inline void ReadLines(TJGdata& d, std::initializer_list<std::u16string_view> lines) {
  ReadLines(d, std::vector<std::u16string>(lines.begin(), lines.end()));
}

// The lines in the command buffer, in order.
inline std::vector<std::u16string> Output(const TJGdata& d) {
  return std::vector<std::u16string>(d.t_Mem.begin(), d.t_Mem.begin() + d.t_MemN);
}

inline std::vector<std::u16string> Lines(std::initializer_list<std::u16string_view> lines) {
  return std::vector<std::u16string>(lines.begin(), lines.end());
}

// Sets a number format for one test and restores the default afterwards.
class ScopedNumberFormat {
 public:
  explicit ScopedNumberFormat(const NumberFormat& format) : saved_(CurrentNumberFormat()) {
    SetNumberFormat(format);
  }
  ~ScopedNumberFormat() { SetNumberFormat(saved_); }
  ScopedNumberFormat(const ScopedNumberFormat&) = delete;
  ScopedNumberFormat& operator=(const ScopedNumberFormat&) = delete;

 private:
  NumberFormat saved_;
};

}  // namespace exchange_test
