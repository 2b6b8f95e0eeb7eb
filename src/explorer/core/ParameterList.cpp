/*
 * Keeps each parameter letter's value, range and step, together with the text typed in each of its
 * four boxes, in settings_. type checks an entry with rangeProblem and changes the setting only
 * when it passes: an out-of-range value widens the range, and a narrowed range pulls the value
 * inside. position, moveTo and lastPosition map slider positions to values through stepCount and
 * positionWidth. playStep moves the value back and forth between the ends. saved writes the box
 * texts, and restore reads them back through type, so the same rules apply.
 */
#include "ParameterList.h"

#include "formula/Formula.h"
#include "formula/ValueText.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace molan::explorer {
namespace {

// Returned for letters with no entry, so const lookups never insert into settings_.
const ParameterSetting kDefault;

// A value moved by steps, without the rounding noise of adding 0.1 ten times.
double tidy(double value) { return QString::number(value, 'g', 12).toDouble(); }

// Width of one slider position: the step, unless the range holds too many of them.
int stepCount(const ParameterSetting& s)
{
    // The 1e-9 stops a ratio pushed just past a whole number by rounding (10.000000000000002) from
    // counting an extra interval. A range that is too fine, or a non-finite ratio, gets
    // kMaxSliderPositions.
    const double count = std::ceil((s.max - s.min) / s.step - 1e-9);
    return count >= kMaxSliderPositions || !std::isfinite(count) ? kMaxSliderPositions
                                                                   : std::max(1, static_cast<int>(count));
}

double positionWidth(const ParameterSetting& s)
{
    const int count = stepCount(s);
    // When capped, the range is split evenly so that the last position lands on max.
    return count == kMaxSliderPositions ? (s.max - s.min) / count : s.step;
}

// Whether a range and a step can stand together; the message otherwise.
QString rangeProblem(char16_t letter, ParameterBox box, double min, double max, double step)
{
    const auto name = [letter](ParameterBox b) { return ParameterList::boxName(letter, b); };
    // Also rejects NaN, because the comparison is false.
    if (!(min < max)) {
        return box == ParameterBox::Max ? name(ParameterBox::Max) + QStringLiteral(" 必须大于 ") + name(ParameterBox::Min)
                                        : name(ParameterBox::Min) + QStringLiteral(" 必须小于 ") + name(ParameterBox::Max);
    }
    // For example, −1e308..1e308 overflows to infinity.
    if (!std::isfinite(max - min)) {
        return QStringLiteral("“%1”太大").arg(name(box));
    }
    if (!(step > 0.0)) {
        return name(ParameterBox::Step) + QStringLiteral(" 必须大于 0");
    }
    if (step > max - min) {
        // The message names whichever box was just typed.
        return box == ParameterBox::Step
                   ? name(ParameterBox::Step) + QStringLiteral(" 不能大于 ") + name(ParameterBox::Max) +
                         QStringLiteral(" − ") + name(ParameterBox::Min)
                   : name(box) + QStringLiteral(" 使 ") + name(ParameterBox::Max) + QStringLiteral(" − ") +
                         name(ParameterBox::Min) + QStringLiteral(" 小于 ") + name(ParameterBox::Step);
    }
    return {};
}

}  // namespace

QString ParameterList::boxName(char16_t letter, ParameterBox box)
{
    static const QString kSuffix[] = {QStringLiteral(" 的值"), QStringLiteral(" 最小"), QStringLiteral(" 最大"),
                                       QStringLiteral(" 步长")};
    return formula::parameterName(letter) + kSuffix[static_cast<int>(box)];
}

void ParameterList::setUsed(const std::vector<char16_t>& letters)
{
    listed_ = letters;
    for (char16_t letter : letters) {
        // Existing settings stay untouched, and letters dropped from the list keep theirs in
        // settings_, so values() and saved() still include them.
        settings_.try_emplace(letter);
    }
}

const ParameterSetting& ParameterList::setting(char16_t letter) const
{
    const auto found = settings_.find(letter);
    return found == settings_.end() ? kDefault : found->second;
}

QString ParameterList::text(char16_t letter, ParameterBox box) const
{
    const ParameterSetting& s = setting(letter);
    switch (box) {
    case ParameterBox::Value: return s.valueText;
    case ParameterBox::Min: return s.minText;
    case ParameterBox::Max: return s.maxText;
    case ParameterBox::Step: return s.stepText;
    }
    return {};
}

QString ParameterList::type(char16_t letter, ParameterBox box, const QString& text)
{
    const std::optional<double> number = formula::constantValue(text);
    // An entry that is not a number changes nothing.
    if (!number) {
        return QStringLiteral("“%1”不是数").arg(boxName(letter, box));
    }
    // Creates a default setting for a letter not yet present.
    ParameterSetting& s = settings_[letter];
    const QString typed = text.trimmed();
    if (box == ParameterBox::Value) {
        // A value outside the range moves that end to it, along with its text. For example, with
        // −5..5, typing 8 gives max 8 and maxText "8". The overflow check runs before anything
        // changes.
        const double min = std::min(s.min, *number);
        const double max = std::max(s.max, *number);
        if (!std::isfinite(max - min)) {
            return QStringLiteral("“%1”太大").arg(boxName(letter, box));
        }
        if (*number < s.min) {
            s.min = *number;
            s.minText = typed;
        }
        if (*number > s.max) {
            s.max = *number;
            s.maxText = typed;
        }
        s.value = *number;
        s.valueText = typed;
        return {};
    }
    // The new box is checked against the other, unchanged fields, and nothing is stored until
    // rangeProblem passes.
    const double min = box == ParameterBox::Min ? *number : s.min;
    const double max = box == ParameterBox::Max ? *number : s.max;
    const double step = box == ParameterBox::Step ? *number : s.step;
    if (QString problem = rangeProblem(letter, box, min, max, step); !problem.isEmpty()) {
        return problem;
    }
    s.min = min;
    s.max = max;
    s.step = step;
    (box == ParameterBox::Min ? s.minText : box == ParameterBox::Max ? s.maxText : s.stepText) = typed;
    // After a narrowed range, the value is clamped, and an end reuses that box's typed text.
    if (s.value < s.min || s.value > s.max) {
        setValue(s, std::clamp(s.value, s.min, s.max));
    }
    return {};
}

void ParameterList::setValue(ParameterSetting& s, double value)
{
    // An exact end keeps its typed text (e.g. "π/3") in place of decimals. Inner values are
    // tidied.
    s.value = value == s.min || value == s.max ? value : tidy(value);
    s.valueText = value == s.min ? s.minText : value == s.max ? s.maxText : formula::valueText(s.value);
}

int ParameterList::lastPosition(char16_t letter) const { return stepCount(setting(letter)); }

int ParameterList::position(char16_t letter) const
{
    const ParameterSetting& s = setting(letter);
    // For example, min −5, step 0.1 and value 0.3 give round(53) = 53, held within 0..stepCount.
    const double at = std::round((s.value - s.min) / positionWidth(s));
    return at <= 0.0 ? 0 : at >= stepCount(s) ? stepCount(s) : static_cast<int>(at);
}

void ParameterList::moveTo(char16_t letter, int position)
{
    ParameterSetting& s = settings_[letter];
    const int last = stepCount(s);
    if (position <= 0) {
        setValue(s, s.min);
    } else if (position >= last) {
        setValue(s, s.max);
    } else {
        // The min keeps a rounded product from passing max.
        setValue(s, std::min(s.max, s.min + position * positionWidth(s)));
    }
}

void ParameterList::playStep(char16_t letter)
{
    ParameterSetting& s = settings_[letter];
    // At an end already reached in the current direction, the direction turns before stepping.
    if (s.direction > 0 && s.value >= s.max) {
        s.direction = -1;
    } else if (s.direction < 0 && s.value <= s.min) {
        s.direction = 1;
    }
    const double next = s.value + s.direction * s.step;
    // Reaching or passing an end lands exactly on it and reverses. For example, with 0..1 and step
    // 0.3, moving up from 0.9 gives 1.2, so the value becomes 1 and the direction −1.
    if (next >= s.max) {
        setValue(s, s.max);
        s.direction = -1;
    } else if (next <= s.min) {
        setValue(s, s.min);
        s.direction = 1;
    } else {
        setValue(s, next);
    }
}

formula::ParameterValues ParameterList::values() const
{
    formula::ParameterValues values;
    for (const auto& [letter, s] : settings_) {
        values.set(letter, s.value);
    }
    return values;
}

// "a=π/3;-5;5;0.1|b=…": the boxes' texts, read again through the same rules.
QString ParameterList::saved() const
{
    QStringList entries;
    for (const auto& [letter, s] : settings_) {
        entries.append(formula::parameterName(letter) + u'=' +
                       QStringList{s.valueText, s.minText, s.maxText, s.stepText}.join(u';'));
    }
    return entries.join(u'|');
}

void ParameterList::restore(const QString& saved)
{
    for (const QString& entry : saved.split(u'|', Qt::SkipEmptyParts)) {
        const QStringList texts = entry.mid(2).split(u';');
        // Skips entries that are not of the form letter '=' followed by four texts, and entries
        // whose letter has no parameter slot.
        if (entry.size() < 2 || entry[1] != u'=' || texts.size() != 4 || formula::parameterSlot(entry[0].unicode()) < 0) {
            continue;
        }
        const char16_t letter = entry[0].unicode();
        ParameterSetting read;
        read.minText = texts[1].trimmed();
        read.maxText = texts[2].trimmed();
        read.stepText = texts[3].trimmed();
        const std::optional<double> min = formula::constantValue(read.minText);
        const std::optional<double> max = formula::constantValue(read.maxText);
        const std::optional<double> step = formula::constantValue(read.stepText);
        // Min, max and step must pass the same range checks that typing them does.
        if (!min || !max || !step || !rangeProblem(letter, ParameterBox::Min, *min, *max, *step).isEmpty()) {
            continue;
        }
        read.min = *min;
        read.max = *max;
        read.step = *step;
        // The value is typed into a scratch list, so an out-of-range value widens the range just
        // as typing would. The setting is replaced only if that succeeds, and otherwise the
        // current one remains.
        ParameterList one;
        one.settings_[letter] = read;
        if (one.type(letter, ParameterBox::Value, texts[0]).isEmpty()) {
            settings_[letter] = one.setting(letter);
        }
    }
}

}  // namespace molan::explorer
