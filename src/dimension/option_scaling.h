#pragma once
// The dialog's options made ready for one run: blank prefix and suffix dropped and
// the four paper distances turned into drawing units.

#include "dimension/dim_options.h"

namespace dimension {

// A prefix or suffix that holds only spaces (half-width, ideographic) or control
// characters becomes empty; any other keeps its text exactly, spaces included.
// TextGap, PointGap, Overshoot and ReverseOvershoot are multiplied by the scale S
// of the host's current layer group. Raises FloatError on overflow.
DimOptions PrepareOptions(const DimOptions& dialog, double S);

}  // namespace dimension
