#include "dimension/host_input.h"

#include <cstddef>

#include "exchange/jg_data.h"

namespace dimension {

namespace {

constexpr int32_t kLayerGroups = 16;
constexpr std::size_t kLevelPoint = 2;
constexpr std::size_t kValuePoint = 3;

bool IsLayerGroup(int32_t group) { return group >= 0 && group < kLayerGroups; }

double ScaleOf(const TJGdata& jg, int32_t group) {
  return jg.LGrpScale[static_cast<std::size_t>(group)];
}

PlanePoint IndicatedPoint(const TJGdata& jg, std::size_t number) {
  if (number >= jg.IPoints.size()) return {};
  return {jg.IPoints[number].x, jg.IPoints[number].y};
}

}  // namespace

std::optional<DimensionInput> ReadDimensionInput(const TJGdata& jg) {
  if (!IsLayerGroup(jg.CurLGrp)) return std::nullopt;
  DimensionInput input;
  input.current_scale = ScaleOf(jg, jg.CurLGrp);
  if (jg.EntLineN > 0 && !jg.EntLine.empty()) {
    const TJwwEntLine& picked = jg.EntLine[0];
    if (!IsLayerGroup(picked.att.LGrp)) return std::nullopt;
    input.line_scale = ScaleOf(jg, picked.att.LGrp);
    input.line = MeasuredLine{picked.x1, picked.y1, picked.x2, picked.y2};
  }
  input.I2 = IndicatedPoint(jg, kLevelPoint);
  input.I3 = IndicatedPoint(jg, kValuePoint);
  input.attributes = {jg.CurLGrp, jg.CurLay, jg.CurCol, jg.CurLtp, jg.CurWid, jg.CurFont};
  input.text_style = {jg.CurMjs, {jg.CurMjsW, jg.CurMjsH, jg.CurMjsD, jg.CurMjsC}};
  for (std::size_t number = 1; number <= input.numbered_styles.size(); ++number) {
    const TJwwMojisyu& style = jg.Mojisyu[number];
    input.numbered_styles[number - 1] = {style.W, style.H, style.D, style.Col};
  }
  return input;
}

}  // namespace dimension
