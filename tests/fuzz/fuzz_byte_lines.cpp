// Lines read from their bytes, as the reader takes files in UTF-8 and large files in
// the ANSI code page, must leave the state that their text decoded whole and read as
// UTF-16 leaves. The input is read as the body of a UTF-8 file, and as the body of a
// file in the ANSI code page after a line of 64 KiB of Shift_JIS text, which has the
// code page's table read what is not ASCII.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "../exchange/state_text.h"
#include "fuzz_support.h"
#include "r803/common/text_codec.h"
#include "r803/exchange/jg_data.h"
#include "r803/platform/platform.h"

using namespace r803;

namespace {

// Reads the file and the decoded text (as UTF-16), and requires the same state of both.
void ExpectReadAsDecoded(const std::string& file, std::u16string_view decoded_text,
                         const char* what) {
  TJGdata from_bytes;
  if (!from_bytes.OpenTempBytes(file)) fuzz::Fail("bytes in memory were not read");
  TJGdata decoded;
  if (!decoded.OpenTempBytes(EncodeWithByteOrderMark(decoded_text, TextEncoding::Utf16LE)))
    fuzz::Fail("the decoded text was not read");
  decoded.MojiCode = from_bytes.MojiCode;
  if (exchange_test::StateText(from_bytes).text() != exchange_test::StateText(decoded).text())
    fuzz::Fail(what);
}

// A line of no keyword, which leaves no state, with 64 KiB of Shift_JIS text.
const std::string& AnsiPadding() {
  static const std::string padding = [] {
    std::string line = "qq ";
    while (line.size() < (size_t{1} << 16)) line += "\x90\x6F";
    return line + "\r\n";
  }();
  return padding;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::InitProcess();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  ExpectReadAsDecoded("\xEF\xBB\xBF" + std::string(body), Utf8ToUtf16(body),
                      "UTF-8 read from its bytes differs from its text decoded whole");
  ExpectReadAsDecoded(AnsiPadding() + std::string(body), platform::AnsiToUtf16(body),
                      "the ANSI code page read from its bytes differs from its text converted");
  return 0;
}
