// The command buffer and the writer of the exchange file.

#include <new>
#include <string>

#include "common/file_helpers.h"
#include "common/text_codec.h"
#include "exchange/jg_data.h"
#include "platform/platform.h"

namespace {

// Lines are encoded in pieces of about this many code units, so the whole buffer is
// never held a second time as one UTF-16 text.
constexpr size_t kEncodePieceUnits = size_t{1} << 18;

void AppendEncoded(std::string& bytes, std::u16string_view piece, bool utf8) {
  bytes.append(utf8 ? Utf16ToUtf8(piece) : platform::Utf16ToAnsi(piece));
}

// The file's bytes: every line followed by CR LF, in UTF-8 with its byte-order mark or
// in the ANSI code page without one.
std::string EncodeLines(const std::vector<std::u16string>& lines, size_t count, bool utf8) {
  // Room for the longest encoding (three bytes per code unit in UTF-8, two in a
  // double-byte code page), so the bytes are never copied as they grow; the part that
  // is not written is never touched.
  size_t units = 0;
  for (size_t i = 0; i < count; ++i) units += lines[i].size() + 2;
  std::string bytes;
  bytes.reserve(3 + units * (utf8 ? 3 : 2));
  if (utf8) bytes = "\xEF\xBB\xBF";
  std::u16string piece;
  piece.reserve(kEncodePieceUnits + 2);
  for (size_t i = 0; i < count; ++i) {
    piece += lines[i];
    piece += u"\r\n";
    if (piece.size() >= kEncodePieceUnits) {
      AppendEncoded(bytes, piece, utf8);
      piece.clear();
    }
  }
  if (!piece.empty()) AppendEncoded(bytes, piece, utf8);
  return bytes;
}

}  // namespace

void TJGdata::S_Init() {
  w_FlgLGrp = w_FlgLay = w_FlgCol = w_FlgLtp = w_FlgWid = true;
  w_FlgMjs = w_FlgMbs = w_FlgFont = w_FlgPCol = w_FlgSCol = true;
  w_LGrp = 0;
  w_Lay = 0;
  w_Col = 1;
  w_Ltp = 1;
  w_Wid = 0;
  w_Mjs = 1;
  w_MjsW = 2;
  w_MjsH = 2;
  w_MjsD = 0;
  w_MjsC = 1;
  w_Mbs = 0;
  w_Font = kDefaultFontName;
  w_PtCol = 1;
  w_SlCol = 0;
}

void TJGdata::SendMem(std::u16string s) { AppendGrowing(t_Mem, t_MemN) = std::move(s); }

bool TJGdata::SaveTempFile(const std::u16string& fn) {
  static const std::vector<std::u16string> kRunCheckOnly = {u"hq"};
  const bool empty = t_MemN <= 0;
  bool written = false;
  try {
    const std::string bytes = EncodeLines(empty ? kRunCheckOnly : t_Mem,
                                          empty ? 1 : static_cast<size_t>(t_MemN), MojiCode);
    written = platform::WriteFileAtomically(fn, bytes);
  } catch (const std::bad_alloc&) {
    written = false;
  }
  // A failed write leaves no exchange file the host could misread.
  if (!written) DeleteFileSafe(fn);
  return written;
}
