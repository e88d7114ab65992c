#pragma once
// Helpers of the dialog tests: a fresh folder standing in for the program's folder,
// byte-exact file access, and the dialog on the headless backend.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/form1.h"
#include "app/option_table.h"
#include "app/option_values.h"
#include "common/text_codec.h"
#include "ui/headless/headless_backend.h"

namespace app_test {

// A temporary folder, removed with everything in it when the test ends.
class TempFolder {
 public:
  TempFolder() {
    // A new name each time: the clock and a counter, retried until creation succeeds.
    static unsigned counter = 0;
    const auto base = std::filesystem::temp_directory_path();
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    for (;;) {
      path_ = base / ("r803-app-" + std::to_string(stamp) + "-" + std::to_string(++counter));
      std::error_code error;
      if (std::filesystem::create_directory(path_, error)) break;
      if (error) std::abort();
    }
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder as the form takes it: UTF-16, ending in the separator.
  std::u16string Folder() const {
    return path_.u16string() + static_cast<char16_t>(std::filesystem::path::preferred_separator);
  }
  std::filesystem::path File(const std::string& name) const { return path_ / name; }

  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(File(name), std::ios::binary);
    out << bytes;
  }
  std::optional<std::string> Read(const std::string& name) const {
    std::ifstream in(File(name), std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(File(name)); }

 private:
  std::filesystem::path path_;
};

inline const std::string kExchange = "JWC_TEMP.TXT";
inline const std::string kSettings = "r417.dat";

// A host file with the scale 1:100 everywhere, two distinct text styles, the host's
// current style number 5, the indicated points 2 and 3, and the line (0,0)-(x2,0).
inline std::string HostFile(const std::string& line = "0 0 1000 0",
                            const std::string& scales =
                                "100 100 100 100 100 100 100 100 "
                                "100 100 100 100 100 100 100 100") {
  return "hq\r\n"
         "hk 0\r\n"
         "hs " +
         scales +
         "\r\n"
         "hzs 420 297\r\n"
         "hcw 2.5 3 4 5 6 7 8 9 10 11\r\n"
         "hch 2.5 3 4 5 6 7 8 9 10 11\r\n"
         "hcd 0 0.5 0 0 0 0 0 0 0 0\r\n"
         "hcc 1 2 3 4 5 6 7 8 9 10\r\n"
         "lg0\r\n"
         "ly0\r\n"
         "lc1\r\n"
         "lt1\r\n"
         "cn5\r\n"
         "hp2 0 -500\r\n"
         "hp3 500 -500\r\n" +
         line + "\r\n";
}

// The dialog of one run, on the headless backend, with the given folder as the
// program's folder.
struct Dialog {
  explicit Dialog(const std::u16string& folder) {
    backend.SetApplicationTitle(kApplicationTitle);
    form = std::make_unique<TForm1>(backend, [folder] { return folder; });
    window = backend.LastForm();
  }
  // Shows the window as the message loop does: the show event reads both files.
  void Show() { backend.Run(form->Window()); }

  ui::headless::HeadlessBackend backend;
  std::unique_ptr<TForm1> form;
  ui::headless::HeadlessForm* window = nullptr;
};

// The value of the option that the control of this name shows.
inline OptionValue& ValueOf(OptionValues& values, std::u16string_view widget) {
  const auto options = AllOptions();
  for (std::size_t i = 0; i < options.size(); ++i) {
    if (options[i].widget == widget) return values[i];
  }
  std::abort();  // a test names a control the table does not have
}

// The options with some of them changed: (control name, value) pairs.
inline OptionValues OptionsWith(
    const std::vector<std::pair<std::u16string, OptionValue>>& changes) {
  OptionValues values;
  for (const auto& [widget, value] : changes) ValueOf(values, widget) = value;
  return values;
}

// The lines of a file as text, split at CR LF, after the UTF-8 byte-order mark.
inline std::vector<std::string> Utf8Lines(const std::string& bytes) {
  std::string text = bytes.starts_with("\xEF\xBB\xBF") ? bytes.substr(3) : bytes;
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", start)) {
    lines.push_back(text.substr(start, at - start));
    start = at + 2;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

}  // namespace app_test
