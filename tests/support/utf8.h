#pragma once
// UTF-16 texts as UTF-8, for messages and comparisons in tests.

#include <string>
#include <string_view>

#include "common/text_codec.h"

namespace test_support {

inline std::string Utf8(std::u16string_view text) { return Utf16ToUtf8(text); }

}  // namespace test_support
