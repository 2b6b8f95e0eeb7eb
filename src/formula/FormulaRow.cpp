/*
 * Classifies a typed explorer row as a function, an equation, an inequality, a parametric pair or
 * a polar curve, and parses each side it has. readRow tokenizes with the row vocabulary and looks
 * at top-level commas first: one comma makes a parametric row. Then it looks at relation signs,
 * and one of them sends the text to relation(). A text with neither is read as a function in x.
 * Before parseTokens reads a side, that side is searched for variables it may not contain. Letters
 * accepted as parameters are collected into the row and sorted. A y = f(x) without parameters
 * comes back as a ReadRow with no tree, which tells the caller to read the text as a plain
 * function.
 */
#include "FormulaRow.h"

#include "Parameters.h"

#include <QStringView>

#include <optional>
#include <vector>

namespace molan::formula {
namespace {

using Tokens = std::vector<FormulaToken>;

// Indexes of the tokens of a kind that stand outside every bracket.
std::vector<std::size_t> topLevel(const Tokens& tokens, TokenKind kind)
{
    std::vector<std::size_t> found;
    // depth <= 0 below means that after a stray closing bracket, tokens still count as top level
    // rather than being hidden at a negative depth.
    int depth = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == TokenKind::Open) {
            ++depth;
        } else if (tokens[i].kind == TokenKind::Close) {
            --depth;
        } else if (tokens[i].kind == kind && depth <= 0) {
            found.push_back(i);
        }
    }
    return found;
}

Tokens slice(const Tokens& tokens, std::size_t from, std::size_t to)
{
    // Half-open: tokens from index from up to, but not including, to.
    return Tokens(tokens.begin() + static_cast<std::ptrdiff_t>(from), tokens.begin() + static_cast<std::ptrdiff_t>(to));
}

// Whether a letter is a parameter in a row of a kind: t is the variable of
// a parametric row, r the left side of a polar one.
bool isParameter(char16_t letter, RowKind kind)
{
    // parameterSlot decides which letters may be parameters. t is taken out in parametric rows and
    // r in polar rows, because there they are the row's own variables.
    return parameterSlot(letter) >= 0 && !(kind == RowKind::Parametric && letter == u't') &&
           !(kind == RowKind::Polar && letter == u'r');
}

// The first variable that is neither one of the allowed ones nor a parameter.
const FormulaToken* foreignVariable(const Tokens& tokens, QStringView allowed, RowKind kind)
{
    // Tokens are scanned in order, so the problem points at the first offending letter, and the
    // pointer is into the caller's vector.
    for (const FormulaToken& token : tokens) {
        if (token.kind == TokenKind::Variable && !allowed.contains(QChar(token.variable)) &&
            !isParameter(token.variable, kind)) {
            return &token;
        }
    }
    return nullptr;
}

void addParameters(const Tokens& tokens, ReadRow& row)
{
    for (const FormulaToken& token : tokens) {
        if (token.kind == TokenKind::Variable && isParameter(token.variable, row.kind)) {
            // Each occurrence is pushed, one per token, and sortParameters then orders the list.
            row.parameters.push_back(token.variable);
        }
    }
    sortParameters(row.parameters);
}

FormulaProblem wrongVariable(const FormulaToken& token)
{
    return FormulaProblem{FormulaError::WrongVariable, token.position, token.length};
}

// One side of a relation or a part of a parametric row; a missing side is
// a missing operand where it should stand.
std::variant<ParsedFormula, FormulaProblem> side(const Tokens& tokens, int end, QStringView allowed, RowKind kind)
{
    // An empty side is a missing operand where it should be: at the relation sign for "= 4", at
    // the end of the text for "x² =".
    if (tokens.empty()) {
        return FormulaProblem{FormulaError::MissingOperand, end, 1};
    }
    // Variables are checked before parsing, so a wrong variable is reported even when the same
    // side has a syntax fault as well.
    if (const FormulaToken* foreign = foreignVariable(tokens, allowed, kind)) {
        return wrongVariable(*foreign);
    }
    ParseResult parsed = parseTokens(tokens, end);
    if (auto* problem = std::get_if<FormulaProblem>(&parsed)) {
        return *problem;
    }
    return std::move(std::get<ParsedFormula>(parsed));
}

bool isVariable(const FormulaToken& token, char16_t variable)
{
    return token.kind == TokenKind::Variable && token.variable == variable;
}

// "x = …" or "y = …": the variable it gives, or 0.
char16_t partVariable(const Tokens& part)
{
    // At least a variable and an equal sign are needed: "x =" gives 'x', while "x" alone, "x < t"
    // or "t = 1" give 0.
    if (part.size() < 2 || part[1].kind != TokenKind::Relation || part[1].relation != Relation::Equal) {
        return 0;
    }
    return isVariable(part[0], u'x') || isVariable(part[0], u'y') ? part[0].variable : 0;
}

// y = f(x) with parameters is read here; without them it is read as a
// typed function always was, and the row carries no formula.
RowResult function(const Tokens& tokens, int typedLength)
{
    ReadRow row;
    addParameters(tokens, row);
    // No parameters: the empty row tells the caller to read the text as a single function.
    if (row.parameters.empty()) {
        return ReadRow{};
    }
    ParseResult parsed = parseTokens(tokens, typedLength);
    if (auto* problem = std::get_if<FormulaProblem>(&parsed)) {
        return *problem;
    }
    row.first = std::move(std::get<ParsedFormula>(parsed));
    return row;
}

RowResult parametric(const Tokens& tokens, std::size_t comma, int typedLength)
{
    const Tokens parts[2] = {slice(tokens, 0, comma), slice(tokens, comma + 1, tokens.size())};
    // A missing right side in the first part is reported at the comma, and in the second part at
    // the end of the text.
    const int ends[2] = {tokens[comma].position, typedLength};
    const char16_t first = partVariable(parts[0]);
    const char16_t second = partVariable(parts[1]);
    if (first == 0 || second == 0 || first == second) {
        // ", y = t" is reported at the comma. "x = t," is reported at its first token x, because
        // the second part is empty. "x = t, x = 2t" is reported at the second x.
        const FormulaToken& at = first == 0 || parts[1].empty() ? (parts[0].empty() ? tokens[comma] : parts[0][0])
                                                                : parts[1][0];
        return FormulaProblem{FormulaError::ParametricForm, at.position, 1};
    }
    ReadRow row;
    row.kind = RowKind::Parametric;
    for (int i = 0; i < 2; ++i) {
        // Drops the leading variable and equal sign, so only the expression in t is parsed.
        const Tokens part = slice(parts[i], 2, parts[i].size());
        auto read = side(part, ends[i], u"t", row.kind);
        if (auto* problem = std::get_if<FormulaProblem>(&read)) {
            return *problem;
        }
        addParameters(part, row);
        // Parts go into slots by the variable they give, not by their order: "y = sin t, x = cos
        // t" still puts cos t in first.
        const bool givesX = (i == 0 ? first : second) == u'x';
        (givesX ? row.first : row.second) = std::move(std::get<ParsedFormula>(read));
    }
    return row;
}

RowResult relation(const Tokens& tokens, std::size_t at, int typedLength)
{
    const Tokens left = slice(tokens, 0, at);
    const Tokens right = slice(tokens, at + 1, tokens.size());
    const Relation relation = tokens[at].relation;
    const bool equal = relation == Relation::Equal;
    ReadRow row;
    // "r = …" is polar only with = and r alone on the left, and its right side may use θ besides
    // parameters.
    if (equal && left.size() == 1 && isVariable(left[0], u'r')) {
        auto read = side(right, typedLength, u"θ", RowKind::Polar);
        if (auto* problem = std::get_if<FormulaProblem>(&read)) {
            return *problem;
        }
        row.kind = RowKind::Polar;
        row.first = std::move(std::get<ParsedFormula>(read));
        addParameters(right, row);
        return row;
    }
    // "y = …" is a function only if the right side has no variable but x and parameters. "y = y +
    // 1" therefore falls through and is read as an equation.
    if (equal && left.size() == 1 && isVariable(left[0], u'y') &&
        foreignVariable(right, u"x", RowKind::Function) == nullptr) {
        return function(right, typedLength);
    }
    const RowKind kind = equal ? RowKind::Equation : RowKind::Inequality;
    auto leftRead = side(left, tokens[at].position, u"xy", kind);
    if (auto* problem = std::get_if<FormulaProblem>(&leftRead)) {
        return *problem;
    }
    auto rightRead = side(right, typedLength, u"xy", kind);
    if (auto* problem = std::get_if<FormulaProblem>(&rightRead)) {
        return *problem;
    }
    row.kind = kind;
    // Parameters are collected over all tokens, both sides at once. The relation token is not a
    // variable, so it adds nothing.
    addParameters(tokens, row);
    row.relation = relation;
    row.first = std::move(std::get<ParsedFormula>(leftRead));
    row.second = std::move(std::get<ParsedFormula>(rightRead));
    return row;
}

}  // namespace

RowResult readRow(const QString& typed)
{
    TokenizedFormula tokenized = tokenizeFormula(typed, Vocabulary::Row);
    if (tokenized.problem) {
        // A fault a function has too keeps the function's own message.
        const std::optional<FormulaProblem> asFunction = tokenizeFormula(typed).problem;
        if (asFunction && asFunction->position == tokenized.problem->position) {
            return ReadRow{};
        }
        return *tokenized.problem;
    }
    const Tokens& tokens = tokenized.tokens;
    // Commas are looked at before relations, so "x = t, y = t", with its two equal signs, is still
    // read as parametric.
    const std::vector<std::size_t> commas = topLevel(tokens, TokenKind::Comma);
    if (commas.size() > 1) {
        // With more than one comma, the second comma is reported as misplaced.
        return FormulaProblem{FormulaError::MisplacedSymbol, tokens[commas[1]].position, 1};
    }
    if (commas.size() == 1) {
        return parametric(tokens, commas[0], tokenized.typedLength);
    }
    const std::vector<std::size_t> relations = topLevel(tokens, TokenKind::Relation);
    // A chained relation such as "0 < x < 1" is refused at its second sign.
    if (relations.size() > 1) {
        const FormulaToken& second = tokens[relations[1]];
        return FormulaProblem{FormulaError::MisplacedSymbol, second.position, second.length};
    }
    if (relations.size() == 1) {
        return relation(tokens, relations[0], tokenized.typedLength);
    }
    // With no relation sign, a y, t or other letter that is not x or a parameter means a relation
    // is missing, and the problem points at that letter.
    if (const FormulaToken* foreign = foreignVariable(tokens, u"x", RowKind::Function)) {
        return FormulaProblem{FormulaError::MissingRelation, foreign->position, foreign->length};
    }
    return function(tokens, tokenized.typedLength);
}

QString relationText(Relation relation)
{
    switch (relation) {
    case Relation::Equal: return QStringLiteral("=");
    case Relation::Less: return QStringLiteral("<");
    case Relation::LessEqual: return QStringLiteral("≤");
    case Relation::Greater: return QStringLiteral(">");
    case Relation::GreaterEqual: return QStringLiteral("≥");
    }
    // Reached only for a value outside the listed relations, and then it prints =.
    return QStringLiteral("=");
}

}  // namespace molan::formula
