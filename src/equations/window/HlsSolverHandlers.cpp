// The four numbered solvers: each uses up a problem number first, reads its
// frame's boxes (numbers or fractions; anything else is named in a message and
// nothing is solved) and appends a worked solution to the log. Each first closes
// the quartic example picture, so the new lines are not written under it.

#include "HlsWindow.h"

#include "equations/core/CubicSolver.h"
#include "equations/core/LinearSystemSolver.h"
#include "HlsMessages.h"
#include "equations/core/QuadraticSolver.h"
#include "base/Dialogs.h"
#include "base/BoxNumber.h"
#include "exact/ExactBoxNumber.h"

#include <QLineEdit>

#include <optional>
#include <utility>
#include <vector>

namespace molan::equations {

// The boxes' values in the order named, or nothing after a message naming the
// first box that holds no number; that box then has the focus, its text selected.
std::optional<HlsWindow::BoxValues> HlsWindow::coefficients(std::initializer_list<Control> boxes)
{
    BoxValues read;
    read.values.reserve(boxes.size());
    read.exact.emplace();
    for (const Control role : boxes) {
        auto* box = control<QLineEdit>(role);
        const QString text = box->text();
        const std::optional<double> value = readBoxNumber(text);
        if (!value) {
            dialogs_.showMessage(messages::boxNotANumber(box->accessibleName(), box->text()), MessageStyle::Warning,
                                 messages::kHintTitle);
            box->setFocus(Qt::OtherFocusReason);
            box->selectAll();
            return std::nullopt;
        }
        read.values.push_back(*value);
        std::optional<exact::Rational> exactValue = exact::readExactBoxNumber(text);
        if (read.exact && exactValue) {
            read.exact->push_back(std::move(*exactValue));
        } else {
            read.exact.reset();
        }
    }
    return read;
}

void HlsWindow::writeSolution(const Solution& solution)
{
    if (solution.error == SolutionError::Overflow) {
        dialogs_.showMessage(messages::kTooLarge, MessageStyle::Warning, messages::kHintTitle);
        return;
    }
    appendToLog(solution.text);
}

void HlsWindow::solveQuadratic()
{
    closeQuarticPicture();
    ++state_.problemNo;
    const auto read = coefficients({Control::QuadraticA, Control::QuadraticB, Control::QuadraticC});
    if (!read) {
        return;
    }
    const std::vector<double>& v = read->values;
    writeSolution(equations::solveQuadratic(state_.problemNo, {v[0], v[1], v[2]}, firstExact<3>(read->exact),
                                            exactLineAsked()));
}

void HlsWindow::solveCubic()
{
    closeQuarticPicture();
    ++state_.problemNo;
    const auto read = coefficients({Control::CubicA, Control::CubicB, Control::CubicC, Control::CubicD});
    if (!read) {
        return;
    }
    const std::vector<double>& v = read->values;
    writeSolution(
        equations::solveCubic(state_.problemNo, {v[0], v[1], v[2], v[3]}, firstExact<4>(read->exact), exactLineAsked()));
}

void HlsWindow::solveTwoEquations()
{
    closeQuarticPicture();
    ++state_.problemNo;
    const auto read = coefficients({Control::TwoA1, Control::TwoB1, Control::TwoC1, Control::TwoA2, Control::TwoB2,
                                  Control::TwoC2});
    if (!read) {
        return;
    }
    const std::vector<double>& v = read->values;
    const TwoEquations s{v[0], v[1], v[2], v[3], v[4], v[5]};
    writeSolution(equations::solveTwoEquations(state_.problemNo, s, firstExact<6>(read->exact), exactLineAsked()));
}

void HlsWindow::solveThreeEquations()
{
    closeQuarticPicture();
    ++state_.problemNo;
    const auto read = coefficients({Control::ThreeA1, Control::ThreeB1, Control::ThreeC1, Control::ThreeD1,
                                  Control::ThreeA2, Control::ThreeB2, Control::ThreeC2, Control::ThreeD2,
                                  Control::ThreeA3, Control::ThreeB3, Control::ThreeC3, Control::ThreeD3});
    if (!read) {
        return;
    }
    const std::vector<double>& v = read->values;
    const ThreeEquations s{v[0], v[1], v[2], v[3], v[4],  v[5],
                           v[6], v[7], v[8], v[9], v[10], v[11]};
    writeSolution(equations::solveThreeEquations(state_.problemNo, s, firstExact<12>(read->exact), exactLineAsked()));
}

}  // namespace molan::equations
