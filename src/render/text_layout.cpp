#include "render/text_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/text_helpers.h"

namespace render {

namespace {

// The host's exchange commands treat values within this of zero as zero.
constexpr double kEpsilon = 1e-10;

// The host's blank test (nothing left after removing half-width and ideographic
// spaces and control characters), without building the stripped copy.
bool IsBlank(std::u16string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char16_t c) { return c == u' ' || c == u'\u3000' || c < 0x20; });
}

}  // namespace

std::optional<Text> LayOutText(const TextPlacement& placement, std::u16string_view text,
                               const TextSizes& sizes, double paper_scale, Rgb colour,
                               int32_t font) {
  const Point2 dir = placement.direction;
  if ((std::fabs(dir.x) <= kEpsilon && std::fabs(dir.y) <= kEpsilon) || IsBlank(text)) {
    return std::nullopt;
  }
  Text out;
  out.angle_deg = std::atan2(dir.y, dir.x) * 180 / std::numbers::pi;
  out.char_width = sizes.W * paper_scale;
  out.height = sizes.H * paper_scale;
  out.spacing = sizes.D * paper_scale;
  out.length = TextWidthInCells(text, sizes.W, sizes.D) * paper_scale;
  out.text = std::u16string(text);
  out.font = font;
  out.colour = colour;

  const int32_t code =
      placement.base_point >= 0 && placement.base_point <= 8 ? placement.base_point : 0;
  const double along = -(code % 3) * out.length / 2;
  const double across = -(code / 3) * out.height / 2;
  const double unit = std::hypot(dir.x, dir.y);
  const double ux = dir.x / unit;
  const double uy = dir.y / unit;
  out.start = {placement.point.x + along * ux - across * uy,
               placement.point.y + along * uy + across * ux};
  return out;
}

}  // namespace render
