// The command buffer and the writer of the exchange file.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_helpers.h"
#include "common/text_codec.h"
#include "common/utf8_encode.h"
#include "exchange/jg_data.h"
#include "platform/platform.h"

namespace {

// The encoded file: UTF-8 in a buffer allocated once for the longest possible encoding
// and never initialised (the part that is not written is never touched); the ANSI
// code page, whose longest form the program cannot know, in a growing string.
struct EncodedFile {
  std::unique_ptr<char[]> utf8;
  size_t utf8_size = 0;
  std::string ansi;
  std::string_view view() const {
    return utf8 ? std::string_view(utf8.get(), utf8_size) : std::string_view(ansi);
  }
};

size_t TotalUnitsWithBreaks(std::span<const std::u16string_view> lines, size_t count) {
  size_t units = 0;
  for (size_t i = 0; i < count; ++i) units += lines[i].size() + 2;
  return units;
}

// UTF-8 with its byte-order mark, every line encoded straight into the buffer.
EncodedFile EncodeUtf8Lines(std::span<const std::u16string_view> lines, size_t count) {
  EncodedFile file;
  const size_t capacity = 3 + TotalUnitsWithBreaks(lines, count) * kMaxUtf8BytesPerUnit;
  file.utf8.reset(new char[capacity]);
  platform::PreferLargePages(file.utf8.get(), capacity);
  char* out = std::copy_n("\xEF\xBB\xBF", 3, file.utf8.get());
  for (size_t i = 0; i < count; ++i) {
    out = WriteUtf8(lines[i], out);
    *out++ = '\r';
    *out++ = '\n';
  }
  file.utf8_size = static_cast<size_t>(out - file.utf8.get());
  return file;
}

// Lines are converted to the ANSI code page in pieces of about this many code units,
// so the whole buffer is never held a second time as one UTF-16 text.
constexpr size_t kEncodePieceUnits = size_t{1} << 18;

// Appends an ASCII line as bytes, and CR LF.
void AppendNarrowedLine(std::u16string_view ascii, std::string& out) {
  const size_t at = out.size();
  out.resize(at + ascii.size() + 2);
  char* p = WriteAsciiBytes(ascii, out.data() + at);
  p[0] = '\r';
  p[1] = '\n';
}

// Lines [first, last) in the ANSI code page, each followed by CR LF. ASCII is the same
// in every ANSI code page, so ASCII lines are narrowed directly; the others are
// converted together in one call and the result is split at its LFs. Should the
// conversion not give one LF per line, the whole group is converted as one text.
void AppendAnsiGroup(std::span<const std::u16string_view> lines, size_t first, size_t last,
                     std::u16string& batch, std::vector<bool>& ascii, std::string& out) {
  batch.clear();
  ascii.assign(last - first, false);
  size_t batched = 0;
  for (size_t i = first; i < last; ++i) {
    if (IsAsciiText(lines[i])) {
      ascii[i - first] = true;
      continue;
    }
    batch += lines[i];
    batch += u"\r\n";
    ++batched;
  }
  const std::string converted = batched > 0 ? platform::Utf16ToAnsi(batch) : std::string();
  if (static_cast<size_t>(std::count(converted.begin(), converted.end(), '\n')) != batched) {
    batch.clear();
    for (size_t i = first; i < last; ++i) {
      batch += lines[i];
      batch += u"\r\n";
    }
    out += platform::Utf16ToAnsi(batch);
    return;
  }
  size_t taken = 0;  // of the converted text
  for (size_t i = first; i < last; ++i) {
    if (ascii[i - first]) {
      AppendNarrowedLine(lines[i], out);
    } else {
      const size_t end = converted.find('\n', taken) + 1;
      out.append(converted, taken, end - taken);
      taken = end;
    }
  }
}

// The ANSI code page without a byte-order mark, in groups of lines of about
// kEncodePieceUnits code units, so the whole buffer is never held a second time as one
// UTF-16 text. Room for a double-byte code page is reserved, so the bytes are normally
// never copied as they grow.
EncodedFile EncodeAnsiLines(std::span<const std::u16string_view> lines, size_t count) {
  EncodedFile file;
  const size_t total_units = TotalUnitsWithBreaks(lines, count);
  file.ansi.reserve(total_units * 2);
  platform::PreferLargePages(file.ansi.data(), file.ansi.capacity());
  std::u16string batch;
  std::vector<bool> ascii;  // of the lines of a group
  // A group never holds more than the whole file: a short file needs no large block.
  batch.reserve(std::min(total_units, kEncodePieceUnits) + 2);
  size_t first = 0;
  size_t units = 0;
  for (size_t i = 0; i < count; ++i) {
    units += lines[i].size() + 2;
    if (units >= kEncodePieceUnits) {
      AppendAnsiGroup(lines, first, i + 1, batch, ascii, file.ansi);
      first = i + 1;
      units = 0;
    }
  }
  if (first < count) AppendAnsiGroup(lines, first, count, batch, ascii, file.ansi);
  return file;
}

// The file's bytes: every line followed by CR LF, in UTF-8 with its byte-order mark or
// in the ANSI code page without one.
EncodedFile EncodeLines(std::span<const std::u16string_view> lines, size_t count, bool utf8) {
  return utf8 ? EncodeUtf8Lines(lines, count) : EncodeAnsiLines(lines, count);
}

}  // namespace

void TJGdata::S_Init() { ResetWrittenAttributes(); }

void TJGdata::SendMem(std::u16string_view s) {
  // Nothing before the first line is kept any more: its text can be reused.
  if (t_MemN <= 0) t_Mem.clear();
  ++t_MemN;
  if (t_MemN % 1000 == 1) t_Mem.resize(static_cast<size_t>(t_MemN) + 999);
  t_Mem.Set(static_cast<size_t>(t_MemN) - 1, s);
}

namespace {

// The file for the buffered lines, or "hq" alone when there are none.
EncodedFile EncodeCommandFile(const CommandLines& lines, int32_t count, bool utf8) {
  static constexpr std::u16string_view kRunCheckOnly[] = {u"hq"};
  if (count <= 0) return EncodeLines(kRunCheckOnly, 1, utf8);
  return EncodeLines(std::span(lines.data(), static_cast<size_t>(count)),
                     static_cast<size_t>(count), utf8);
}

}  // namespace

std::string TJGdata::SaveTempBytes() const {
  return std::string(EncodeCommandFile(t_Mem, t_MemN, MojiCode).view());
}

bool TJGdata::SaveTempFile(const std::u16string& fn) {
  bool written = false;
  try {
    const EncodedFile file = EncodeCommandFile(t_Mem, t_MemN, MojiCode);
    written = platform::WriteFileAtomically(fn, file.view());
  } catch (const std::bad_alloc&) {
    written = false;
  }
  // A failed write leaves no exchange file the host could misread.
  if (!written) DeleteFileSafe(fn);
  return written;
}
