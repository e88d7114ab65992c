// Files in UTF-8, and large ones in Shift_JIS, are tokenised from their bytes, with the
// characters that start with a byte from 0x80 up decoded where they stand. Whatever
// those bytes are (well-formed characters, pairs with an ASCII trail byte, cut-off or
// stray sequences, lone lead bytes, bytes of no character) and wherever they stand (in
// a keyword, a number, a name, the verbatim tail, before a separator, a quote, a
// control or a line end), the state must be the one that decoding the whole file
// first and reading the text leaves.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "exchange_test_support.h"
#include "r803/common/text_codec.h"
#include "r803/exchange/jg_data.h"
#include "r803/platform/platform.h"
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

// Runs of UTF-8 bytes from 0x80 up.
constexpr std::string_view kUtf8Runs[] = {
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

// Runs of Shift_JIS that start with a byte from 0x80 up.
constexpr std::string_view kShiftJisRuns[] = {
    "\x95\x5C",          // a pair whose trail byte is the backslash
    "\x83\x40",          // whose trail byte is '@'
    "\x8E\x9A\x96\x40",  // two pairs
    "\x81\x81",          // a pair whose trail byte is a lead byte
    "\xB1\xDF",          // half-width kana, a byte each
    "\x82",              // a lead byte before whatever follows
    "\x85\x40",          // a pair the code page lacks
    "\x80\xA0\xFD\xFF",  // bytes of no character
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

// Each line form with each run, between lines read before and after it, in a file with
// as much text that is not ASCII as large files have: the state against that of the
// file's text as decode gives it, read as UTF-16.
template <typename Decode>
void ExpectEveryRunAnywhereReadsAsDecoded(std::string_view mark, std::string_view character,
                                          const std::string_view* runs, size_t run_count,
                                          Decode decode) {
  // A line of no keyword with 64 KiB of the character, enough for the code page's table
  // to be made and kept for what is not ASCII.
  std::string padding = "qq ";
  while (padding.size() < (size_t{1} << 16)) padding += character;
  padding += "\r\n";
  for (const std::string_view form : kLineForms) {
    for (size_t k = 0; k < run_count; ++k) {
      const std::string line = WithRun(form, runs[k]);
      const std::string body = padding + "lg1\r\nly2\r\n" + line + "\r\nci 5 6 7\r\n1 2 3 4\r\n";
      TJGdata from_bytes;
      ASSERT_TRUE(from_bytes.OpenTempBytes(std::string(mark) + body));
      TJGdata decoded;
      ASSERT_TRUE(decoded.OpenTempBytes(Utf16Bytes(decode(body), true)));
      decoded.MojiCode = from_bytes.MojiCode;
      EXPECT_EQ(StateText(from_bytes).text(), StateText(decoded).text())
          << "line " << testing::PrintToString(line);
    }
  }
}

TEST(ReaderHighBytes, Utf8ReadsAsTheDecodedText) {
  ExpectEveryRunAnywhereReadsAsDecoded("\xEF\xBB\xBF", "\xE5\xAF\xB8", kUtf8Runs,
                                       std::size(kUtf8Runs),
                                       [](std::string_view bytes) { return Utf8ToUtf16(bytes); });
}

TEST(ReaderHighBytes, AnsiCodePageReadsAsTheConvertedText) {
  ExpectEveryRunAnywhereReadsAsDecoded(
      "", "\x90\x6F", kShiftJisRuns, std::size(kShiftJisRuns),
      [](std::string_view bytes) { return platform::AnsiToUtf16(bytes); });
}

}  // namespace
