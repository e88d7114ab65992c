#pragma once
// The whole dimension as a list of commands, computed from what the host reported
// and the dialog's options, without touching the exchange object.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "dimension/dim_options.h"
#include "dimension/dimension_commands.h"
#include "dimension/dimension_run.h"
#include "dimension/measurement_frame.h"
#include "dimension/text_style_choice.h"

namespace dimension {

// The host's current drawing attributes, restated before the dimension.
struct HostAttributes {
  int32_t LGrp = 0;
  int32_t Lay = 0;
  int32_t Col = 1;
  int32_t Ltp = 1;
  int32_t Wid = 0;
  std::u16string Font;
};

// The host's current text style: a number, and the free sizes used when it is 0.
struct HostTextStyle {
  int32_t number = 1;
  StyleSizes free_sizes{2, 2, 0, 1};
};

// Everything the builder reads from the host.
struct DimensionInput {
  double current_scale = 1;          // scale of the current layer group
  double line_scale = 1;             // scale of the measured line's layer group
  std::optional<MeasuredLine> line;  // absent when the host sent no line
  PlanePoint I2;                     // level of the dimension line
  PlanePoint I3;                     // position of the value along it
  HostAttributes attributes;
  HostTextStyle text_style;
  std::array<StyleSizes, 10> numbered_styles;  // the host's styles 1..10
};

struct DimensionPlan {
  DimensionOutcome outcome = DimensionOutcome::ZeroLength;
  DimCommands commands;  // empty unless the outcome is Written
};

// Builds the commands of one run. ZeroLength when there is no line or its measured
// length is below 1e-10; Unbuildable when a scale of 0 divides or any stored
// quantity overflows or turns invalid. Only a Written plan carries commands.
DimensionPlan PlanDimension(const DimensionInput& input, const DimOptions& dialog_options);

}  // namespace dimension
