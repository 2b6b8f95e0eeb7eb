// The sentences the 墨岚提示 box shows for a typed function that cannot be
// read: each names the fault and the character, counted from 1.

#include "formula/Formula.h"
#include "formula/FormulaMessages.h"

#include <gtest/gtest.h>

namespace molan::formula {
namespace {

// Compiles the typed text and turns its FormulaProblem into a sentence. A formula that compiles
// gives "(compiles)", which matches no expected message, so that case fails and shows the marker.
QString messageFor(const QString& typed)
{
    const CompileResult result = compileFormula(typed);
    if (!std::holds_alternative<FormulaProblem>(result)) {
        return QStringLiteral("(compiles)");
    }
    return formulaProblemText(std::get<FormulaProblem>(result), typed);
}

// The case name appears in gtest output. message is the whole sentence expected for typed.
struct MessageCase {
    const char* name;
    QString typed;
    QString message;
};

// gtest prints the parameter through this overload, so a failing case is named rather than dumped
// as bytes.
void PrintTo(const MessageCase& row, std::ostream* out) { *out << row.name; }

class FormulaMessages : public ::testing::TestWithParam<MessageCase> {};

// One instance runs for each row below.
TEST_P(FormulaMessages, NameTheFaultAndWhere) { EXPECT_EQ(messageFor(GetParam().typed), GetParam().message); }

// Each instance is named by its row. Messages count positions from 1, while FormulaProblem counts
// from 0. An emoji counts as one character though it takes two UTF-16 units: in "(😀" it is the
// second character, and in "😀+sec x" it is the first. A string of only a blank counts as empty.
// 501 characters and 51 levels are each one past the limit.
INSTANTIATE_TEST_SUITE_P(
    Formula, FormulaMessages,
    ::testing::Values(
        MessageCase{"empty", u" "_qs, u"请输入函数y=f(x)的式子，例如 x^2-2x"_qs},
        MessageCase{"tooLong", QString(501, u'x'), u"函数式太长，最多500个字符"_qs},
        MessageCase{"tooDeep", QString(51, u'(') + u'x' + QString(51, u')'), u"第51个字符处括号嵌套太深，最多50层"_qs},
        MessageCase{"unknownCharacter", u"x＋＄"_qs, u"第3个字符“＄”无法识别"_qs},
        MessageCase{"unknownName", u"2sec x"_qs, u"第2个字符处的“sec”不是可用的函数或常数"_qs},
        MessageCase{"hyperbolicNamedWhole", u"y = sinh x"_qs, u"第5个字符处的“sinh”不是可用的函数或常数"_qs},
        MessageCase{"emojiNamedWhole", u"x+😀"_qs, u"第3个字符“😀”无法识别"_qs},
        MessageCase{"countsAnEmojiAsOne", u"😀+sec x"_qs, u"第1个字符“😀”无法识别"_qs},
        MessageCase{"afterAnEmoji", u"(😀"_qs, u"第2个字符“😀”无法识别"_qs},
        MessageCase{"secondPoint", u"1.2.3x"_qs, u"第4个字符处的小数点用法不对"_qs},
        MessageCase{"numberTooLarge", u'1' + QString(400, u'0'), u"第1个字符处的数太大"_qs},
        MessageCase{"unclosedBracket", u"sin(x"_qs, u"第4个字符处的左括号缺少右括号"_qs},
        MessageCase{"unclosedBracketInsideBars", u"|(x|"_qs, u"第2个字符处的左括号缺少右括号"_qs},
        MessageCase{"unmatchedBracket", u"(x］"_qs, u"第3个字符处的右括号“］”没有配对的左括号"_qs},
        MessageCase{"unclosedBar", u"2|x"_qs, u"第2个字符处的绝对值符号“|”缺少配对的“|”"_qs},
        MessageCase{"missingAtEnd", u"x²+"_qs, u"函数式末尾缺少数或x"_qs},
        MessageCase{"strayBarAtEnd", u"x+1|"_qs, u"第4个字符处的绝对值符号“|”缺少配对的“|”"_qs},
        MessageCase{"missingInside", u"(x+)"_qs, u"第4个字符处缺少数或x"_qs},
        MessageCase{"misplaced", u"x+×2"_qs, u"第3个字符“×”的位置不对"_qs}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(FormulaMessagesNoValue, AskToCheckTheFunctionOrTheDomain)
{
    // A NoFiniteValue problem gives a sentence that names no position, unlike the reading faults
    // above.
    EXPECT_EQ(formulaProblemText({FormulaError::NoFiniteValue, 0, 1}, u"ln x"_qs),
              u"函数在定义域内没有可以画出的值，请检查函数式或定义域"_qs);
    EXPECT_EQ(kFormulaBoxTitle, u"墨岚提示"_qs);
}

}  // namespace
}  // namespace molan::formula
