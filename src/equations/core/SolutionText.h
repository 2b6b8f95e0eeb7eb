#pragma once
// Builds the text one solver click appends to the solution log. Numbers go
// through the shared number text rules; a number that is not finite (or does
// not fit single precision where single precision is asked for) marks the
// whole text as overflowed, so the window can refuse it instead of showing it.

#include <QString>
#include <QStringView>

namespace molan::equations {

inline constexpr QStringView kCrLf = u"\r\n";

// A value to be written in single precision (formatSingle).
struct Single {
    double value;
};

class SolutionText {
public:
    SolutionText& operator<<(QStringView literal);
    SolutionText& operator<<(double value);
    SolutionText& operator<<(Single value);

    // "第n题" and a line break.
    SolutionText& header(int problemNo);
    // "解题完毕" and two line breaks.
    SolutionText& endMarker();

    const QString& text() const { return text_; }
    bool overflowed() const { return overflowed_; }

private:
    QString text_;
    bool overflowed_ = false;
};

enum class SolutionError { None, Overflow };

// What a solver click produces: the text to append, unless it overflowed.
struct Solution {
    QString text;
    SolutionError error = SolutionError::None;
};

inline Solution finish(const SolutionText& text)
{
    return {text.text(), text.overflowed() ? SolutionError::Overflow : SolutionError::None};
}

}  // namespace molan::equations
