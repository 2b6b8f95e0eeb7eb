#pragma once
// A segment cut to a rectangle in double precision, so that what reaches the
// painter is finite and near the drawing whatever the function's values.

#include <optional>

namespace molan::explorer {

struct Segment {
    double x1, y1, x2, y2;
};

struct ClipBox {
    double left, top, right, bottom;
};

// The part of s inside box, or nothing (also for a non-finite coordinate).
std::optional<Segment> clipSegment(Segment s, const ClipBox& box);

}  // namespace molan::explorer
