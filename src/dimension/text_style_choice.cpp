#include "dimension/text_style_choice.h"

#include <cstddef>

namespace dimension {

namespace {

ChosenTextStyle Numbered(int32_t number, const std::array<StyleSizes, 10>& numbered_styles) {
  return {number, numbered_styles[static_cast<std::size_t>(number - 1)]};
}

}  // namespace

ChosenTextStyle ChooseTextStyle(int32_t style_index, int32_t current_number,
                                const StyleSizes& current_free_sizes,
                                const std::array<StyleSizes, 10>& numbered_styles) {
  if (style_index >= 1 && style_index <= 10) return Numbered(style_index, numbered_styles);
  if (current_number == 0) return {0, current_free_sizes};
  const int32_t number = (current_number < 1 || current_number > 10) ? 1 : current_number;
  return Numbered(number, numbered_styles);
}

}  // namespace dimension
