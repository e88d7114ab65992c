// Writes a large, realistic host exchange file:
//   gen_exchange <file> <entity count> [utf8|sjis]
// The default encoding is UTF-8 with its byte-order mark.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "sample_exchange_file.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: gen_exchange <file> <entity count> [utf8|sjis]\n");
    return 2;
  }
  const long long count = std::atoll(argv[2]);
  const std::string encoding_name = argc > 3 ? argv[3] : "utf8";
  if (count <= 0 || (encoding_name != "utf8" && encoding_name != "sjis")) {
    std::fprintf(stderr, "gen_exchange: a positive count and utf8 or sjis, please\n");
    return 2;
  }
  const SampleExchangeFile file = MakeSampleExchangeFile(
      count, encoding_name == "sjis" ? SampleEncoding::ShiftJis : SampleEncoding::Utf8WithMark);
  std::ofstream out(argv[1], std::ios::binary);
  out.write(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
  out.close();
  if (!out) {
    std::fprintf(stderr, "gen_exchange: cannot write %s\n", argv[1]);
    return 1;
  }
  std::printf("%s: %lld entities, %lld lines, %zu bytes\n", argv[1],
              static_cast<long long>(file.entities), static_cast<long long>(file.lines),
              file.bytes.size());
  return 0;
}
