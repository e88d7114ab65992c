#include "dimension/value_text.h"

#include "common/float_error.h"
#include "common/number_text.h"
#include "common/text_helpers.h"

namespace dimension {

namespace {

constexpr int32_t kMetres = 1;

std::u16string NumberText(double length, const DimOptions& options) {
  double value = length;
  if (options.UnitIndex == kMetres) value = StoreDouble(static_cast<long double>(value) / 1000.0L);
  const double rounded = RoundToPrecision(options.PrecisionIndex, options.RoundingMode, value);
  std::u16string number = options.GroupThousands
                              ? FormatGroupedDecimals(options.PrecisionIndex, rounded)
                              : FormatFixedDecimals(options.PrecisionIndex, rounded);
  if (options.ZeroDisplay == 0) number = TrimFractionZeros(number);
  if (options.FullWidth) number = ToFullWidth(number);
  return number;
}

}  // namespace

std::u16string BuildValueText(double length, const DimOptions& options) {
  std::u16string text = options.Prefix + NumberText(length, options);
  if (options.AppendUnit) text += options.UnitIndex == kMetres ? u"ｍ" : u"mm";
  text += options.Suffix;
  return text;
}

}  // namespace dimension
