#include "render/render_commands.h"

#include <cmath>

#include "common/geometry.h"
#include "common/number_text.h"
#include "common/text_helpers.h"
#include "exchange/jg_data.h"
#include "render/host_style.h"
#include "render/text_layout.h"

namespace render {

namespace {

using namespace dimension;

constexpr double kEpsilon = 1e-10;
constexpr int32_t kMaxWidth = 30000;
constexpr int32_t kLowestMarkerCode = -7;
constexpr int32_t kHighestMarkerCode = 11;
constexpr int32_t kMarkerCodeForOthers = -3;

bool Coincide(double x1, double y1, double x2, double y2) {
  return std::fabs(x1 - x2) < kEpsilon && std::fabs(y1 - y2) < kEpsilon;
}

// The host's attributes while it executes the commands.
struct DrawingState {
  int32_t lgrp = 0;
  int32_t col = 1;
  int32_t point_col = 1;
  int32_t ltp = 1;
  int32_t wid = 0;
  std::u16string font;
  int32_t style = 1;  // 0: the free sizes below; 1..10: the host's style
  TextSizes free_sizes;
  int32_t free_col = 1;
  int32_t base_point = 0;
};

DrawingState HostState(const TJGdata& host) {
  DrawingState s;
  s.lgrp = host.CurLGrp;
  s.col = host.CurCol;
  s.point_col = host.CurCol;
  s.ltp = host.CurLtp;
  s.wid = host.CurWid;
  s.font = host.CurFont.empty() ? std::u16string(kDefaultFontName) : host.CurFont;
  s.style = host.CurMjs;
  s.free_sizes = {host.CurMjsW, host.CurMjsH, host.CurMjsD};
  s.free_col = host.CurMjsC;
  return s;
}

// The length the host writes for a dimension without text: rounded to 1e-10.
std::u16string LengthText(double lx1, double ly1, double lx2, double ly2) {
  const double length = PointDistance(lx1, ly1, lx2, ly2);
  return FloatToText(std::floor(length / kEpsilon + 0.5) * kEpsilon);
}

class CommandRenderer {
 public:
  CommandRenderer(const TJGdata& host, DisplayList& out)
      : host_(host), out_(out), state_(HostState(host)) {}

  void operator()(const LayerGroupCommand& c) { state_.lgrp = c.lgrp; }
  void operator()(const LayerCommand&) {}
  void operator()(const LineColorCommand& c) { state_.col = c.col; }
  void operator()(const PointColorCommand& c) { state_.point_col = c.col; }
  void operator()(const LineTypeCommand& c) { state_.ltp = c.ltp; }
  void operator()(const LineWidthCommand& c) {
    if (!host_.WidF) return;  // the host is not told widths it did not report
    const int32_t wid = c.wid == -1 ? host_.CurWid : c.wid;
    state_.wid = wid < 0 || wid > kMaxWidth ? 0 : wid;
  }
  void operator()(const FontCommand& c) {
    state_.font = c.font.empty() || c.font == u"<>" ? host_.CurFont : c.font;
  }
  void operator()(const TextStyleCommand& c) {
    if (c.mjs < 0 || c.mjs > 10) {
      state_.style = host_.CurMjs;
      if (state_.style == 0) {
        state_.free_sizes = {host_.CurMjsW, host_.CurMjsH, host_.CurMjsD};
        state_.free_col = host_.CurMjsC;
      }
      return;
    }
    state_.style = c.mjs;
    if (c.mjs == 0) {
      state_.free_sizes = {c.mw, c.mh, c.md};
      state_.free_col = c.col;
    }
  }
  void operator()(const BasePointCommand& c) {
    state_.base_point = c.mbs < 0 || c.mbs > 8 ? 0 : c.mbs;
  }
  void operator()(const EntityFlagsCommand&) {}  // the flags do not change the look

  void operator()(const LineCommand& c) { AddSegment(c.x1, c.y1, c.x2, c.y2); }

  void operator()(const TextCommand& c) { AddText(c.x1, c.y1, c.x2, c.y2, c.text); }

  void operator()(const DimensionCommand& c) {
    if (Coincide(c.lx1, c.ly1, c.lx2, c.ly2)) return;
    if (std::fabs(c.tx2) <= kEpsilon && std::fabs(c.ty2) <= kEpsilon) return;
    AddSegment(c.lx1, c.ly1, c.lx2, c.ly2);
    const bool blank = StripSpaces(c.text).empty();
    AddText(c.tx1, c.ty1, c.tx2, c.ty2, blank ? LengthText(c.lx1, c.ly1, c.lx2, c.ly2) : c.text);
  }

  void operator()(const MarkerCommand& c) {
    const int32_t code =
        c.cod < kLowestMarkerCode || c.cod > kHighestMarkerCode ? kMarkerCodeForOthers : c.cod;
    const double scale = std::fabs(c.bai) <= kEpsilon ? 1 : c.bai;
    out_.items.emplace_back(Marker{{c.x, c.y},
                                   code,
                                   scale * PaperScale(host_, state_.lgrp),
                                   c.ang,
                                   PenColour(host_, state_.point_col)});
  }

 private:
  void AddSegment(double x1, double y1, double x2, double y2) {
    if (Coincide(x1, y1, x2, y2)) return;
    out_.items.emplace_back(Segment{
        {x1, y1}, {x2, y2}, MakeStroke(host_, state_.col, state_.ltp, state_.wid, state_.lgrp)});
  }

  void AddText(double x1, double y1, double x2, double y2, const std::u16string& text) {
    TextSizes sizes = state_.free_sizes;
    int32_t col = state_.free_col;
    if (state_.style >= 1 && state_.style <= 10) {
      const TJwwMojisyu& style = host_.Mojisyu[static_cast<size_t>(state_.style)];
      sizes = {style.W, style.H, style.D};
      col = style.Col;
    }
    const TextPlacement placement{{x1, y1}, {x2, y2}, state_.base_point};
    if (auto laid = LayOutText(placement, text, sizes, PaperScale(host_, state_.lgrp),
                               PenColour(host_, col), out_.FontIndex(state_.font))) {
      out_.items.emplace_back(std::move(*laid));
    }
  }

  const TJGdata& host_;
  DisplayList& out_;
  DrawingState state_;
};

}  // namespace

void RenderCommands(const DimCommands& commands, const TJGdata& host, DisplayList& out) {
  CommandRenderer renderer(host, out);
  for (const DimCommand& command : commands) std::visit(renderer, command);
}

}  // namespace render
