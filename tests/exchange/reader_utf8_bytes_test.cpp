// UTF-8 files are tokenised from their bytes, with the runs of bytes from 0x80 up
// decoded where they stand. Whatever those bytes are (well-formed characters, cut-off or
// stray sequences, bytes no sequence starts with) and wherever they stand (in a
// keyword, a number, a name, the verbatim tail, before a separator, a quote, a control
// or a line end), the state must be the one that decoding the whole file first and
// reading the text leaves.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "exchange_test_support.h"
#include "r803/common/text_codec.h"
#include "r803/exchange/jg_data.h"
#include "state_text.h"

using namespace r803;

namespace {

using exchange_test::StateText;
using exchange_test::Utf16Bytes;
using namespace std::string_view_literals;

// Lines with '@' where the bytes go.
constexpr std::string_view kLineForms[] = {
    "ci 1 2 3@",
    "ci 1 2@ 3",
    "ci\t1@\t2 3",
    "ci 1@\x01 2 3",
    "@ci 1 2 3",
    "c@i 1 2 3",
    "1 2 3 4@",
    "1 2 3 @4",
    "1@ 2 3 4",
    "1.5@",
    "ch 1 2 3 4 \"t@x",
    "ch 1 2 3 4 \"@",
    "ch 1 2 3 4@\"tx",
    "ch 1 2 3 4 \"a@\x01z",
    "ch 1 2 3 4 \"a@\rci 5 6 7",
    "cs 1 2 10 0 \"@12.5",
    "BL 1 2 n@me",
    "BL 1 2 @",
    "lgn@ group",
    "lyn name@",
    "cn\"$@",
    "file=C:\\@.jww",
    "hq@",
    "lc1@",
    "z3@",
    "@",
    "ch 1 2 3 4 \"a@\x00"
    "ci 5 6 7"sv,  // the NUL ends the text
};

// Each run of bytes from 0x80 up.
constexpr std::string_view kRuns[] = {
    "\xE5\xAF\xB8",              // a character of three bytes
    "\xC3\xA9",                  // of two
    "\xF0\x9F\x98\x80",          // of four: a surrogate pair
    "\xE5\xAF\xB8\xE6\xB3\x95",  // two characters
    "\x80",                      // a stray continuation byte
    "\xE3\x81",                  // a sequence cut off
    "\xE3\x81\xE3\x81\x82",      // cut off, then a character
    "\xFF",                      // no sequence starts with it
    "\xC0\x80",                  // an overlong form
    "\xED\xA0\x80",              // a surrogate's form
    "\xF4\x90\x80\x80",          // beyond U+10FFFF
};

std::string WithRun(std::string_view form, std::string_view run) {
  std::string line;
  for (const char c : form) {
    if (c == '@') {
      line += run;
    } else {
      line += c;
    }
  }
  return line;
}

TEST(ReaderUtf8Bytes, EveryRunAnywhereReadsAsTheDecodedText) {
  for (const std::string_view form : kLineForms) {
    for (const std::string_view run : kRuns) {
      // Lines after it, read after whatever the line left.
      const std::string body =
          "lg1\r\nly2\r\n" + WithRun(form, run) + "\r\nci 5 6 7\r\n1 2 3 4\r\n";
      TJGdata from_bytes;
      ASSERT_TRUE(from_bytes.OpenTempBytes("\xEF\xBB\xBF" + body));
      EXPECT_TRUE(from_bytes.MojiCode);
      from_bytes.MojiCode = false;
      TJGdata decoded;
      ASSERT_TRUE(decoded.OpenTempBytes(Utf16Bytes(Utf8ToUtf16(body), true)));
      EXPECT_EQ(StateText(from_bytes).text(), StateText(decoded).text())
          << "line " << testing::PrintToString(WithRun(form, run));
    }
  }
}

}  // namespace
