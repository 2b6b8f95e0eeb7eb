#pragma once
// A read formula over a box of the plane: an interval sure to hold every
// value the formula takes there, and whether it is undefined somewhere or
// everywhere in the box, by the same steps as ExactSteps.h (√ and ln of
// negatives, ÷0, 0^0, tan at its poles are undefined). Used to prove that a
// box holds no point of a curve.
//
//   x² + y² − 4 over [0, 1] × [0, 1]   -> [−4, −2]: no point of the circle there
//   √x over [−1, 4]                    -> [0, 2], undefined somewhere
//   ln x over [−2, −1]                 -> undefined everywhere

#include "FormulaTree.h"

#include <boost/numeric/interval.hpp>

namespace molan::formula {

namespace interval_policy = boost::numeric::interval_lib;
// Outward rounding for + − × ÷ and, through the C library, the functions.
using Interval = boost::numeric::interval<
    double, interval_policy::policies<interval_policy::save_state<interval_policy::rounded_transc_std<double>>,
                                      interval_policy::checking_base<double>>>;

struct IntervalValue {
    Interval value{0.0, 0.0};       // holds every defined value in the box
    bool somewhereUndefined = false;
    bool nowhereDefined = false;    // then value means nothing
};

// The variables' ranges; those a formula does not use are ignored.
struct IntervalBox {
    Interval x{0.0, 0.0};
    Interval y{0.0, 0.0};
    Interval parameter{0.0, 0.0};  // t or θ
};

IntervalValue valueOver(const FormulaNode& root, const IntervalBox& box);

}  // namespace molan::formula
