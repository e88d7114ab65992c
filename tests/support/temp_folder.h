#pragma once
// A fresh folder under the system's temporary folder for one test, removed with
// everything in it when the test ends, with byte-exact access to the files in it.
// Names are relative to the folder; the program's own functions take the UTF-16
// forms that File and Folder give.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace test_support {

class TempFolder {
 public:
  TempFolder() {
    // The random device alone may repeat itself on some runtimes: the clock and a
    // counter make the name new, and creation is retried until the folder is ours.
    static unsigned counter = 0;
    std::random_device random;
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    for (;;) {
      path_ = base / ("r803-test-" + std::to_string(random()) + "-" + std::to_string(stamp) + "-" +
                      std::to_string(++counter));
      std::error_code error;
      if (std::filesystem::create_directory(path_, error)) break;
      if (error) std::abort();  // no temporary folder to work in
    }
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path Path(const std::filesystem::path& name) const { return path_ / name; }

  // Paths as the program takes them: UTF-16, the folder with its trailing separator.
  std::u16string Folder() const { return (path_ / "").u16string(); }
  std::u16string File(const std::filesystem::path& name) const { return Path(name).u16string(); }

  void Write(const std::filesystem::path& name, std::string_view bytes) const {
    std::ofstream out(Path(name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  // The bytes of the file, or nothing when it cannot be opened.
  std::optional<std::string> Read(const std::filesystem::path& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  bool Exists(const std::filesystem::path& name) const {
    return std::filesystem::exists(Path(name));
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

}  // namespace test_support
