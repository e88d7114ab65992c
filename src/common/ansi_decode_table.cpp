#include "common/ansi_decode_table.h"

#include <algorithm>
#include <string>

#include "r803/platform/platform.h"

namespace r803 {

namespace {

constexpr char kSeparator = '\n';
constexpr char16_t kReplacement = u'\uFFFD';

// A text of this many bytes or more in the ANSI code page is read by the code page's
// table. Making the table (once) takes about as long as the platform's converter takes
// for three such texts (1.3 ms; iconv reads 64 KiB of mixed text in 0.5 ms, the table
// in 0.05 ms): a large file, read in pieces of 1 MiB, makes it at its first piece whose
// lines that are not plain ASCII come to this much; a small one, such as a tool's
// settings, never does.
constexpr std::size_t kAnsiTableTextBytes = std::size_t{1} << 16;

// Byte strings whose units must be those of their bytes and pairs one by one, or the
// table would not read what the platform's converter reads: pairs run together, lead
// bytes doubled, cut short at the end and followed by a byte that is no trail byte,
// the bytes of no character next to characters.
const std::string_view kContextProbes[] = {
    "\x82\xA0\x82\xA2\x82\xA4",  // three pairs
    "\x81\x81\x40",              // a lead byte as the trail of a pair
    "\x81\x81\x81",              // a pair, then a lead byte at the end
    "\x82\x0A\x82\xA0",          // a lead byte before a line feed
    "\x82\x20\xA0\x82",          // a lead byte before a space; no character; a lead at the end
    "\x85\x40\x82\xA0",          // a pair the code page lacks, then a pair
    "\x80\xFD\xFE\xFF\xA1\xDF",  // bytes of no character or of one, between half-width kana
    "\xEF\x40\xF0\x40\xFC\xFC",  // a lead byte of no pair; a private-use pair; the last pair
};

// The platform's units for each piece of bytes, each piece followed by the separator in
// one conversion; empty when they do not split back into one text per piece.
std::vector<std::u16string> DecodePieces(const std::vector<std::string>& pieces) {
  std::string bytes;
  for (const std::string& piece : pieces) {
    bytes += piece;
    bytes += kSeparator;
  }
  const std::u16string text = platform::AnsiToUtf16(bytes);
  std::vector<std::u16string> decoded;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = text.find(char16_t{kSeparator}, at);
    if (end == std::u16string::npos) return {};
    decoded.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  if (decoded.size() != pieces.size()) return {};
  return decoded;
}

}  // namespace

std::unique_ptr<AnsiDecodeTable> AnsiDecodeTable::Build() {
  if (platform::AnsiCodePage() != 932) return nullptr;
  if (platform::AnsiToUtf16(std::string_view(&kSeparator, 1)) != u"\n") return nullptr;
  std::unique_ptr<AnsiDecodeTable> table(new AnsiDecodeTable());

  // Every byte but the separator on its own: one unit each.
  std::vector<std::string> pieces;
  for (unsigned byte = 0; byte < 0x100; ++byte) {
    if (byte != static_cast<unsigned char>(kSeparator))
      pieces.emplace_back(1, static_cast<char>(byte));
  }
  const std::vector<std::u16string> singles = DecodePieces(pieces);
  if (singles.empty()) return nullptr;
  for (size_t k = 0; k < pieces.size(); ++k) {
    if (singles[k].size() != 1) return nullptr;
    table->singles_[static_cast<unsigned char>(pieces[k][0])] = singles[k][0];
  }
  table->singles_[static_cast<unsigned char>(kSeparator)] = kSeparator;

  // Only a byte that is no character on its own may start a pair. Each pair of such a
  // byte is one character, or the two bytes as each reads on its own.
  std::fill(std::begin(table->pair_rows_), std::end(table->pair_rows_), kNoRow);
  for (unsigned lead = 0x80; lead < 0x100; ++lead) {
    if (table->singles_[lead] != kReplacement) continue;
    pieces.clear();
    for (unsigned trail = 0; trail < 0x100; ++trail) {
      if (trail == static_cast<unsigned char>(kSeparator)) continue;
      pieces.push_back({static_cast<char>(lead), static_cast<char>(trail)});
    }
    const std::vector<std::u16string> pairs = DecodePieces(pieces);
    if (pairs.empty()) return nullptr;
    std::array<char16_t, 0x100> row{};  // kNoCharacter throughout
    bool starts_a_pair = false;
    for (size_t k = 0; k < pieces.size(); ++k) {
      const auto trail = static_cast<unsigned char>(pieces[k][1]);
      const std::u16string apart{kReplacement, table->singles_[trail]};
      if (pairs[k].size() == 1 && pairs[k][0] != kNoCharacter) {
        row[trail] = pairs[k][0];
        starts_a_pair = true;
      } else if (pairs[k] != apart) {
        return nullptr;
      }
    }
    if (!starts_a_pair) continue;
    if (table->pairs_.size() == kNoRow) return nullptr;
    table->pair_rows_[lead] = static_cast<uint8_t>(table->pairs_.size());
    table->pairs_.push_back(row);
  }

  std::u16string decoded;
  for (const std::string_view probe : kContextProbes) {
    decoded.resize(probe.size());
    decoded.resize(static_cast<size_t>(table->Decode(probe, decoded.data()) - decoded.data()));
    if (decoded != platform::AnsiToUtf16(probe)) return nullptr;
  }
  return table;
}

const AnsiDecodeTable* AnsiDecodeTable::ForAnsiCodePage() {
  // Asked first, as for the table that writes the code page: the table is made only
  // for the platform's own converter.
  if (platform::AnsiCodePage() != 932) return nullptr;
  static const std::unique_ptr<AnsiDecodeTable> table = Build();
  return table.get();
}

const AnsiDecodeTable* AnsiDecodeTable::ForTextOf(size_t bytes) {
  return bytes >= kAnsiTableTextBytes ? ForAnsiCodePage() : nullptr;
}

std::u16string DecodeAnsi(std::string_view bytes) {
  const AnsiDecodeTable* table = AnsiDecodeTable::ForTextOf(bytes.size());
  if (table == nullptr) return platform::AnsiToUtf16(bytes);
  std::u16string text(bytes.size(), u'\0');
  text.resize(static_cast<std::size_t>(table->Decode(bytes, text.data()) - text.data()));
  return text;
}

}  // namespace r803
