// The host's exchange file as raw bytes, read in memory: every encoding, the line
// splitter, the tokeniser and the dispatch, then a dimension planned on what was read
// and its commands encoded as the file the host would get. Nothing may crash, leak or
// raise (the plan turns every floating-point fault into its Unbuildable outcome);
// what was read must be consistent, carry no control characters, and the encoded file
// must hold exactly the buffered command lines. The same run through the files on
// disk is in fuzz_dialog_files.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "dimension/dimension_commands.h"
#include "dimension/dimension_plan.h"
#include "dimension/host_input.h"
#include "exchange/entity_kinds.h"
#include "exchange/record_fields.h"
#include "fuzz_support.h"
#include "r803/exchange/jg_data.h"
#include "recycled_data.h"

using namespace r803;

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

// No text of the record (its name, its font, its string), nor of a record within it,
// holds a control character.
template <typename Record>
void CheckTexts(const Record& record) {
  std::apply(
      [](const auto&... fields) {
        const auto check = [](const auto& field) {
          using Field = std::decay_t<decltype(field)>;
          if constexpr (std::is_same_v<Field, std::u16string>) {
            if (HasControlCharacter(field)) fuzz::Fail("record text control char");
          } else if constexpr (requires { Fields(field); }) {
            CheckTexts(field);
          }
        };
        (check(fields), ...);
      },
      Fields(record));
}

void CheckRead(const TJGdata& jg) {
  CheckArray(jg.EntNo, jg.EntN);
  int64_t total = 0;
  ForEachEntityKind(jg, [&](auto, const auto& array, int32_t count) {
    CheckArray(array, count);
    total += count;
    for (int32_t i = 0; i < count; ++i) CheckTexts(array[static_cast<size_t>(i)]);
  });
  if (total != jg.EntN) fuzz::Fail("index length differs from the sum of the kinds");
  // Every index entry names a stored record, and each record is named once, in order.
  std::array<int32_t, kEntityKindCount + 1> next{};
  for (int32_t p = 0; p < jg.EntN; ++p) {
    const TJwwEntNo& entry = jg.EntNo[static_cast<size_t>(p)];
    if (entry.yn < 1 || entry.yn > kEntityKindCount) fuzz::Fail("index kind");
    if (entry.no != next[static_cast<size_t>(entry.yn)]++) fuzz::Fail("index order");
  }
  if (jg.CurLGrp < 0 || jg.CurLGrp > 15 || jg.CurLay < 0 || jg.CurLay > 15)
    fuzz::Fail("current layer group or layer out of range");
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
