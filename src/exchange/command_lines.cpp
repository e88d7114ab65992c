#include "exchange/command_lines.h"

#include <algorithm>
#include <utility>

#include "platform/platform.h"

char16_t* CommandLines::Room(size_t units) {
  if (units <= free_units_) {
    char16_t* const room = free_;
    free_ += units;
    free_units_ -= units;
    return room;
  }
  const size_t block = std::max(units, kBlockUnits);
  blocks_.push_back(std::unique_ptr<char16_t[]>(new char16_t[block]));
  char16_t* const room = blocks_.back().get();
  // Filled line by line from the start.
  platform::PreferLargePages(room, block * sizeof(char16_t));
  free_ = room + units;
  free_units_ = block - units;
  return room;
}

void CommandLines::Set(size_t i, std::u16string_view text) {
  if (text.empty()) {
    lines_[i] = std::u16string_view();
    return;
  }
  char16_t* const room = Room(text.size());
  std::copy(text.begin(), text.end(), room);
  lines_[i] = std::u16string_view(room, text.size());
}

void CommandLines::clear() {
  lines_.clear();
  if (blocks_.size() > 1) blocks_.erase(blocks_.begin() + 1, blocks_.end());
  if (blocks_.empty()) {
    free_ = nullptr;
    free_units_ = 0;
  } else {
    // The first block may be one line's own, longer than a normal block; it is reused
    // only up to the normal size.
    free_ = blocks_.front().get();
    free_units_ = kBlockUnits;
  }
}

void CommandLines::swap(CommandLines& other) noexcept {
  lines_.swap(other.lines_);
  blocks_.swap(other.blocks_);
  std::swap(free_, other.free_);
  std::swap(free_units_, other.free_units_);
}
