// Draws host exchange files as an SVG picture:
//
//   r803_render <JWC_TEMP.TXT> [<more exchange files>...] <out.svg>
//
// Every entity the files hold is drawn in its own attributes, fitted to the page.
// Several files are read one after another into one exchange object, as the host
// reads them: the host's file followed by the commands a tool wrote back shows the
// drawing with what the tool added. Exit code 0 on success, 1 when a file cannot be
// read or the picture cannot be written, 2 for a wrong command line.

#include <cstdio>
#include <string>

#include "common/number_format.h"
#include "common/text_codec.h"
#include "exchange/jg_data.h"
#include "platform/platform.h"
#include "render/render_exchange.h"
#include "render/svg_writer.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: r803_render <JWC_TEMP.TXT> [<more exchange files>...] <out.svg>\n");
    return 2;
  }
  platform::FixFloatingPointMode();
  CaptureNumberFormat();

  TJGdata jg;
  for (int i = 1; i < argc - 1; ++i) {
    if (!jg.OpenTempFile(Utf8ToUtf16(argv[i]))) {
      std::fprintf(stderr, "r803_render: cannot read %s\n", argv[i]);
      return 1;
    }
  }
  render::DisplayList list;
  render::RenderExchangeData(jg, list);
  const char* target = argv[argc - 1];
  std::FILE* out = std::fopen(target, "wb");
  bool written = out != nullptr;
  if (out) {
    render::WriteSvg(list, {}, [&](std::string_view piece) {
      written = written && std::fwrite(piece.data(), 1, piece.size(), out) == piece.size();
    });
    written = std::fclose(out) == 0 && written;
  }
  if (!written) {
    std::fprintf(stderr, "r803_render: cannot write %s\n", target);
    return 1;
  }
  return 0;
}
