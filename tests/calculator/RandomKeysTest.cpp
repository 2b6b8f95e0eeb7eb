// Random key sequences over the whole keypad (navigation keys aside), on a
// session: no sequence may crash it, put a non-finite number on its display or
// raise a message the calculator does not have. Fixed seed, so a failure
// reproduces.

#include "SessionDriver.h"

#include "calculator/core/ErrorMessages.h"

#include "base/NumberText.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

namespace molan::test {
namespace {

const std::array kFaces{u"(-)", u"0",   u"·",      u"1",      u"2",      u"3",    u"4",   u"5",   u"6",
                        u"7",   u"8",   u"9",      u"+",      u"-",      u"×",    u"÷",   u"^",   u"√",
                        u"(",   u")",   u"[",      u"]",      u"{",      u"}",    u"sin", u"cos", u"tan",
                        u"arcsin", u"arccos", u"arctan", u"∏", u"e", u"ln", u"log", u"nCr", u"nAr",
                        u"。,,,", u"！", u"↓", u"→", u"←", u"↑", u"帮助", u"计算"};

constexpr int kSequences = 2000;
constexpr int kLongestSequence = 40;

// Half the steps type a whole number ("(-) 8 · 5"), so that functions and
// operators often meet real arguments, not only stray keys.
class RandomKeys {
public:
    explicit RandomKeys(unsigned seed) : random_(seed) {}

    QStringList nextStep()
    {
        return chance(0.5) ? number() : QStringList{QString::fromUtf16(kFaces[pickKey_(random_)])};
    }

    int length() { return pickLength_(random_); }

private:
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
    QString digit() { return QString::number(pickDigit_(random_)); }

    QStringList number()
    {
        QStringList keys;
        if (chance(0.3)) {
            keys << u"(-)"_qs;
        }
        const int digits = pickDigits_(random_);
        for (int d = 0; d < digits; ++d) {
            keys << digit();
        }
        if (chance(0.3)) {
            keys << u"·"_qs << digit();
        }
        return keys;
    }

    std::mt19937 random_;
    std::uniform_int_distribution<std::size_t> pickKey_{0, kFaces.size() - 1};
    std::uniform_int_distribution<int> pickLength_{1, kLongestSequence};
    std::uniform_int_distribution<int> pickDigit_{0, 9};
    std::uniform_int_distribution<int> pickDigits_{1, 3};
};

bool showsNonFinite(const QString& text)
{
    const QString lower = text.toLower();
    return lower.contains(u"inf"_qs) || lower.contains(u"nan"_qs) || text.contains(kNonFiniteText);
}

bool isCalculatorMessage(const QString& message)
{
    using calculator::CalculatorError;
    bool knownText = false;
    for (const CalculatorError error :
         {CalculatorError::Overflow, CalculatorError::ZeroDivisor, CalculatorError::Combinations,
          CalculatorError::Permutations, CalculatorError::FactorialNotWhole, CalculatorError::MissingTimes,
          CalculatorError::AngleMarkOutside, CalculatorError::UnreadableForm}) {
        knownText = knownText || message == calculator::messageText(error);
    }
    return knownText;
}

TEST(RandomKeys, NeverCrashNorShowNonFiniteNumbers)
{
    RandomKeys random(20240611);
    // One session for all sequences; ↑ starts each from a clear display and buffer.
    SessionDriver calculator;
    for (int sequence = 0; sequence < kSequences; ++sequence) {
        calculator.press(u"↑"_qs);
        calculator.clearMessages();
        QString pressed;
        const int length = random.length();
        for (int step = 0; step <= length; ++step) {
            // Every sequence ends with 计算, so every buffer is evaluated once at least.
            for (const QString& face : step == length ? QStringList{u"计算"_qs} : random.nextStep()) {
                pressed += face + u' ';
                calculator.press(face);
                ASSERT_FALSE(showsNonFinite(calculator.display())) << pressed.toStdString();
                ASSERT_FALSE(showsNonFinite(calculator.buffer())) << pressed.toStdString();
            }
        }
        for (const QString& message : calculator.messages()) {
            ASSERT_TRUE(isCalculatorMessage(message))
                << message.toStdString() << " after " << pressed.toStdString();
        }
    }
}

}  // namespace
}  // namespace molan::test
