/*
 * Turns a parsed formula tree back into text with every grouping made explicit, and builds the 读作
 * line shown under the input box. readingLine parses the typed text and prints the tree through
 * Printer, then appends either the other reading of an ambiguous text or the problem's message
 * with a note about parameters. Printer prints each node recursively and decides per child whether
 * to bracket it from the parent's and the child's kinds. The tight flag tells a function
 * application that something binding tighter is next to it. rowReadingLine does the same for
 * explorer rows and falls back to readingLine when a function row carries no tree.
 */
#include "FormulaReading.h"

#include "FormulaMessages.h"
#include "Parameters.h"
#include "ScriptDigits.h"

#include <QStringList>

#include <algorithm>

namespace molan::formula {
namespace {

using Kind = FormulaNode::Kind;

const QString kMinus = QStringLiteral("−");

// True only for ASCII digits after an optional leading '-'. "", "-" and "2.5" all give false, so
// such digits are never written as superscripts or subscripts.
bool wholeDigits(const QString& digits)
{
    const QStringView unsignedDigits = digits.startsWith(u'-') ? QStringView(digits).mid(1) : QStringView(digits);
    return !unsignedDigits.isEmpty() && std::all_of(unsignedDigits.begin(), unsignedDigits.end(),
                                                     [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Completes a number written with a bare point: ".5" becomes "0.5", "3." becomes "3", and "."
// becomes "0." and then "0".
QString numberText(const QString& digits)
{
    QString text = digits;
    if (text.startsWith(u'.')) {
        text.prepend(u'0');
    }
    if (text.endsWith(u'.')) {
        text.chop(1);
    }
    return text;
}

// An exponent written with superscript digits: a whole number, or minus one.
bool superscriptExponent(const FormulaNode& exponent)
{
    // As the code reads, the negated case takes any unsigned whole number, so −3 under a power
    // prints as a superscript just as −1 does.
    if (exponent.kind == Kind::Number) {
        return wholeDigits(exponent.digits);
    }
    return exponent.kind == Kind::Negate && exponent.left->kind == Kind::Number &&
           wholeDigits(exponent.left->digits) && !exponent.left->digits.startsWith(u'-');
}

// Nodes that print as one unbroken piece, so they need no brackets as a power's base or exponent
// or as a function's argument.
bool isAtom(const FormulaNode& node)
{
    return node.kind == Kind::Number || node.kind == Kind::Variable || node.kind == Kind::Constant ||
           node.kind == Kind::Abs;
}

QString functionName(const FormulaNode& node)
{
    switch (node.function) {
    case Function::Sin: return QStringLiteral("sin");
    case Function::Cos: return QStringLiteral("cos");
    case Function::Tan: return QStringLiteral("tan");
    case Function::Asin: return QStringLiteral("arcsin");
    case Function::Acos: return QStringLiteral("arccos");
    case Function::Atan: return QStringLiteral("arctan");
    case Function::Sqrt: return QStringLiteral("√");
    case Function::Cbrt: return QStringLiteral("∛");
    // Abs gives no name, because application writes it with bars before it ever asks for a name.
    case Function::Abs: return {};
    case Function::Exp: return QStringLiteral("exp");
    case Function::Ln: return QStringLiteral("ln");
    case Function::Floor: return QStringLiteral("floor");
    case Function::Ceil: return QStringLiteral("ceil");
    case Function::Log: break;
    }
    // Base 10 prints as lg. A whole base goes to subscriptDigits, so base "2" gives log with
    // subscript 2. Any other base is bracketed: "0.5" gives log_(0.5).
    if (node.value == 10.0) {
        return QStringLiteral("lg");
    }
    return wholeDigits(node.digits) ? QStringLiteral("log") + subscriptDigits(node.digits)
                                    : QStringLiteral("log_(") + numberText(node.digits) + u')';
}

// tight: something that binds tighter follows or precedes, so a function's
// argument must be bracketed to stay where it belongs (sin(x)·2, not sin x·2).
class Printer {
public:
    // compact: a number before a letter is written without the dot, as a
    // textbook writes 4x and 2cos t.
    explicit Printer(bool compact = false) : compact_(compact) {}

    // tight defaults to false at the root and is passed down only through signs and products. Abs,
    // sums and bracketed groups restart it, because their own delimiters already fix the
    // argument's extent.
    QString print(const FormulaNode& node, bool tight = false)
    {
        switch (node.kind) {
        case Kind::Number: return numberText(node.digits);
        case Kind::Variable: return QString(QChar(node.variable));
        case Kind::Constant: return node.constant == Constant::Pi ? QStringLiteral("π") : QStringLiteral("e");
        // A sign over a sum, a product or another sign is bracketed: −(x + 1), −(2·x), −(−x).
        case Kind::Negate: return kMinus + operand(*node.left, wrapsUnderSign(*node.left), tight);
        case Kind::Add: return sum(node, QStringLiteral(" + "));
        case Kind::Subtract: return sum(node, QStringLiteral(" − "));
        case Kind::Multiply: return product(node, QStringLiteral("·"), tight);
        case Kind::Divide: return product(node, QStringLiteral("/"), tight);
        case Kind::Power: return power(node);
        case Kind::Apply: return application(node, tight);
        case Kind::Abs: return u'|' + print(*node.left) + u'|';
        }
        return {};
    }

private:
    // Sums and products decide bracketing. Power and Apply bind tighter, so they are never
    // bracketed as operands of + or −.
    static bool isSum(const FormulaNode& node) { return node.kind == Kind::Add || node.kind == Kind::Subtract; }
    static bool isProduct(const FormulaNode& node)
    {
        return node.kind == Kind::Multiply || node.kind == Kind::Divide;
    }
    // A power written with ^ (e^x, not x²): bracketed before · and /, so
    // that e^x/2 reads (e^x)/2.
    static bool showsCaret(const FormulaNode& node)
    {
        return node.kind == Kind::Power && !superscriptExponent(*node.right);
    }
    static bool wrapsUnderSign(const FormulaNode& node)
    {
        return isSum(node) || isProduct(node) || node.kind == Kind::Negate;
    }

    QString operand(const FormulaNode& node, bool wrap, bool tight)
    {
        return wrap ? u'(' + print(node) + u')' : print(node, tight);
    }

    QString sum(const FormulaNode& node, const QString& sign)
    {
        // The left operand is never bracketed, because + and − group left to right: a − b + c
        // already reads (a − b) + c. The right one is bracketed when it is a sum or a sign: a − (b
        // + c), a + (−b).
        const bool wrapRight = isSum(*node.right) || node.right->kind == Kind::Negate;
        return print(*node.left) + sign + operand(*node.right, wrapRight, false);
    }

    QString product(const FormulaNode& node, const QString& sign, bool tight)
    {
        const bool division = node.kind == Kind::Divide;
        const FormulaNode& left = *node.left;
        const FormulaNode& right = *node.right;
        // The left side is bracketed if it is a sum or a division, so 1/2x prints (1/2)·x. Under /
        // it is also bracketed if it is a product or a sign: (2·x)/3. A caret power is bracketed
        // too: (e^x)/2.
        const bool wrapLeft = isSum(left) || left.kind == Kind::Divide || (division && wrapsUnderSign(left)) ||
                              showsCaret(left);
        // Any product on the right is bracketed: x/(2·x) and 2·(3·x) keep the tree's grouping
        // explicit.
        const bool wrapRight = isSum(right) || isProduct(right) || right.kind == Kind::Negate;
        // Only for a plain Number times something starting with a letter and not bracketed: 4·x
        // becomes 4x, 2·cos t becomes 2cos t. Division and a bracketed right side keep the sign.
        if (compact_ && !division && left.kind == Kind::Number && !wrapRight && startsWithLetter(right)) {
            return print(left) + print(right, tight);
        }
        // Both operands are printed tight, so a function beside · or / has its argument bracketed:
        // sin(x)·2.
        return operand(left, wrapLeft, true) + sign + operand(right, wrapRight, true);
    }

    // √, ∛ and bars begin with a symbol, so 2·√x keeps its dot. A power counts only when its base
    // is a letter: 2x² but 2·3².
    static bool startsWithLetter(const FormulaNode& node)
    {
        switch (node.kind) {
        case Kind::Variable: case Kind::Constant: return true;
        case Kind::Apply: return node.function != Function::Abs && node.function != Function::Sqrt &&
                                 node.function != Function::Cbrt;
        case Kind::Power: return node.left->kind == Kind::Variable || node.left->kind == Kind::Constant;
        default: return false;
        }
    }

    QString power(const FormulaNode& node)
    {
        const FormulaNode& base = *node.left;
        const FormulaNode& exponent = *node.right;
        // A negative-digit Number is bracketed even though it is an atom: (−2)², not −2², which
        // would read as −(2²). Non-atoms are bracketed: (x + 1)².
        const QString baseText = isAtom(base) && !(base.kind == Kind::Number && base.digits.startsWith(u'-'))
                                     ? print(base)
                                     : u'(' + print(base) + u')';
        if (superscriptExponent(exponent)) {
            // For a negated exponent the minus is put in front of the digits before conversion, so
            // x to the −1 gets a superscript minus one.
            const FormulaNode& digits = exponent.kind == Kind::Negate ? *exponent.left : exponent;
            return baseText + superscriptDigits(exponent.kind == Kind::Negate ? u'-' + digits.digits : digits.digits);
        }
        // e^x stays bare, and any larger exponent is bracketed: e^(2x), 2^(x + 1).
        const QString exponentText = isAtom(exponent) ? print(exponent) : u'(' + print(exponent) + u')';
        return baseText + u'^' + exponentText;
    }

    QString application(const FormulaNode& node, bool tight)
    {
        const FormulaNode& argument = *node.left;
        if (node.function == Function::Abs) {
            return u'|' + print(argument) + u'|';
        }
        const QString name = functionName(node);
        // floor, ceil and exp are written with brackets even around an atom: floor(x), exp(x).
        const bool alwaysBracketed =
            node.function == Function::Floor || node.function == Function::Ceil || node.function == Function::Exp;
        if (!isAtom(argument) || tight || alwaysBracketed) {
            return name + u'(' + print(argument) + u')';
        }
        // √x, ∛x, sin|x| and log₂x are written glued. A named function before an atom takes a
        // space: sin x, ln 2.
        const bool glued = node.function == Function::Sqrt || node.function == Function::Cbrt ||
                           argument.kind == Kind::Abs || (node.function == Function::Log && node.value != 10.0);
        return name + (glued ? QString() : QStringLiteral(" ")) + print(argument);
    }

    bool compact_;
};

QString typedSlice(const QString& typed, int begin, int end)
{
    // trimmed drops any spaces the student typed at the edges of the span, so the hint quotes
    // "2x", not " 2x ".
    return typed.mid(begin, end - begin).trimmed();
}

// A function with parameters cannot be drawn as it stands, but the explorer
// gives each a slider: "（含参数 a：可在 探索 中改变 a 的值）".
QString parameterHint(const QString& typed)
{
    // Reads the text again as an explorer row. A note is made only when it reads as a function row
    // that has parameters, and the parameter names are joined with 、.
    const RowResult row = readRow(typed);
    const auto* read = std::get_if<ReadRow>(&row);
    if (read == nullptr || read->kind != RowKind::Function || read->parameters.empty()) {
        return {};
    }
    QStringList letters;
    for (char16_t letter : read->parameters) {
        letters.append(parameterName(letter));
    }
    const QString named = letters.join(u'、');
    return QStringLiteral("（含参数 %1：可在 探索 中改变 %1 的值）").arg(named);
}

}  // namespace

// A fresh Printer per call. compact is false by default, as for the single function under the box.
QString readingOf(const FormulaNode& root, bool compact) { return Printer(compact).print(root); }

QString hintText(const AmbiguityHint& hint, const QString& typed)
{
    // Both spans are taken from the typed text, not the tree, so the hint quotes what the student
    // wrote.
    const QString first = typedSlice(typed, hint.firstBegin, hint.firstEnd);
    const QString group = typedSlice(typed, hint.groupBegin, hint.groupEnd);
    if (hint.kind == AmbiguityHint::Kind::Division) {
        return QStringLiteral("若指 %1 除以 %2，请写 %1/(%2)").arg(first, group);
    }
    if (hint.kind == AmbiguityHint::Kind::Exponent) {
        QString exponent = group;
        // Any '+' in the digits after e is dropped, so a group "+5" is shown and suggested as
        // 10^5.
        exponent.remove(u'+');
        return QStringLiteral("若指 %1×10%2，请写 %1*10^%3").arg(first, superscriptDigits(exponent), exponent);
    }
    if (hint.kind == AmbiguityHint::Kind::Inverse) {
        // Only Sin and Cos are tested. Any other function is named as the tangent with arctan.
        const bool sine = hint.function == Function::Sin;
        const QString name = sine ? QStringLiteral("正弦") : hint.function == Function::Cos ? QStringLiteral("余弦")
                                                                                           : QStringLiteral("正切");
        const QString arc = sine ? QStringLiteral("arcsin") : hint.function == Function::Cos ? QStringLiteral("arccos")
                                                                                           : QStringLiteral("arctan");
        return QStringLiteral("若指反%1，请写 %2(%3)").arg(name, arc, group);
    }
    // The Power kind falls through to here: "e^2x" gives first "e" and group "2x", and the
    // suggestion is e^(2x).
    return QStringLiteral("若指 %1 的 %2 次方，请写 %1^(%2)").arg(first, group);
}

QString readingLine(const QString& typed)
{
    // A blank or whitespace-only text gives an empty line rather than a message.
    if (typed.trimmed().isEmpty()) {
        return {};
    }
    const ParseResult parsed = parseFormula(typed);
    if (const auto* problem = std::get_if<FormulaProblem>(&parsed)) {
        // A text refused as a function can still be a function with parameters. parameterHint then
        // adds where its values can be changed.
        return QStringLiteral("读作：无法读出，") + formulaProblemText(*problem, typed) + parameterHint(typed);
    }
    const ParsedFormula& formula = std::get<ParsedFormula>(parsed);
    QString line = QStringLiteral("读作 y = ") + readingOf(*formula.root);
    if (formula.hint) {
        line += u'（' + hintText(*formula.hint, typed) + u'）';
    }
    return line;
}

}  // namespace molan::formula

namespace molan::formula {

QString rowReadingLine(const ReadRow& row, const QString& typed, const QString& rangeFrom, const QString& rangeTo)
{
    QString reading;
    switch (row.kind) {
    case RowKind::Function:
        // A function row without parameters comes back with no tree, so the typed text is read
        // once more as a single function. This keeps its own hint and error messages.
        if (!row.first.root) {
            return readingLine(typed);
        }
        reading = QStringLiteral("y = ") + readingOf(*row.first.root);
        break;
    case RowKind::Equation:
    case RowKind::Inequality:
        // Equations and inequalities print compact, so a product such as 4·x shows as 4x.
        reading = readingOf(*row.first.root, true) + u' ' + relationText(row.relation) + u' ' +
                  readingOf(*row.second.root, true);
        break;
    case RowKind::Parametric:
        reading = QStringLiteral("x = %1，y = %2，%3 ≤ t ≤ %4")
                      .arg(readingOf(*row.first.root, true), readingOf(*row.second.root, true), rangeFrom, rangeTo);
        break;
    case RowKind::Polar:
        reading = QStringLiteral("r = %1，%2 ≤ θ ≤ %3").arg(readingOf(*row.first.root, true), rangeFrom, rangeTo);
        break;
    }
    QString line = QStringLiteral("读作 ") + reading;
    // At most one hint is shown, the first side's before the second's. Parts without a tree, such
    // as the unused second side of a function or polar row, are skipped.
    for (const ParsedFormula* part : {&row.first, &row.second}) {
        if (part->root && part->hint) {
            line += u'（' + hintText(*part->hint, typed) + u'）';
            break;
        }
    }
    return line;
}

}  // namespace molan::formula
