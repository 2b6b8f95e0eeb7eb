#pragma once
// Parametric curves (x(t), y(t)) for t from a to b, and polar curves r(θ)
// for θ from a to b as the points (r cos θ, r sin θ), sampled into polylines
// that stay within a pixel of the curve.
//
// t is first cut into kInitialSegments equal steps; each step is halved
// while, in pixels, its midpoint lies more than a quarter pixel off the chord
// or the chord is longer than 8 pixels, so points crowd where the curve bends
// or speeds up. A step still more than a pixel long when t can be halved no
// further (or after 60 halvings) is a jump or a pole: the line breaks there. Where the curve is undefined (a
// coordinate NaN or infinite) the line breaks too, after closing in on the
// edge of the defined stretch by bisection. Steps whose ends are far outside
// the view are not refined.
//
// At most maxSamples evaluations (kMaxTraceSamples by default) besides the
// kInitialSegments + 1 of the first cut; past that the steps left are drawn
// as they are and complete is false.
//
//   x = 2cos t, y = sin t, t from 0 to 2π  -> one closed polyline
//   x = t, y = tan t                        -> one polyline per branch
//   r = 1 + cos θ, θ from 0 to 2π           -> the cardioid, cusp at the origin

#include "ExplorerView.h"
#include "formula/CurveTrace.h"

#include <functional>
#include <vector>

namespace molan::explorer {

struct PlanePoint {
    double x = 0.0;
    double y = 0.0;  // either coordinate NaN where the curve is undefined
};

using PlaneCurve = std::function<PlanePoint(double t)>;
using PolarRadius = std::function<double(double theta)>;  // NaN where undefined

inline constexpr int kInitialSegments = 512;
inline constexpr int kMaxTraceSamples = 100000;

struct TracedCurve {
    std::vector<formula::CurvePolyline> lines;  // plane coordinates, finite, each of 2 points or more
    bool complete = true;
    int samples = 0;
};

TracedCurve traceParametric(const PlaneCurve& curve, double from, double to, const ExplorerView& view,
                            int maxSamples = kMaxTraceSamples);
// r(θ) as the points (r cos θ, r sin θ).
PlaneCurve polarCurve(PolarRadius radius);
TracedCurve tracePolar(const PolarRadius& radius, double from, double to, const ExplorerView& view,
                       int maxSamples = kMaxTraceSamples);

}  // namespace molan::explorer
