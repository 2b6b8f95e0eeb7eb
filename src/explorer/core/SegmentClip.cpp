/*
 * Clips a segment to an axis-aligned box by the Liang–Barsky parameter method. Non-finite input is
 * rejected first.
 */
#include "SegmentClip.h"

#include <algorithm>
#include <cmath>

namespace molan::explorer {

std::optional<Segment> clipSegment(Segment s, const ClipBox& box)
{
    if (!std::isfinite(s.x1) || !std::isfinite(s.y1) || !std::isfinite(s.x2) || !std::isfinite(s.y2)) {
        return std::nullopt;
    }
    const double dx = s.x2 - s.x1;
    const double dy = s.y2 - s.y1;
    double t0 = 0.0;
    double t1 = 1.0;
    // Liang–Barsky: each edge trims the parameter range [t0, t1].
    const double p[4] = {-dx, dx, -dy, dy};
    // Each q is the start's distance inside one edge, so top must be the smaller y.
    const double q[4] = {s.x1 - box.left, box.right - s.x1, s.y1 - box.top, box.bottom - s.y1};
    for (int k = 0; k < 4; ++k) {
        // A segment parallel to an edge lies wholly outside it when q is negative; otherwise that
        // edge does not limit it.
        if (p[k] == 0.0) {
            if (q[k] < 0.0) {
                return std::nullopt;
            }
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0.0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) {
            return std::nullopt;
        }
    }
    // Example: (−10,5)–(10,5) in a box 0…20 by 0…10 gives t0 = 0.5 and t1 = 1, so the result is
    // (0,5)–(10,5).
    return Segment{s.x1 + t0 * dx, s.y1 + t0 * dy, s.x1 + t1 * dx, s.y1 + t1 * dy};
}

}  // namespace molan::explorer
