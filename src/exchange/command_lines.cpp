#include "exchange/command_lines.h"

#include <algorithm>
#include <new>
#include <utility>

#include "platform/platform.h"

void CommandLines::BlockDeleter::operator()(char16_t* block) const {
  if (aligned) {
    ::operator delete[](block, std::align_val_t{kLargePageBytes});
  } else {
    delete[] block;
  }
}

CommandLines::Block CommandLines::NewBlock(size_t units) {
  const size_t bytes = units * sizeof(char16_t);
  if (bytes < kLargePageBytes) return Block(new char16_t[units], BlockDeleter{false});
  void* const memory = ::operator new[](bytes, std::align_val_t{kLargePageBytes});
  Block block(static_cast<char16_t*>(memory), BlockDeleter{true});
  // Filled line by line from the start.
  platform::PreferLargePages(memory, bytes);
  return block;
}

char16_t* CommandLines::Room(size_t units) {
  if (units <= free_units_) {
    char16_t* const room = free_;
    free_ += units;
    free_units_ -= units;
    return room;
  }
  const size_t doubled = kFirstBlockUnits << std::min<size_t>(blocks_.size(), 9);
  const size_t block = std::max(units, std::min(doubled, kLargestBlockUnits));
  blocks_.push_back(NewBlock(block));
  if (blocks_.size() == 1) first_block_units_ = block;
  char16_t* const room = blocks_.back().get();
  free_ = room + units;
  free_units_ = block - units;
  return room;
}

void CommandLines::Grow() {
  // Grow by doubling, as the vector would, and let the new room, which is filled line
  // by line, be mapped with large pages.
  lines_.reserve(std::max(lines_.capacity() * 2, size_t{4096}));
  const size_t filled = lines_.size();
  platform::PreferLargePages(lines_.data() + filled,
                             (lines_.capacity() - filled) * sizeof(std::u16string_view));
}

void CommandLines::Set(size_t i, std::u16string_view text) {
  std::u16string_view stored;
  if (!text.empty()) {
    char16_t* const room = Room(text.size());
    std::copy(text.begin(), text.end(), room);
    stored = std::u16string_view(room, text.size());
  }
  if (i < lines_.size()) {
    lines_[i] = stored;
    return;
  }
  if (i > lines_.size()) lines_.resize(i);  // the entries between read as empty anyway
  if (lines_.size() == lines_.capacity()) Grow();
  lines_.push_back(stored);
}

void CommandLines::clear() {
  size_ = 0;
  lines_.clear();
  if (blocks_.size() > 1) blocks_.erase(blocks_.begin() + 1, blocks_.end());
  if (blocks_.empty()) {
    free_ = nullptr;
    free_units_ = 0;
  } else {
    free_ = blocks_.front().get();
    free_units_ = first_block_units_;
  }
}

void CommandLines::swap(CommandLines& other) noexcept {
  std::swap(size_, other.size_);
  lines_.swap(other.lines_);
  blocks_.swap(other.blocks_);
  std::swap(first_block_units_, other.first_block_units_);
  std::swap(free_, other.free_);
  std::swap(free_units_, other.free_units_);
}
