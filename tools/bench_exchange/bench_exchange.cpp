// Throughput of the exchange library on a realistic file of a million entities:
// decoding and reading (UTF-8 and Shift_JIS), and buffering commands and writing them.
// Reports MB/s (bytes of the file) and entities/s.
//   bench_exchange [--entities=N] [benchmark options]

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/text_codec.h"
#include "exchange/jg_data.h"
#include "platform/platform.h"
#include "sample_exchange_file.h"

namespace {

int64_t g_entities = 1000000;

std::filesystem::path BenchFolder() {
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() /
                ("r803-bench-" +
                 std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}

std::u16string PathText(const std::filesystem::path& path) { return Utf8ToUtf16(path.string()); }

struct SampleOnDisk {
  std::filesystem::path path;
  int64_t bytes = 0;
  int64_t entities = 0;
};

// Written once per encoding and kept for every run of the benchmark.
const SampleOnDisk& Sample(SampleEncoding encoding) {
  static SampleOnDisk samples[2];
  SampleOnDisk& sample = samples[encoding == SampleEncoding::ShiftJis ? 1 : 0];
  if (sample.bytes == 0) {
    const SampleExchangeFile file = MakeSampleExchangeFile(g_entities, encoding);
    sample.path = BenchFolder() / (encoding == SampleEncoding::ShiftJis ? "sjis.txt" : "utf8.txt");
    std::ofstream(sample.path, std::ios::binary)
        .write(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
    sample.bytes = static_cast<int64_t>(file.bytes.size());
    sample.entities = file.entities;
  }
  return sample;
}

void ReportRates(benchmark::State& state, int64_t bytes, int64_t entities) {
  state.SetBytesProcessed(state.iterations() * bytes);
  state.counters["entities/s"] = benchmark::Counter(
      static_cast<double>(state.iterations() * entities), benchmark::Counter::kIsRate);
  state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
}

void BM_Read(benchmark::State& state, SampleEncoding encoding) {
  const SampleOnDisk& sample = Sample(encoding);
  const std::u16string path = PathText(sample.path);
  int64_t read = 0;
  for (auto _ : state) {
    TJGdata jg;
    if (!jg.OpenTempFile(path)) state.SkipWithError("file not read");
    read = jg.EntN;
    benchmark::DoNotOptimize(jg.EntLineN);
  }
  if (read != sample.entities) state.SkipWithError("entity count differs from the sample");
  ReportRates(state, sample.bytes, sample.entities);
}

// Emits every entity of a loaded sample as commands, restating its attributes as a
// tool does, then writes the buffer.
void EmitAndSave(TJGdata& source, TJGdata& out, const std::u16string& path) {
  out.S_Init();
  for (int32_t p = 0; p < source.EntN; ++p) {
    const TJwwEntNo entry = source.EntNo[static_cast<size_t>(p)];
    const auto i = static_cast<size_t>(entry.no);
    const auto restate = [&](const TJwwEntAttr& at) {
      out.S_LGrp(at.LGrp);
      out.S_Lay(at.Lay);
      out.S_Col(at.Col, 0);
      out.S_Ltp(at.Ltp, 0);
      out.S_Attr(at.Attr);
    };
    switch (entry.yn) {
      case kKindLine: {
        const TJwwEntLine& l = source.EntLine[i];
        restate(l.att);
        out.S_Line(l.x1, l.y1, l.x2, l.y2);
        break;
      }
      case kKindCircle: {
        const TJwwEntCircle& c = source.EntCirc[i];
        restate(c.att);
        out.S_Circle(c.cx, c.cy, c.cr);
        break;
      }
      case kKindArc: {
        const TJwwEntArc& a = source.EntArc[i];
        restate(a.att);
        out.S_Arc(a.cx, a.cy, a.cr, a.sa, a.ea, a.he, a.ka);
        break;
      }
      case kKindText: {
        const TJwwEntText& t = source.EntText[i];
        out.S_Mjs(t.cn, t.mw, t.mh, t.md, t.att.Col, 0);
        out.S_Font(t.fo);
        out.S_Text(t.no, t.x1, t.y1, t.x2, t.y2, t.st);
        break;
      }
      case kKindPoint: {
        const TJwwEntPnt& pt = source.EntPnt[i];
        out.S_PCol(pt.att.Col, 0);
        out.S_Ten(pt.px, pt.py);
        break;
      }
      case kKindMark: {
        const TJwwEntMark& m = source.EntMark[i];
        out.S_Mark(m.px, m.py, m.bai, m.ang, m.cod);
        break;
      }
      case kKindDim: {
        const TJwwEntDim& d = source.EntDim[i];
        restate(d.att);
        out.S_Dim(d.lin.x1, d.lin.y1, d.lin.x2, d.lin.y2, d.txt.x1, d.txt.y1, d.txt.x2, d.txt.y2,
                  d.txt.st);
        break;
      }
      case kKindSolid4: {
        const TJwwEntSld4& s = source.EntSld4[i];
        out.S_SCol(s.Color);
        out.S_Solid4(s.x1, s.y1, s.x2, s.y2, s.x3, s.y3, s.x4, s.y4);
        break;
      }
      case kKindSolidC: {
        const TJwwEntSldC& s = source.EntSldC[i];
        out.S_SolidC(s.cx, s.cy, s.cr, s.he, s.ka, s.sa, s.da, s.fl);
        break;
      }
      default:
        break;
    }
  }
  if (!out.SaveTempFile(path)) std::abort();
}

void BM_BufferAndWrite(benchmark::State& state, SampleEncoding encoding) {
  const SampleOnDisk& sample = Sample(encoding);
  TJGdata source;
  source.OpenTempFile(PathText(sample.path));
  const std::filesystem::path out_path = BenchFolder() / "out.txt";
  const std::u16string out = PathText(out_path);
  for (auto _ : state) {
    TJGdata jg;
    jg.MojiCode = source.MojiCode;
    EmitAndSave(source, jg, out);
  }
  ReportRates(state, static_cast<int64_t>(std::filesystem::file_size(out_path)), source.EntN);
}

BENCHMARK_CAPTURE(BM_Read, Utf8, SampleEncoding::Utf8WithMark)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Read, ShiftJis, SampleEncoding::ShiftJis)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BufferAndWrite, Utf8, SampleEncoding::Utf8WithMark)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BufferAndWrite, ShiftJis, SampleEncoding::ShiftJis)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  platform::FixFloatingPointMode();
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--entities=", 11) == 0) g_entities = std::atoll(argv[i] + 11);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  std::filesystem::remove_all(BenchFolder(), ignored);
  return 0;
}
