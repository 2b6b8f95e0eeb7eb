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
std::optional<HlsWindow::BoxValues> HlsWindow::coefficients(std::initializer_list<const char16_t*> boxNames)
{
    BoxValues read;
    read.values.reserve(boxNames.size());
    read.exact.emplace();
    for (const char16_t* name : boxNames) {
        auto* box = findChild<QLineEdit*>(QString::fromUtf16(name));
        const QString text = box == nullptr ? QString() : box->text();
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

void HlsWindow::Command1_Click()
{
    closeQuarticPicture();
    ++state_.problemNo;
    const auto read = coefficients({u"Text1", u"Text2", u"Text3"});
    if (!read) {
        return;
    }
    const std::vector<double>& v = read->values;
    writeSolution(solveQuadratic(state_.problemNo, {v[0], v[1], v[2]}, firstExact<3>(read->exact), exactLineAsked()));
}

void HlsWindow::Command3_Click()
{
    closeQuarticPicture();
    ++state_.problemNo;
    const auto read = coefficients({u"Text13", u"Text12", u"Text11", u"Text14"});
    if (!read) {
        return;
    }
    const std::vector<double>& v = read->values;
    writeSolution(
        solveCubic(state_.problemNo, {v[0], v[1], v[2], v[3]}, firstExact<4>(read->exact), exactLineAsked()));
}

void HlsWindow::Command2_Click()
{
    closeQuarticPicture();
    ++state_.problemNo;
    const auto read = coefficients({u"Text7", u"Text6", u"Text5", u"Text10", u"Text9", u"Text8"});
    if (!read) {
        return;
    }
    const std::vector<double>& v = read->values;
    const TwoEquations s{v[0], v[1], v[2], v[3], v[4], v[5]};
    writeSolution(solveTwoEquations(state_.problemNo, s, firstExact<6>(read->exact), exactLineAsked()));
}

void HlsWindow::Command6_Click()
{
    closeQuarticPicture();
    ++state_.problemNo;
    const auto read = coefficients({u"Text23", u"Text24", u"Text25", u"Text26", u"Text20", u"Text21", u"Text22",
                                 u"Text27", u"Text30", u"Text29", u"Text28", u"Text31"});
    if (!read) {
        return;
    }
    const std::vector<double>& v = read->values;
    const ThreeEquations s{v[0], v[1], v[2], v[3], v[4],  v[5],
                           v[6], v[7], v[8], v[9], v[10], v[11]};
    writeSolution(solveThreeEquations(state_.problemNo, s, firstExact<12>(read->exact), exactLineAsked()));
}

}  // namespace molan::equations
