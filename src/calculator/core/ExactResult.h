#pragma once
// 精确值: the exact value of the calculator's latest result, worked out from
// the expression line the display shows above it. The display, not the
// buffer, says what was typed: the buffer holds ∏ and closed brackets as
// rounded decimals.
//
//   display "√12\r\n=3.46410161513775"      -> 2√3
//   display "1 ÷ 4\r\n=0.25 × 8\r\n=2"      -> 2 (0.25 is the exact 1/4, so going on from it stays exact)
//   display "1 ÷ 3\r\n=0.333333333333333 × 3\r\n=0.999999999999999"  -> none (0.333333333333333 was rounded)
//   display "ln2\r\n=0.693147180559945"     -> none

#include "ExactEvaluation.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace molan::calculator {

enum class ExactAnswerError {
    None,
    NoExactValue,  // nothing exact was typed, or the calculator's result is not what the line says
    TooLong,       // past the limits of a form worth showing
};

struct ExactAnswer {
    QString form;  // the textbook forms, separated by blanks as the result line separates the results
    ExactAnswerError error = ExactAnswerError::NoExactValue;
};

// The line's values in textbook form; a multiple of π in degrees (60°) when
// the line gave its angles in degrees.
ExactAnswer answerOf(const ExactLine& line);

// The exact values agree with the result line's numbers to within the
// calculator's rounding, which grows with the largest value met.
bool agreesWithResult(const ExactLine& line, QStringView result);

// Each number of the result line is exactly the value it stands for ("0.25"
// for 1/4, not "0.333333333333333" for 1/3), so a line going on from it reads exactly.
bool writtenExactly(const ExactLine& line, QStringView result);

class LatestExactResult {
public:
    // 计算 has just added its result line at the end of the display;
    // `withoutMessages` when it showed none.
    void resultShown(const QString& display, bool withoutMessages);

    // For the display as it is now: the latest result's exact value while
    // that result is still on it, keys typed after it or not.
    ExactAnswer answerFor(const QString& display) const;

private:
    QString display_;  // right after the latest 计算
    std::optional<ExactLine> exact_;
};

}  // namespace molan::calculator
