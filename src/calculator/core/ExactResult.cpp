/*
 * Works out and keeps the exact value of the latest result from the display text alone. After each
 * computation, resultShown finds the last result line and the expression line above it, reads that
 * expression exactly, and keeps it only when its approximations match the shown numbers. A line
 * starting with "=" that carries on from the previous result is read only if that result was
 * written exactly. answerFor then gives the textbook forms for as long as the display kept at the
 * latest computation still opens the current display.
 */
#include "ExactResult.h"

#include "exact/ExactText.h"

#include "base/NumberText.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <utility>

namespace molan::calculator {
namespace {

constexpr QStringView kLineBreak = u"\r\n";
constexpr QStringView kResultLineStart = u"\r\n=";

// Each step of the calculator rounds to 15 digits, and its π is short by 3e-15;
// a line the buffer did not follow (a bracket quirk, the help text) misses by far more.
constexpr double kRoundingAllowed = 1e-9;

// Values that are not π multiples print as surds. A π multiple prints in degrees only when the
// line used degrees and 180·multiple is whole: 1/3 gives 60°, but 1/7 gives 180/7, so it prints as
// a π multiple.
QString formOf(const ExactValue& value, bool inDegrees)
{
    if (!value.timesPi) {
        return exact::nestedSurdText(value.number, exact::Notation::Textbook);
    }
    const exact::Rational multiple = value.number.factor().rationalPart();
    const exact::Rational degrees = 180 * multiple;
    if (inDegrees && degrees.get_den() == 1) {
        const QString whole = QString::fromStdString(exact::Integer(abs(degrees.get_num())).get_str());
        return (sgn(degrees) < 0 ? QStringLiteral("\u2212") : QString()) + whole + u'°';
    }
    return exact::piMultipleText(multiple, exact::Notation::Textbook);
}

QStringList resultNumbers(QStringView result) { return result.toString().split(u' '); }

}  // namespace

ExactAnswer answerOf(const ExactLine& line)
{
    QStringList forms;
    for (const ExactValue& value : line.values) {
        forms << formOf(value, line.inDegrees);
    }
    const QString joined = forms.join(u' ');
    if (exact::isTooLong(joined)) {
        return {{}, ExactAnswerError::TooLong};
    }
    return {joined, ExactAnswerError::None};
}

bool agreesWithResult(const ExactLine& line, QStringView result)
{
    const QStringList numbers = resultNumbers(result);
    if (numbers.size() != static_cast<qsizetype>(line.values.size())) {
        return false;
    }
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        const std::optional<double> shown = parseNumberStrict(numbers[i]);
        const double value = approximate(line.values[static_cast<std::size_t>(i)]);
        // The scale is never below 1. With largest magnitude 1e6 and value 0.5, a difference of up
        // to 1e-3 still agrees.
        const double scale = std::max({1.0, line.largestMagnitude, std::abs(value)});
        // The negated comparison also refuses a NaN value.
        if (!shown || !(std::abs(*shown - value) <= kRoundingAllowed * scale)) {
            return false;
        }
    }
    return true;
}

bool writtenExactly(const ExactLine& line, QStringView result)
{
    const QStringList numbers = resultNumbers(result);
    if (numbers.size() != static_cast<qsizetype>(line.values.size())) {
        return false;
    }
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        const ExactValue& value = line.values[static_cast<std::size_t>(i)];
        const std::optional<exact::Rational> written = exact::readExactDecimal(numbers[i].toStdString());
        // Only a plain rational that is not a π multiple can be written exactly, and the decimal
        // read back must equal it with no rounding.
        if (value.timesPi || !value.number.isPlain() || !value.number.factor().isRational() || !written ||
            *written != value.number.factor().rationalPart()) {
            return false;
        }
    }
    return true;
}

void LatestExactResult::resultShown(const QString& display, bool withoutMessages)
{
    // Both members are replaced before any check, so a line that is refused still drops the
    // earlier result.
    const QString previousDisplay = std::exchange(display_, display);
    const std::optional<ExactLine> previous = std::exchange(exact_, std::nullopt);
    const qsizetype resultStart = display.lastIndexOf(kResultLineStart);
    if (!withoutMessages || resultStart < 0) {
        return;
    }
    const QStringView shown(display);
    const QStringView result = shown.mid(resultStart + kResultLineStart.size());
    const qsizetype lineBreak = shown.left(resultStart).lastIndexOf(kLineBreak);
    const qsizetype expressionStart = lineBreak < 0 ? 0 : lineBreak + kLineBreak.size();
    QStringView expression = shown.mid(expressionStart, resultStart - expressionStart);
    // A line that begins with "=" goes on from the result before it, which
    // must still be there as it was written, and be exact in what it says.
    if (expression.startsWith(u'=')) {
        // The continued line must begin at the "=" of the previous result line, and the earlier
        // display must be kept unchanged in front of it. So the text after that "=" is the
        // previous result itself.
        const bool goesOnFromPrevious = previous && display.startsWith(previousDisplay) &&
                                        previousDisplay.lastIndexOf(kResultLineStart) + kLineBreak.size() ==
                                            expressionStart;
        if (!goesOnFromPrevious ||
            !writtenExactly(*previous, QStringView(previousDisplay).mid(expressionStart + 1))) {
            return;
        }
        expression = expression.mid(1);
    }
    std::optional<ExactLine> line = exactLineOf(expression);
    if (line && agreesWithResult(*line, result)) {
        exact_ = std::move(line);
    }
}

ExactAnswer LatestExactResult::answerFor(const QString& display) const
{
    // Keys typed after the result only lengthen the display, so the stored one is still its
    // prefix.
    if (!exact_ || !display.startsWith(display_)) {
        return {};
    }
    return answerOf(*exact_);
}

}  // namespace molan::calculator
