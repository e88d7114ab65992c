#pragma once
// The value text of the dimension: the measured length as the user wants to read it.

#include <string>

#include "dimension/dim_options.h"

namespace dimension {

// Builds prefix + number (+ unit) + suffix from the unrounded length in drawing
// units. The number is converted to metres if asked, rounded to the chosen
// precision and mode, formatted with or without thousands separators, stripped of
// trailing fraction zeros unless they are to be shown, and turned into full-width
// characters if asked; the prefix, the unit ("mm" or the full-width "ｍ") and the
// suffix are put around it unchanged. Expects the prefix and suffix
// as PrepareOptions makes them. Raises FloatError on overflow.
std::u16string BuildValueText(double length, const DimOptions& options);

}  // namespace dimension
