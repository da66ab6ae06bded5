/*
 * Converts path styles between the document's PaintStyle and the plug-in record HdiPathStyle.
 * toAbiStyle cannot fail: it maps booleans to 0 or 1 and cuts the dash to what the record holds.
 * fromAbiStyle checks colours, cap, join, width and dash length while filling a local style, and
 * assigns the output only after every check passes.
 */
#include "host/suites/path_style_convert.hpp"

#include <algorithm>
#include <cmath>

namespace host {
namespace {

// The components are copied whatever the kind, so a None or paint-server colour still carries its
// stored gray and RGB values.
HdiColor toAbiColor(const Color& c) {
  HdiColor out{};
  switch (c.kind) {
    case Color::Kind::None:
    case Color::Kind::PaintServer:  // the interface has no kind for gradients
      out.kind = HDI_COLOR_NONE;
      break;
    case Color::Kind::Gray:
      out.kind = HDI_COLOR_GRAY;
      break;
    case Color::Kind::Rgb:
      out.kind = HDI_COLOR_RGB;
      break;
  }
  out.gray = c.gray;
  out.red = c.red;
  out.green = c.green;
  out.blue = c.blue;
  return out;
}

// Returns false for any kind code other than these three, and then writes nothing to out.
bool fromAbiColor(const HdiColor& c, Color& out) {
  switch (c.kind) {
    case HDI_COLOR_NONE:
      out.kind = Color::Kind::None;
      break;
    case HDI_COLOR_GRAY:
      out.kind = Color::Kind::Gray;
      break;
    case HDI_COLOR_RGB:
      out.kind = Color::Kind::Rgb;
      break;
    default:
      return false;
  }
  out.gray = c.gray;
  out.red = c.red;
  out.green = c.green;
  out.blue = c.blue;
  return true;
}

// Caps and joins are accepted only as the codes 0, 1 or 2.
bool knownCapOrJoin(std::int32_t code) {
  return code >= 0 && code <= 2;
}

}  // namespace

HdiPathStyle toAbiStyle(const PaintStyle& s) {
  HdiPathStyle out{};
  out.fillPaint = s.fillPaint ? 1 : 0;
  out.fill.color = toAbiColor(s.fillColor);
  out.fill.overprint = s.fillOverprint ? 1 : 0;
  out.strokePaint = s.strokePaint ? 1 : 0;
  out.stroke.color = toAbiColor(s.strokeColor);
  out.stroke.overprint = s.strokeOverprint ? 1 : 0;
  out.stroke.width = s.strokeWidth;
  // A dash with more values than HDI_MAX_DASH keeps only its first HDI_MAX_DASH values, and the
  // written length matches the number copied.
  const auto dashCount = std::min<std::size_t>(s.dash.size(), HDI_MAX_DASH);
  out.stroke.dash.length = static_cast<std::int32_t>(dashCount);
  out.stroke.dash.offset = s.dashOffset;
  std::copy_n(s.dash.begin(), dashCount, out.stroke.dash.values);
  out.stroke.cap = s.cap;
  out.stroke.join = s.join;
  out.stroke.miterLimit = s.miterLimit;
  out.evenOdd = s.evenOdd ? 1 : 0;
  out.resolution = s.resolution;
  return out;
}

HdiErr fromAbiStyle(const HdiPathStyle& in, PaintStyle& out) {
  // The result is built in a local and moved into out only at the end.
  PaintStyle s;
  if (!fromAbiColor(in.fill.color, s.fillColor) || !fromAbiColor(in.stroke.color, s.strokeColor))
    return HDI_ERR_BAD_PARAMETER;
  if (!knownCapOrJoin(in.stroke.cap) || !knownCapOrJoin(in.stroke.join))
    return HDI_ERR_BAD_PARAMETER;
  // isfinite rejects NaN and the infinities; a width of zero is allowed.
  if (!std::isfinite(in.stroke.width) || in.stroke.width < 0) return HDI_ERR_BAD_PARAMETER;
  // This check bounds the assign below, which reads dash.length values from the record's fixed
  // array.
  if (in.stroke.dash.length < 0 || in.stroke.dash.length > HDI_MAX_DASH)
    return HDI_ERR_BAD_PARAMETER;
  s.fillPaint = in.fillPaint != 0;
  s.fillOverprint = in.fill.overprint != 0;
  s.strokePaint = in.strokePaint != 0;
  s.strokeOverprint = in.stroke.overprint != 0;
  s.strokeWidth = in.stroke.width;
  s.dash.assign(in.stroke.dash.values, in.stroke.dash.values + in.stroke.dash.length);
  s.dashOffset = in.stroke.dash.offset;
  s.cap = in.stroke.cap;
  s.join = in.stroke.join;
  // The miter limit, dash offset and resolution are copied without range checks.
  s.miterLimit = in.stroke.miterLimit;
  s.evenOdd = in.evenOdd != 0;
  s.resolution = in.resolution;
  out = std::move(s);
  return HDI_ERR_NONE;
}

}  // namespace host
