// The host's exchange file as raw bytes, read in memory: every encoding, the line
// splitter, the tokeniser and the dispatch, then a dimension planned on what was read
// and its commands encoded as the file the host would get. Nothing may crash, leak or
// raise (the plan turns every floating-point fault into its Unbuildable outcome);
// what was read must be consistent, carry no control characters, and the encoded file
// must hold exactly the buffered command lines. The same run through the files on
// disk is in fuzz_dialog_files.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dimension/dimension_commands.h"
#include "dimension/dimension_plan.h"
#include "dimension/host_input.h"
#include "exchange/jg_data.h"
#include "fuzz_support.h"
#include "recycled_data.h"

namespace {

bool HasControlCharacter(std::u16string_view text) {
  for (const char16_t c : text) {
    if (c < 0x20) return true;
  }
  return false;
}

template <typename Record>
void CheckArray(const std::vector<Record>& array, int32_t count) {
  if (count < 0 || static_cast<size_t>(count) > array.size()) fuzz::Fail("entity count");
}

void CheckRead(const TJGdata& jg) {
  CheckArray(jg.EntNo, jg.EntN);
  CheckArray(jg.EntLine, jg.EntLineN);
  CheckArray(jg.EntCirc, jg.EntCircN);
  CheckArray(jg.EntArc, jg.EntArcN);
  CheckArray(jg.EntText, jg.EntTextN);
  CheckArray(jg.EntPnt, jg.EntPntN);
  CheckArray(jg.EntMark, jg.EntMarkN);
  CheckArray(jg.EntDim, jg.EntDimN);
  CheckArray(jg.EntBlk, jg.EntBlkN);
  CheckArray(jg.EntSld2, jg.EntSld2N);
  CheckArray(jg.EntSld3, jg.EntSld3N);
  CheckArray(jg.EntSld4, jg.EntSld4N);
  CheckArray(jg.EntSldC, jg.EntSldCN);
  CheckArray(jg.EntSldE, jg.EntSldEN);
  CheckArray(jg.EntSldO, jg.EntSldON);
  CheckArray(jg.EntSldG, jg.EntSldGN);
  const int32_t counts[16] = {0,           jg.EntLineN, jg.EntCircN, jg.EntArcN,
                              jg.EntTextN, jg.EntPntN,  jg.EntMarkN, jg.EntDimN,
                              jg.EntBlkN,  jg.EntSld2N, jg.EntSld3N, jg.EntSld4N,
                              jg.EntSldCN, jg.EntSldEN, jg.EntSldON, jg.EntSldGN};
  int64_t total = 0;
  for (int32_t kind = 1; kind < 16; ++kind) total += counts[kind];
  if (total != jg.EntN) fuzz::Fail("index length differs from the sum of the kinds");
  // Every index entry names a stored record, and each record is named once, in order.
  int32_t next[16] = {};
  for (int32_t p = 0; p < jg.EntN; ++p) {
    const TJwwEntNo& entry = jg.EntNo[static_cast<size_t>(p)];
    if (entry.yn < 1 || entry.yn > 15) fuzz::Fail("index kind");
    if (entry.no != next[entry.yn]++) fuzz::Fail("index order");
  }
  if (jg.CurLGrp < 0 || jg.CurLGrp > 15 || jg.CurLay < 0 || jg.CurLay > 15)
    fuzz::Fail("current layer group or layer out of range");
  for (int32_t i = 0; i < jg.EntTextN; ++i) {
    const TJwwEntText& t = jg.EntText[static_cast<size_t>(i)];
    if (HasControlCharacter(t.st) || HasControlCharacter(t.fo)) fuzz::Fail("text control char");
  }
  if (HasControlCharacter(jg.CurFont) || HasControlCharacter(jg.ZumenFile))
    fuzz::Fail("font or file name control char");
}

// The written file split at CR LF; a lone CR or LF inside a line would be a command
// line the tool did not mean to write.
void CheckWritten(const TJGdata& jg, const std::string& bytes) {
  std::string_view text = bytes;
  if (jg.MojiCode) {
    if (!text.starts_with("\xEF\xBB\xBF")) fuzz::Fail("UTF-8 output without its mark");
    text.remove_prefix(3);
  }
  int64_t lines = 0;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find("\r\n", start);
    if (end == std::string_view::npos) fuzz::Fail("output does not end in CR LF");
    const std::string_view line = text.substr(start, end - start);
    if (line.find_first_of("\r\n") != std::string_view::npos) fuzz::Fail("stray line break");
    ++lines;
    start = end + 2;
  }
  if (lines != (jg.t_MemN == 0 ? 1 : jg.t_MemN)) fuzz::Fail("output line count");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::InitProcess();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::RecycledData recycled(0);
  TJGdata& jg = *recycled;
  if (!jg.OpenTempBytes(std::string_view(reinterpret_cast<const char*>(data), size)))
    fuzz::Fail("bytes in memory were not read");
  CheckRead(jg);

  DimOptions options;
  options.AsDimension = size % 2 == 1;
  options.StartKind = static_cast<int32_t>(size % 12);
  options.EndKind = static_cast<int32_t>(size / 12 % 12);
  options.StyleIndex = static_cast<int32_t>(size % 11);
  const dimension::DimensionPlan plan =
      dimension::PlanDimension(dimension::ReadDimensionInput(jg), options);
  if (plan.outcome != dimension::DimensionOutcome::Written) {
    if (!plan.commands.empty()) fuzz::Fail("commands for a dimension that cannot be drawn");
    return 0;
  }
  jg.S_Init();
  dimension::SendCommands(plan.commands, jg);
  if (jg.t_MemN == 0) fuzz::Fail("a drawn dimension buffered no command");
  CheckWritten(jg, jg.SaveTempBytes());
  return 0;
}
