#pragma once
// Helpers of the robustness tests, for Linux and Windows alike: a fresh folder that
// stands in for the program's folder, byte-exact file access, the dialog on the
// headless backend with a valid settings file, and the command lines of a written
// exchange file.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/form1.h"
#include "ui/headless/headless_backend.h"

namespace robustness {

inline const std::string kExchange = "JWC_TEMP.TXT";
inline const std::string kSettings = "r417.dat";

// A folder of its own for one test, removed with everything in it afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() /
            ("r803-robust-" + std::to_string(seed()) + "-" + std::to_string(seed()));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path Path(const std::string& name) const { return path_ / name; }
  // Paths as the program takes them: UTF-16, the folder with its trailing separator.
  std::u16string Folder() const { return (path_ / "").u16string(); }
  std::u16string File(const std::string& name) const { return Path(name).u16string(); }

  void Write(const std::string& name, std::string_view bytes) const {
    std::ofstream out(Path(name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  std::optional<std::string> Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The names in the folder, sorted: a write must leave no temporary file behind.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::filesystem::path path_;
};

// The attribute and text-style part of a host file with the scale 1:100 everywhere;
// `body` follows it (attribute lines, indicated points, entities).
inline std::string HostPreamble() {
  return "hq\r\nhk 0\r\n"
         "hs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100\r\n"
         "hzs 420 297\r\n"
         "hcw 2.5 3 4 5 6 7 8 9 10 11\r\nhch 2.5 3 4 5 6 7 8 9 10 11\r\n"
         "hcd 0 0.5 0 0 0 0 0 0 0 0\r\nhcc 1 2 3 4 5 6 7 8 9 10\r\n";
}
inline const std::string kAttributes = "lg0\r\nly0\r\nlc1\r\nlt1\r\ncn5\r\n";
inline const std::string kPoints = "hp2 0 -500\r\nhp3 500 -500\r\n";
inline const std::string kLine = "0 0 1000 0\r\n";

// A complete host file: preamble, attributes, points 2 and 3, a line of 1000 units.
inline std::string GoodHostFile() { return HostPreamble() + kAttributes + kPoints + kLine; }

// A settings file that chooses text style 1, so OK goes through with the other
// defaults; window at (70, 90).
inline const std::string kValidSettings =
    "\xEF\xBB\xBF"
    "70\r\n90\r\n0\r\n0\r\n1\r\n3\r\n2\r\n1\r\n\r\n\r\n0.5\r\n2\r\n2\r\n3\r\n15\r\n2\r\n0\r\n"
    "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n100\r\n0\r\n0\r\n1000\r\n0\r\n";

// The dialog of one run on the headless backend, shown (the show event reads both
// files) with the given folder as the program's folder.
struct Dialog {
  explicit Dialog(const std::u16string& folder) {
    backend.SetApplicationTitle(kApplicationTitle);
    form = std::make_unique<TForm1>(backend, [folder] { return folder; });
    window = backend.LastForm();
    backend.Run(form->Window());
  }
  ui::headless::HeadlessBackend backend;
  std::unique_ptr<TForm1> form;
  ui::headless::HeadlessForm* window = nullptr;
};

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
