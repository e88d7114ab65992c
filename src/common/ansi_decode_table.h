#pragma once
// Reading text in the ANSI code page by a table of what every byte and every pair of a
// lead and a trail byte read as, for readers of large files: the platform's converter
// costs an iconv call on Linux, per piece and again after every byte it cannot read.
// The table is made once from that same converter, so it reads exactly as that does;
// invalid and unmapped bytes included.
//
// Only for code page 932 (Shift_JIS): each character is one byte or a lead byte and a
// trail byte, and what a byte or a pair reads as does not depend on what stands around
// it, which a table of bytes and pairs can express (and which building the table checks).
// A lead byte whose pair the code page lacks reads as U+FFFD, and reading goes on at
// the byte after it, as the platform's converter does.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace r803 {

class AnsiDecodeTable {
 public:
  // The table of the ANSI code page, made at the first call. Null when the ANSI code
  // page is not 932, or when the platform's converter does not read byte by byte and
  // pair by pair as the table needs; readers then keep to the platform's converter.
  static const AnsiDecodeTable* ForAnsiCodePage();

  // Made from the platform's converter now (ForAnsiCodePage keeps one). Null as above.
  static std::unique_ptr<AnsiDecodeTable> Build();

  // The table to read a text of this many bytes by: ForAnsiCodePage's for a large
  // text, null for a small one, which the platform's converter reads sooner than the
  // table is made.
  static const AnsiDecodeTable* ForTextOf(size_t bytes);

  // Writes the units the bytes read as at out, which has room for one unit per byte,
  // and returns the end of what was written: what the platform's converter gives for
  // the same bytes.
  char16_t* Decode(std::string_view bytes, char16_t* out) const {
    const auto* in = reinterpret_cast<const uint8_t*>(bytes.data());
    const uint8_t* const end = in + bytes.size();
    while (in != end) {
      if (*in < 0x80) {
        *out++ = *in++;
        continue;
      }
      in = DecodeCharacter(in, end, out);
    }
    return out;
  }

  // Decodes the characters from in up to end that start with a byte from 0x80 up (the
  // trail byte of a pair may be ASCII), stopping at the first byte below 0x80 that
  // starts a character; returns where it stopped. As Decode reads them within any text.
  const char* DecodeHighRun(const char* in, const char* end, char16_t*& out) const {
    const auto* at = reinterpret_cast<const uint8_t*>(in);
    const auto* const stop = reinterpret_cast<const uint8_t*>(end);
    while (at != stop && *at >= 0x80) at = DecodeCharacter(at, stop, out);
    return reinterpret_cast<const char*>(at);
  }

  // Whether every character that starts with a byte from 0x80 up reads as units that
  // pass unit_ok, and every trail byte of a pair passes trail_ok.
  template <typename UnitOk, typename TrailOk>
  bool HighCharactersAll(UnitOk unit_ok, TrailOk trail_ok) const {
    for (unsigned byte = 0x80; byte < 0x100; ++byte) {
      if (!unit_ok(singles_[byte])) return false;
      if (pair_rows_[byte] == kNoRow) continue;
      const std::array<char16_t, 0x100>& row = pairs_[pair_rows_[byte]];
      for (unsigned trail = 0; trail < 0x100; ++trail) {
        if (row[trail] == kNoCharacter) continue;
        if (!unit_ok(row[trail]) || !trail_ok(static_cast<uint8_t>(trail))) return false;
      }
    }
    return true;
  }

 private:
  // A pair the code page lacks; no pair reads as U+0000 (building the table checks).
  static constexpr char16_t kNoCharacter = 0;
  static constexpr uint8_t kNoRow = 0xFF;

  AnsiDecodeTable() = default;

  // The character at in, which starts with a byte from 0x80 up, to out; the byte after
  // it.
  const uint8_t* DecodeCharacter(const uint8_t* in, const uint8_t* end, char16_t*& out) const {
    const uint8_t row = pair_rows_[*in];
    if (row != kNoRow && end - in >= 2) {
      const char16_t pair = pairs_[row][in[1]];
      if (pair != kNoCharacter) {
        *out++ = pair;
        return in + 2;
      }
    }
    *out++ = singles_[*in];
    return in + 1;
  }

  // What each byte reads as on its own (U+FFFD for a lead byte).
  char16_t singles_[0x100] = {};
  // For each lead byte the row of pairs_ that holds what it reads as with each trail
  // byte, or kNoRow for a byte that starts no pair.
  uint8_t pair_rows_[0x100] = {};
  std::vector<std::array<char16_t, 0x100>> pairs_;
};

// The text of bytes in the ANSI code page: exactly platform::AnsiToUtf16(bytes), read by
// the code page's table for a large text of code page 932.
std::u16string DecodeAnsi(std::string_view bytes);

}  // namespace r803
