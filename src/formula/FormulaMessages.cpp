/*
 * Turns a FormulaProblem into the Chinese sentence shown to the user. Problems with no place in
 * the text get fixed sentences; the rest name the character where they are, counted in code points
 * from 1, and fill in the characters concerned or the depth limit where the template asks for
 * them. A problem at or past the end of the text gets a sentence about the end of the formula
 * instead.
 */
#include "FormulaMessages.h"

#include <QList>

namespace molan::formula {
namespace {

// The sentence for a problem at a character, %1 being its number and %2 the
// characters concerned.
QString atCharacter(FormulaError error)
{
    switch (error) {
    // Only this template uses %3, for the depth limit.
    case FormulaError::TooDeep: return QStringLiteral("第%1个字符处括号嵌套太深，最多%3层");
    case FormulaError::UnknownCharacter: return QStringLiteral("第%1个字符“%2”无法识别");
    case FormulaError::UnknownName: return QStringLiteral("第%1个字符处的“%2”不是可用的函数或常数");
    case FormulaError::MalformedNumber: return QStringLiteral("第%1个字符处的小数点用法不对");
    case FormulaError::NumberTooLarge: return QStringLiteral("第%1个字符处的数太大");
    case FormulaError::UnclosedBracket: return QStringLiteral("第%1个字符处的左括号缺少右括号");
    case FormulaError::UnmatchedBracket: return QStringLiteral("第%1个字符处的右括号“%2”没有配对的左括号");
    case FormulaError::UnclosedBar: return QStringLiteral("第%1个字符处的绝对值符号“|”缺少配对的“|”");
    case FormulaError::MissingOperand: return QStringLiteral("第%1个字符处缺少数或x");
    case FormulaError::MisplacedSymbol: return QStringLiteral("第%1个字符“%2”的位置不对");
    case FormulaError::WrongVariable: return QStringLiteral("第%1个字符处的“%2”不能用在这种式子里");
    // Any other positional error gets the general sentence.
    default: return QStringLiteral("第%1个字符处无法识别");
    }
}

}  // namespace

QString formulaProblemText(const FormulaProblem& problem, const QString& typed)
{
    switch (problem.error) {
    case FormulaError::Empty: return QStringLiteral("请输入函数y=f(x)的式子，例如 x^2-2x");
    case FormulaError::TooLong: return QStringLiteral("函数式太长，最多%1个字符").arg(kMaxFormulaLength);
    case FormulaError::NoFiniteValue: return QStringLiteral("函数在定义域内没有可以画出的值，请检查函数式或定义域");
    case FormulaError::EmptyDomain: return QStringLiteral("x的最小值必须小于x的最大值");
    case FormulaError::MissingRelation: return QStringLiteral("含有y的式子要写成方程或不等式，例如 x^2+y^2=4");
    case FormulaError::ParametricForm: return QStringLiteral("参数方程要写成 x=…, y=… 的形式，例如 x=2cos(t), y=sin(t)");
    // Every error not handled above carries a position in the text.
    default: break;
    }
    // Past the end there is no character to quote, as in "2+" whose missing operand is at 2.
    if (problem.position >= typed.size()) {
        return problem.error == FormulaError::MissingOperand ? QStringLiteral("函数式末尾缺少数或x")
                                                             : QStringLiteral("函数式末尾不完整");
    }
    // At least one character is quoted, even for a problem of length 0.
    const QString concerned = typed.mid(problem.position, qMax(problem.length, 1));
    // Counted in characters as a student sees them: an emoji is one, not two.
    const qsizetype characterNumber = QStringView(typed).left(problem.position).toUcs4().size() + 1;
    QString text = atCharacter(problem.error).arg(characterNumber);
    // QString::arg fills the lowest remaining placeholder, so without this check TooDeep's %3
    // would receive the quoted text; arg with no placeholder left would also warn.
    if (text.contains(u"%2")) {
        text = text.arg(concerned);
    }
    if (text.contains(u"%3")) {
        text = text.arg(kMaxFormulaDepth);
    }
    return text;
}

}  // namespace molan::formula
