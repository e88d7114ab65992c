#pragma once
// UTF-8 decoding straight into a caller's buffer, for readers that decode many short
// runs of a file into one buffer without a temporary string per run. Utf8ToUtf16 is
// this decoding into a string of its own.

#include <string_view>

namespace r803 {

// Writes the UTF-16 form of the bytes at out, which has room for one code unit per
// byte (no sequence decodes to more units than it has bytes), and returns the end of
// what was written. Each maximal ill-formed part becomes one U+FFFD.
char16_t* DecodeUtf8(std::string_view bytes, char16_t* out);

}  // namespace r803
