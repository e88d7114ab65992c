#include "dimension/dimension_run.h"

#include "dimension/dimension_commands.h"
#include "dimension/dimension_plan.h"
#include "dimension/host_input.h"
#include "exchange/jg_data.h"

namespace {

void ShowStatus(const std::function<void(const std::u16string&)>& set_status,
                const std::u16string& caption) {
  if (set_status) set_status(caption);
}

}  // namespace

DimensionOutcome RunDimension(TJGdata& jg, const DimOptions& options,
                              const std::u16string& exchange_path,
                              const std::function<void(const std::u16string&)>& set_status) {
  const std::optional<dimension::DimensionInput> input = dimension::ReadDimensionInput(jg);
  if (!input) return DimensionOutcome::Unbuildable;
  // The whole dimension is computed before anything reaches the command buffer, so
  // a zero length or an unbuildable drawing leaves the buffer as it was.
  const dimension::DimensionPlan plan = dimension::PlanDimension(*input, options);
  if (plan.outcome != DimensionOutcome::Written) return plan.outcome;

  ShowStatus(set_status, u"処理中です");
  dimension::SendCommands(plan.commands, jg);
  ShowStatus(set_status, u"ファイル生成中です");
  return jg.SaveTempFile(exchange_path) ? DimensionOutcome::Written : DimensionOutcome::WriteFailed;
}
