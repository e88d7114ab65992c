#include "dimension/option_scaling.h"

#include "common/float_error.h"
#include "common/text_helpers.h"

namespace dimension {

namespace {

std::u16string DropIfBlank(const std::u16string& text) {
  return StripSpaces(text).empty() ? std::u16string() : text;
}

double ToDrawingUnits(double paper_mm, double S) {
  return StoreDouble(static_cast<long double>(paper_mm) * S);
}

}  // namespace

DimOptions PrepareOptions(const DimOptions& dialog, double S) {
  DimOptions options = dialog;
  options.Prefix = DropIfBlank(dialog.Prefix);
  options.Suffix = DropIfBlank(dialog.Suffix);
  options.TextGap = ToDrawingUnits(dialog.TextGap, S);
  options.PointGap = ToDrawingUnits(dialog.PointGap, S);
  options.Overshoot = ToDrawingUnits(dialog.Overshoot, S);
  options.ReverseOvershoot = ToDrawingUnits(dialog.ReverseOvershoot, S);
  return options;
}

}  // namespace dimension
