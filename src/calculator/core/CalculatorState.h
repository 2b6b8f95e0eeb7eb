#pragma once
// The calculator's expression buffer and bracket text, and DmsCycle, the degree-minute-second mark the 。,,, key writes next.

#include <QString>

namespace molan::calculator {

// The calculator's window-level variables: they outlive the window's controls,
// so the buffer survives a close of the window.
struct CalculatorState {
    QString buffer;        // the expression, which the evaluation rewrites (B)
    QString bracketInner;  // inner text of the bracket being closed
};

// Position in the degree-minute-second cycle; program-wide.
class DmsCycle {
public:
    // The next mark: °, then ＇, then the ASCII double quote, then ° again.
    QString nextMark();
    void reset() { step_ = 0; }
    int step() const { return step_; }

private:
    int step_ = 0;
};

}  // namespace molan::calculator
