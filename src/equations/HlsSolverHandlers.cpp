// The four numbered solvers: each uses up a problem number first, reads its
// frame's boxes and appends a worked solution to the log. Each first closes
// the quartic example picture, so the new lines are not written under it.

#include "HlsWindow.h"

#include "CubicSolver.h"
#include "LinearSystemSolver.h"
#include "HlsMessages.h"
#include "QuadraticSolver.h"
#include "base/Dialogs.h"
#include "base/NumberText.h"

#include <QLineEdit>

namespace molan::equations {

// Finds the line edit among the window's children by object name; a missing box reads as 0,
// otherwise its text goes through parseLeadingNumber.
double HlsWindow::coefficient(const char16_t* boxName) const
{
    const auto* box = findChild<const QLineEdit*>(QString::fromUtf16(boxName));
    return box == nullptr ? 0.0 : parseLeadingNumber(box->text());
}

// An overflowed solution appends nothing to the log and shows a warning instead.
void HlsWindow::writeSolution(const Solution& solution)
{
    if (solution.overflowed) {
        dialogs_.showMessage(messages::kTooLarge, MessageStyle::Warning, messages::kHintTitle);
        return;
    }
    appendToLog(solution.text);
}

void HlsWindow::Command1_Click()
{
    closeQuarticPicture();
    // The problem number is used up before solving, so a solution rejected as overflowed leaves a
    // gap in the numbering.
    ++state_.problemNo;
    const QuadraticCoefficients k{coefficient(u"Text1"), coefficient(u"Text2"), coefficient(u"Text3")};
    writeSolution(solveQuadratic(state_.problemNo, k));
}

void HlsWindow::Command3_Click()
{
    closeQuarticPicture();
    ++state_.problemNo;
    // The boxes are not read in their numeric order; the four values fill CubicCoefficients in the
    // order of its members.
    const CubicCoefficients k{coefficient(u"Text13"), coefficient(u"Text12"), coefficient(u"Text11"),
                              coefficient(u"Text14")};
    writeSolution(solveCubic(state_.problemNo, k));
}

void HlsWindow::Command2_Click()
{
    closeQuarticPicture();
    ++state_.problemNo;
    const TwoEquations s{coefficient(u"Text7"),  coefficient(u"Text6"), coefficient(u"Text5"),
                         coefficient(u"Text10"), coefficient(u"Text9"), coefficient(u"Text8")};
    writeSolution(solveTwoEquations(state_.problemNo, s));
}

void HlsWindow::Command6_Click()
{
    closeQuarticPicture();
    ++state_.problemNo;
    const ThreeEquations s{
        coefficient(u"Text23"), coefficient(u"Text24"), coefficient(u"Text25"), coefficient(u"Text26"),
        coefficient(u"Text20"), coefficient(u"Text21"), coefficient(u"Text22"), coefficient(u"Text27"),
        coefficient(u"Text30"), coefficient(u"Text29"), coefficient(u"Text28"), coefficient(u"Text31")};
    writeSolution(solveThreeEquations(state_.problemNo, s));
}

}  // namespace molan::equations
