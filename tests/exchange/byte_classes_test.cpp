// The sixteen-at-a-time classifiers of the reader and the record counter against the
// line grammar's table (and the one of bytes from 0x80 up against their values): every
// byte value, at every position of a block, among bytes of every other class.
#include "exchange/byte_classes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "common/line_grammar.h"

using namespace r803;

namespace {

using line_grammar::ByteClass;

// The bits the classifier should set for a block of `fill` with `byte` at `at`.
uint32_t Expected(ByteClass c_class, uint8_t fill, uint8_t byte, size_t at) {
  uint32_t mask = 0;
  for (size_t k = 0; k < byte_classes::kBlockBytes; ++k) {
    if (line_grammar::Is(k == at ? byte : fill, c_class)) mask |= uint32_t{1} << k;
  }
  return mask;
}

TEST(ByteClasses, EveryByteIsClassedAsTheLineGrammarSays) {
  // Fillers of each kind around the byte looked at: a field character, a separator, a
  // line end, a byte above 0x7F.
  const uint8_t fillers[] = {'a', ' ', '\n', 0xC8};
  for (const uint8_t fill : fillers) {
    for (unsigned value = 0; value < 256; ++value) {
      const auto byte = static_cast<uint8_t>(value);
      for (size_t at = 0; at < byte_classes::kBlockBytes; ++at) {
        char block[byte_classes::kBlockBytes];
        std::memset(block, fill, sizeof block);
        block[at] = static_cast<char>(byte);
        SCOPED_TRACE(testing::Message() << "byte " << value << " at " << at << " among " << +fill);
        EXPECT_EQ(byte_classes::FieldBreaks(block),
                  Expected(line_grammar::kFieldBreak, fill, byte, at));
        EXPECT_EQ(byte_classes::LineEnds(block), Expected(line_grammar::kLineEnd, fill, byte, at));
        EXPECT_EQ(byte_classes::TextEnds(block), Expected(line_grammar::kTextEnd, fill, byte, at));
        uint32_t high = 0;
        for (size_t k = 0; k < byte_classes::kBlockBytes; ++k) {
          if ((k == at ? byte : fill) >= 0x80) high |= uint32_t{1} << k;
        }
        EXPECT_EQ(byte_classes::HighBytes(block), high);
      }
    }
  }
}

}  // namespace
