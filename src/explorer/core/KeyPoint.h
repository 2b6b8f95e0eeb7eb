#pragma once
// A point of interest on the explored functions, found to full double
// precision, and the function shape the search works with.

#include <QString>

#include <functional>

namespace molan::explorer {

// f(x); NaN (or any non-finite value) where f is undefined.
using RealFunction = std::function<double(double)>;

struct ExploredFunction {
    int row = 0;  // 0 for y₁ … 7 for y₈
    RealFunction value;
};

// The last three belong to a conic (an equation of the second degree).
enum class KeyPointKind { Zero, Maximum, Minimum, YIntercept, Intersection, Asymptote, Centre, Focus, Vertex };

struct KeyPoint {
    KeyPointKind kind = KeyPointKind::Zero;
    int row = 0;
    int otherRow = -1;  // the second function of an intersection
    double x = 0.0;
    double y = 0.0;     // 0 for an asymptote (it has no y)
};

// A key point's place as a textbook writes it ("−√2", "1/3"), when it is known
// exactly; kept beside the point, empty when it is not.
struct ExactPlace {
    QString x;
    QString y;
};

}  // namespace molan::explorer
