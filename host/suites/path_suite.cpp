/*
 * Through this path suite plug-ins read and write a path's segment list and closed flag, and
 * reverse its segments. withPath resolves the handle on the main thread and passes only path art
 * to the body, so every function gives the same answers for a bad handle or the wrong kind of art.
 * Calls that change the geometry set kReshaped in the art's change flags.
 */
#include "host/suites/suite_call.hpp"
#include "host/suites/suites.hpp"

namespace host {
namespace {

// Path art behind a handle, or the error to answer.
template <class Body>
HdiErr withPath(HdiArtHandle handle, Body&& body) {
  return suite::onMain([&](Host& h) {
    Art* a = suite::art(h, handle);
    if (!a) return HDI_ERR_BAD_PARAMETER;
    if (a->kind != ArtKind::Path) return HDI_ERR_WRONG_ART;
    return body(*a);
  });
}

// corner is written as 1 or 0, and any non-zero value reads back as true.
HdiPathSegment toAbi(const Segment& s) {
  return {{s.p.x, s.p.y}, {s.in.x, s.in.y}, {s.out.x, s.out.y}, s.corner ? HdiBool{1} : HdiBool{0}};
}

Segment fromAbi(const HdiPathSegment& s) {
  return {{s.p.x, s.p.y}, {s.in.x, s.in.y}, {s.out.x, s.out.y}, s.corner != 0};
}

HdiErr getPathSegmentCount(HdiArtHandle path, std::int32_t* count) {
  return withPath(path, [&](Art& a) {
    if (!count) return HDI_ERR_BAD_PARAMETER;
    *count = static_cast<std::int32_t>(a.segments.size());
    return HDI_ERR_NONE;
  });
}

HdiErr setPathSegmentCount(HdiArtHandle path, std::int32_t count) {
  return withPath(path, [&](Art& a) {
    if (count < 0) return HDI_ERR_BAD_PARAMETER;
    // Growing the path adds corner segments whose point and both handles sit on the last anchor,
    // or on the origin when the path is empty. A path ending at (5,2), grown from 2 to 4 segments,
    // gains two segments at (5,2). Shrinking drops segments from the end.
    const Point last = a.segments.empty() ? Point{} : a.segments.back().p;
    a.segments.resize(static_cast<std::size_t>(count), Segment{last, last, last, true});
    a.changes |= kReshaped;
    return HDI_ERR_NONE;
  });
}

HdiErr getPathSegments(HdiArtHandle path, std::int32_t start, std::int32_t count,
                       HdiPathSegment* segments) {
  return withPath(path, [&](Art& a) {
    // start + count is added in size_t, so two large int32 values cannot wrap around. With 4
    // segments, start 2 with count 2 passes, but start 3 with count 2 fails.
    if (start < 0 || count < 0 || (count > 0 && !segments) ||
        static_cast<std::size_t>(start) + static_cast<std::size_t>(count) > a.segments.size())
      return HDI_ERR_BAD_PARAMETER;
    for (std::int32_t i = 0; i < count; ++i)
      segments[i] = toAbi(a.segments[static_cast<std::size_t>(start + i)]);
    return HDI_ERR_NONE;
  });
}

HdiErr setPathSegments(HdiArtHandle path, std::int32_t start, std::int32_t count,
                       const HdiPathSegment* segments) {
  return withPath(path, [&](Art& a) {
    // start may equal the current size, which appends. With 4 segments, start 3 and count 3 grows
    // the list to 6 and overwrites segments 3 to 5.
    if (start < 0 || count < 0 || (count > 0 && !segments) ||
        static_cast<std::size_t>(start) > a.segments.size())
      return HDI_ERR_BAD_PARAMETER;
    const auto end = static_cast<std::size_t>(start) + static_cast<std::size_t>(count);
    if (end > a.segments.size()) a.segments.resize(end);
    for (std::int32_t i = 0; i < count; ++i)
      a.segments.set(static_cast<std::size_t>(start + i), fromAbi(segments[i]));
    a.changes |= kReshaped;
    return HDI_ERR_NONE;
  });
}

HdiErr getPathClosed(HdiArtHandle path, HdiBool* closed) {
  return withPath(path, [&](Art& a) {
    if (!closed) return HDI_ERR_BAD_PARAMETER;
    *closed = a.closed ? 1 : 0;
    return HDI_ERR_NONE;
  });
}

HdiErr setPathClosed(HdiArtHandle path, HdiBool closed) {
  return withPath(path, [&](Art& a) {
    // kReshaped is set only when the flag actually changes; setting the same value leaves the
    // change flags as they were.
    if (a.closed != (closed != 0)) a.changes |= kReshaped;
    a.closed = closed != 0;
    return HDI_ERR_NONE;
  });
}

HdiErr reversePathSegments(HdiArtHandle path) {
  return withPath(path, [&](Art& a) {
    reversePath(a);
    return HDI_ERR_NONE;
  });
}

}  // namespace

const HdiPathSuite& pathSuite() {
  // Entries are placed by position, so their order must follow the fields of HdiPathSuite.
  static const HdiPathSuite suite = {getPathSegmentCount, setPathSegmentCount, getPathSegments,
                                     setPathSegments,     getPathClosed,       setPathClosed,
                                     reversePathSegments};
  return suite;
}

}  // namespace host
