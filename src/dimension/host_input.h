#pragma once
// What the builder takes from the exchange object: scales, the picked line, the
// indicated points, the host's current attributes and its text styles.

#include <optional>

#include "dimension/dimension_plan.h"

class TJGdata;

namespace dimension {

// The first line entity is the line to measure; further ones are ignored, and
// none leaves the input without a line. Indicated points 2 and 3 are taken as they
// stand, set or not. Empty when a layer group number lies outside 0..15, so that
// no scale can be looked up for it.
std::optional<DimensionInput> ReadDimensionInput(const TJGdata& jg);

}  // namespace dimension
