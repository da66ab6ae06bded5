/*
 * Translates a path's paint style between the kit's PathStyle and the host's plain HdiPathStyle
 * record, in both directions. The two public functions walk every field and hand each piece to an
 * overload here: booleans become 0 or 1, colours map by kind, dashes are copied into a fixed
 * array, and caps and joins map enum to host constant. Going to the host, dash entries past
 * HDI_MAX_DASH are dropped. Coming back, an unknown colour kind, cap or join falls back to a
 * default colour, butt or miter, and a dash length out of range is clamped.
 */
#include "style_conversion.hpp"

#include <algorithm>
#include <cstddef>

namespace hdi::core::internal {
namespace {

HdiBool toHost(bool flag) {
  return flag ? 1 : 0;
}

// Fields the colour's type does not use stay zero, from the value-initialised host record.
HdiColor toHost(const ArtColor& color) {
  HdiColor host{};
  switch (color.type()) {
    case ArtColor::TypeNone:
      host.kind = HDI_COLOR_NONE;
      break;
    case ArtColor::TypeGray:
      host.kind = HDI_COLOR_GRAY;
      host.gray = color.grayValue();
      break;
    case ArtColor::TypeRGB:
      host.kind = HDI_COLOR_RGB;
      host.red = color.red();
      host.green = color.green();
      host.blue = color.blue();
      break;
  }
  return host;
}

ArtColor fromHost(const HdiColor& color) {
  switch (color.kind) {
    case HDI_COLOR_GRAY:
      return ArtColor::gray(color.gray);
    case HDI_COLOR_RGB:
      return ArtColor::rgb(color.red, color.green, color.blue);
    // Any other kind, HDI_COLOR_NONE included, gives a default-constructed ArtColor.
    default:
      return ArtColor();
  }
}

HdiDash toHost(const DashStyle& dash) {
  HdiDash host{};
  // A list longer than HDI_MAX_DASH is cut there, and length reports the count actually copied, so
  // the host never reads past what was written.
  const std::size_t used = std::min<std::size_t>(dash.values.size(), HDI_MAX_DASH);
  host.length = static_cast<int32_t>(used);
  host.offset = dash.offset;
  std::copy_n(dash.values.begin(), used, host.values);
  return host;
}

DashStyle fromHost(const HdiDash& dash) {
  DashStyle style;
  // A negative length reads as no dash, and one above HDI_MAX_DASH reads only the array's
  // capacity, so assign never runs past dash.values.
  const int32_t used = std::clamp<int32_t>(dash.length, 0, HDI_MAX_DASH);
  style.values.assign(dash.values, dash.values + used);
  style.offset = dash.offset;
  return style;
}

int32_t toHost(StrokeCap cap) {
  switch (cap) {
    case StrokeCapButt:
      return HDI_CAP_BUTT;
    case StrokeCapRound:
      return HDI_CAP_ROUND;
    case StrokeCapProjecting:
      return HDI_CAP_PROJECTING;
  }
  // Reached only for a value outside the three enumerators; the host then gets butt.
  return HDI_CAP_BUTT;
}

StrokeCap capFromHost(int32_t cap) {
  switch (cap) {
    case HDI_CAP_ROUND:
      return StrokeCapRound;
    case HDI_CAP_PROJECTING:
      return StrokeCapProjecting;
    // Unknown host codes read as butt, the same fallback toHost uses.
    default:
      return StrokeCapButt;
  }
}

int32_t toHost(StrokeJoin join) {
  switch (join) {
    case StrokeJoinMiter:
      return HDI_JOIN_MITER;
    case StrokeJoinRound:
      return HDI_JOIN_ROUND;
    case StrokeJoinBevel:
      return HDI_JOIN_BEVEL;
  }
  // Reached only for a value outside the three enumerators; the host then gets miter.
  return HDI_JOIN_MITER;
}

StrokeJoin joinFromHost(int32_t join) {
  switch (join) {
    case HDI_JOIN_ROUND:
      return StrokeJoinRound;
    case HDI_JOIN_BEVEL:
      return StrokeJoinBevel;
    default:
      return StrokeJoinMiter;
  }
}

}  // namespace

HdiPathStyle toHost(const PathStyle& style) {
  HdiPathStyle host{};
  host.fillPaint = toHost(style.fillPaint);
  host.fill.color = toHost(style.fill.color);
  host.fill.overprint = toHost(style.fill.overprint);
  host.strokePaint = toHost(style.strokePaint);
  host.stroke.color = toHost(style.stroke.color);
  host.stroke.overprint = toHost(style.stroke.overprint);
  host.stroke.width = style.stroke.width;
  host.stroke.dash = toHost(style.stroke.dash);
  host.stroke.cap = toHost(style.stroke.cap);
  host.stroke.join = toHost(style.stroke.join);
  host.stroke.miterLimit = style.stroke.miterLimit;
  host.evenOdd = toHost(style.evenOdd);
  host.resolution = style.resolution;
  return host;
}

// Each host flag counts as true when it is nonzero, not only when it is 1.
PathStyle fromHost(const HdiPathStyle& host) {
  PathStyle style;
  style.fillPaint = host.fillPaint != 0;
  style.fill.color = fromHost(host.fill.color);
  style.fill.overprint = host.fill.overprint != 0;
  style.strokePaint = host.strokePaint != 0;
  style.stroke.color = fromHost(host.stroke.color);
  style.stroke.overprint = host.stroke.overprint != 0;
  style.stroke.width = host.stroke.width;
  style.stroke.dash = fromHost(host.stroke.dash);
  style.stroke.cap = capFromHost(host.stroke.cap);
  style.stroke.join = joinFromHost(host.stroke.join);
  style.stroke.miterLimit = host.stroke.miterLimit;
  style.evenOdd = host.evenOdd != 0;
  style.resolution = host.resolution;
  return style;
}

}  // namespace hdi::core::internal
