#pragma once
// The command buffer's lines: an array of views, one per line, into large blocks of
// text that the buffer owns. A million lines cost a few dozen allocations instead of
// one heap string each (and as many frees at the end), and the writer reads the text
// in the order it was written.
//
// Seen from outside it is the array of lines it replaces: size() follows the block
// growth of the model (the entries beyond the lines stored read as empty, and are not
// stored), line i is a view that compares with text, and the array can be reserved,
// emptied and released. begin() to end() are the lines stored so far.

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

class CommandLines {
 public:
  using value_type = std::u16string_view;
  using const_iterator = std::vector<std::u16string_view>::const_iterator;

  CommandLines() = default;
  CommandLines(const CommandLines&) = delete;
  CommandLines& operator=(const CommandLines&) = delete;
  CommandLines(CommandLines&&) noexcept = default;
  CommandLines& operator=(CommandLines&&) noexcept = default;

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  size_t capacity() const { return lines_.capacity(); }
  // Room for this many lines; std::bad_alloc or std::length_error when it cannot be had.
  void reserve(size_t lines) { lines_.reserve(lines); }
  // Entries up to this many, the new ones empty.
  void resize(size_t lines) {
    size_ = lines;
    if (lines < lines_.size()) lines_.resize(lines);
  }
  std::u16string_view operator[](size_t i) const {
    return i < lines_.size() ? lines_[i] : std::u16string_view();
  }
  const_iterator begin() const { return lines_.begin(); }
  const_iterator end() const { return lines_.end(); }
  const std::u16string_view* data() const { return lines_.data(); }

  // Stores the text of line i (below size()), replacing what the entry showed.
  void Set(size_t i, std::u16string_view text);
  // Forgets every line but keeps the first block of text for the lines to come.
  void clear();
  void swap(CommandLines& other) noexcept;

 private:
  // Units of text of the first block; each further block is twice as large as the one
  // before, up to the last size, so a few lines take little room and a million lines
  // take a few large blocks (which the system can map with large pages). A longer line
  // gets a block of its own.
  static constexpr size_t kFirstBlockUnits = size_t{1} << 15;
  static constexpr size_t kLargestBlockUnits = size_t{1} << 24;

  // Blocks of 2 MB and more start on a 2 MB boundary, so that all of each can be
  // mapped with large pages (one page fault per 2 MB instead of 512).
  static constexpr size_t kLargePageBytes = size_t{1} << 21;
  struct BlockDeleter {
    bool aligned = false;
    void operator()(char16_t* block) const;
  };
  using Block = std::unique_ptr<char16_t[], BlockDeleter>;
  static Block NewBlock(size_t units);

  char16_t* Room(size_t units);

  // Makes room for one more stored line.
  void Grow();

  size_t size_ = 0;
  std::vector<std::u16string_view> lines_;
  std::vector<Block> blocks_;
  size_t first_block_units_ = 0;
  char16_t* free_ = nullptr;  // the unused end of the last block
  size_t free_units_ = 0;
};
