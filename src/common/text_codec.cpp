#include "r803/common/text_codec.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "common/ansi_decode_table.h"
#include "common/utf8_decode.h"
#include "common/utf8_encode.h"
#include "r803/platform/platform.h"

namespace r803 {

namespace {

constexpr char16_t kReplacement = u'\uFFFD';

uint8_t ByteAt(std::string_view bytes, std::size_t i) { return static_cast<uint8_t>(bytes[i]); }

char16_t* WriteCodePoint(char16_t* out, uint32_t code_point) {
  if (code_point < 0x10000) {
    *out++ = static_cast<char16_t>(code_point);
    return out;
  }
  code_point -= 0x10000;
  *out++ = static_cast<char16_t>(0xD800 + (code_point >> 10));
  *out++ = static_cast<char16_t>(0xDC00 + (code_point & 0x3FF));
  return out;
}

// The bytes that may follow a lead byte: the range of the first continuation byte
// (narrower after E0, ED, F0 and F4, which excludes overlong forms, surrogates and
// values above U+10FFFF) and the number of continuation bytes.
struct Utf8Lead {
  int continuation_count;
  uint8_t first_low;
  uint8_t first_high;
};

Utf8Lead LeadOf(uint8_t b) {
  if (b >= 0xC2 && b <= 0xDF) return {1, 0x80, 0xBF};
  if (b == 0xE0) return {2, 0xA0, 0xBF};
  if (b == 0xED) return {2, 0x80, 0x9F};
  if (b >= 0xE1 && b <= 0xEF) return {2, 0x80, 0xBF};
  if (b == 0xF0) return {3, 0x90, 0xBF};
  if (b >= 0xF1 && b <= 0xF3) return {3, 0x80, 0xBF};
  if (b == 0xF4) return {3, 0x80, 0x8F};
  return {0, 0, 0};  // a continuation byte or a byte that never starts a sequence
}

char* WriteUtf8CodePoint(char* out, uint32_t code_point) {
  if (code_point < 0x80) {
    *out++ = static_cast<char>(code_point);
  } else if (code_point < 0x800) {
    *out++ = static_cast<char>(0xC0 | (code_point >> 6));
    *out++ = static_cast<char>(0x80 | (code_point & 0x3F));
  } else if (code_point < 0x10000) {
    *out++ = static_cast<char>(0xE0 | (code_point >> 12));
    *out++ = static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (code_point & 0x3F));
  } else {
    *out++ = static_cast<char>(0xF0 | (code_point >> 18));
    *out++ = static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
    *out++ = static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (code_point & 0x3F));
  }
  return out;
}

std::u16string Utf16BytesToText(std::string_view bytes, bool big_endian) {
  std::u16string out;
  out.reserve(bytes.size() / 2 + 1);
  std::size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    const unsigned first = ByteAt(bytes, i);
    const unsigned second = ByteAt(bytes, i + 1);
    out.push_back(
        static_cast<char16_t>(big_endian ? (first << 8 | second) : (second << 8 | first)));
  }
  if (i < bytes.size()) out.push_back(kReplacement);  // a lone final byte
  return out;
}

void AppendUtf16Bytes(std::string& out, std::u16string_view text, bool big_endian) {
  for (const char16_t c : text) {
    const char high = static_cast<char>(c >> 8);
    const char low = static_cast<char>(c & 0xFF);
    out.push_back(big_endian ? high : low);
    out.push_back(big_endian ? low : high);
  }
}

bool StartsWith(std::string_view bytes, std::string_view prefix) {
  return bytes.substr(0, prefix.size()) == prefix;
}

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LEMark = "\xFF\xFE";
constexpr std::string_view kUtf16BEMark = "\xFE\xFF";

}  // namespace

// Each maximal ill-formed part of the input (a byte that cannot start a sequence,
// or a sequence cut short) becomes one U+FFFD; decoding goes on after it.
char16_t* DecodeUtf8(std::string_view bytes, char16_t* out) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    // Eight ASCII bytes at a time, the bulk of every file.
    uint64_t word = 0;
    if (i + 8 <= bytes.size() &&
        (std::memcpy(&word, bytes.data() + i, 8), (word & 0x8080808080808080ULL) == 0)) {
      for (std::size_t k = 0; k < 8; ++k) out[k] = ByteAt(bytes, i + k);
      out += 8;
      i += 8;
      continue;
    }
    const uint8_t lead = ByteAt(bytes, i);
    if (lead < 0x80) {
      *out++ = lead;
      ++i;
      continue;
    }
    const Utf8Lead form = LeadOf(lead);
    ++i;
    if (form.continuation_count == 0) {
      *out++ = kReplacement;
      continue;
    }
    uint32_t code_point = lead & (0x3Fu >> form.continuation_count);
    bool complete = true;
    for (int k = 0; k < form.continuation_count; ++k) {
      const uint8_t low = k == 0 ? form.first_low : 0x80;
      const uint8_t high = k == 0 ? form.first_high : 0xBF;
      if (i >= bytes.size() || ByteAt(bytes, i) < low || ByteAt(bytes, i) > high) {
        complete = false;
        break;
      }
      code_point = code_point << 6 | (ByteAt(bytes, i) & 0x3Fu);
      ++i;
    }
    if (complete) {
      out = WriteCodePoint(out, code_point);
    } else {
      *out++ = kReplacement;
    }
  }
  return out;
}

std::u16string Utf8ToUtf16(std::string_view bytes) {
  std::u16string out(bytes.size(), u'\0');
  out.resize(static_cast<std::size_t>(DecodeUtf8(bytes, out.data()) - out.data()));
  return out;
}

char* WriteUtf8(std::u16string_view text, char* out) {
  const std::size_t size = text.size();
  const char16_t* in = text.data();
  // Most lines (commands, numbers, settings) are ASCII throughout: one pass tells, and
  // one plain copy narrows them, with no branch on the length.
  if (IsAsciiText(text)) return WriteAsciiBytes(text, out);
  std::size_t i = 0;
  while (i < size) {
    // Runs of ASCII, the bulk of every exchange and settings file, are copied as bytes,
    // eight units at a time where they can be.
    if (i + 8 <= size) {
      uint64_t low = 0, high = 0;
      std::memcpy(&low, in + i, 8);
      std::memcpy(&high, in + i + 4, 8);
      if (((low | high) & 0xFF80FF80FF80FF80ULL) == 0) {
        for (int k = 0; k < 8; ++k) out[k] = static_cast<char>(in[i + static_cast<std::size_t>(k)]);
        out += 8;
        i += 8;
        continue;
      }
    }
    if (in[i] < 0x80) {
      *out++ = static_cast<char>(in[i++]);
      continue;
    }
    const char16_t c = in[i];
    uint32_t code_point = c;
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < size && in[i + 1] >= 0xDC00 && in[i + 1] <= 0xDFFF) {
      code_point = 0x10000 + ((static_cast<uint32_t>(c) - 0xD800) << 10) +
                   (static_cast<uint32_t>(in[i + 1]) - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      code_point = kReplacement;  // a lone surrogate has no UTF-8 form
    }
    ++i;
    out = WriteUtf8CodePoint(out, code_point);
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.resize(text.size() * kMaxUtf8BytesPerUnit);
  out.resize(static_cast<std::size_t>(WriteUtf8(text, out.data()) - out.data()));
  return out;
}

DecodedText DecodeByByteOrderMark(std::string_view bytes) {
  if (StartsWith(bytes, kUtf8Mark)) {
    return {Utf8ToUtf16(bytes.substr(kUtf8Mark.size())), TextEncoding::Utf8};
  }
  if (StartsWith(bytes, kUtf16LEMark)) {
    return {Utf16BytesToText(bytes.substr(kUtf16LEMark.size()), false), TextEncoding::Utf16LE};
  }
  if (StartsWith(bytes, kUtf16BEMark)) {
    return {Utf16BytesToText(bytes.substr(kUtf16BEMark.size()), true), TextEncoding::Utf16BE};
  }
  return {DecodeAnsi(bytes), TextEncoding::Ansi};
}

std::string EncodeWithByteOrderMark(std::u16string_view text, TextEncoding encoding) {
  std::string out;
  switch (encoding) {
    case TextEncoding::Utf8:
      out = kUtf8Mark;
      out += Utf16ToUtf8(text);
      break;
    case TextEncoding::Utf16LE:
      out = kUtf16LEMark;
      AppendUtf16Bytes(out, text, false);
      break;
    case TextEncoding::Utf16BE:
      out = kUtf16BEMark;
      AppendUtf16Bytes(out, text, true);
      break;
    case TextEncoding::Ansi:
      out = platform::Utf16ToAnsi(text);
      break;
  }
  return out;
}

}  // namespace r803
