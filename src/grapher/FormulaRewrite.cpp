/*
 * Rewrites a typed formula into muparser text. A Rewriter reads the tokens once and keeps a stack
 * of open groups. It inserts * where two operands meet, turns bars into abs( and brackets of any
 * shape into (, and wraps a function's bare argument in brackets that it closes by itself. For
 * each output character it records the typed position it came from, plus one final entry for the
 * typed length, so parser errors can point at the student's text. The first problem found stops
 * the rewrite.
 */
#include "FormulaRewrite.h"

#include "FormulaTokens.h"

#include <algorithm>

namespace molan::grapher {
namespace {

// An open group: a bracket, an absolute value, or the bare argument of a
// function written without brackets (sin x), which closes by itself.
struct Group {
    enum class Kind { Bracket, Bar, BareArgument } kind;
    int position;        // typed position of its opening
    char bracket = 0;    // for brackets: the typed opening ( [ or {
    bool hasOperand = false;  // for bare arguments: something is already in it
};

char closingOf(char opening)
{
    switch (opening) {
    case '[': return ']';
    case '{': return '}';
    default: return ')';
    }
}

class Rewriter {
public:
    explicit Rewriter(int typedLength) : typedLength_(typedLength) {}

    RewrittenFormula run(const std::vector<FormulaToken>& tokens)
    {
        for (std::size_t i = 0; i < tokens.size() && !out_.problem; ++i) {
            const FormulaToken* next = i + 1 < tokens.size() ? &tokens[i + 1] : nullptr;
            take(tokens[i], next);
        }
        if (!out_.problem) {
            finish();
        }
        // The final entry serves positions one past the expression: for "2+" the text is "2+", and
        // position 2 maps to the typed length 2.
        out_.typedPosition.push_back(typedLength_);
        return std::move(out_);
    }

private:
    void take(const FormulaToken& token, const FormulaToken* next)
    {
        closeBareArguments(token);
        // In 2x the variable starts an operand right after another one, giving 2*x; the inserted *
        // takes the position of the token after it.
        if (startsOperand(token) && afterOperand_) {
            append("*", token.position);
        }
        switch (token.kind) {
        case TokenKind::Number:
        case TokenKind::Variable:
        case TokenKind::Constant:
        case TokenKind::Power:
            append(token.spelling, token.position);
            markOperand();
            break;
        case TokenKind::Function:
            append(token.spelling, token.position);
            afterOperand_ = false;
            // A function not followed by a bracket opens a bare argument: sin x becomes sin(x, and
            // that group is closed later.
            if (next == nullptr || next->kind != TokenKind::Open) {
                open({Group::Kind::BareArgument, token.position}, "(");
            }
            break;
        case TokenKind::Open:
            open({Group::Kind::Bracket, token.position, token.spelling.front()}, "(");
            break;
        case TokenKind::Close:
            closeBracket(token);
            break;
        case TokenKind::Bar:
            // A bar closes only right after an operand and only when the nearest non-bare group is
            // a bar; otherwise it opens abs(. So |-x| gives abs(-x), and |x||y| gives
            // abs(x)*abs(y).
            if (closesBar(token)) {
                close(token.position);
            } else {
                open({Group::Kind::Bar, token.position}, "abs(");
            }
            break;
        case TokenKind::Operator:
            append(token.spelling, token.position);
            afterOperand_ = false;
            break;
        }
    }

    void finish()
    {
        // Bare arguments still open at the end close at the typed length, so sin x ends as sin(x).
        while (!groups_.empty() && groups_.back().kind == Group::Kind::BareArgument) {
            close(typedLength_);
        }
        // A bracket or bar that is still open is reported at its opening.
        if (!groups_.empty()) {
            const Group& innermost = groups_.back();
            fail(innermost.kind == Group::Kind::Bar ? FormulaError::UnclosedBar : FormulaError::UnclosedBracket,
                 innermost.position);
        } else if (out_.expression.empty()) {
            fail(FormulaError::Empty, typedLength_);
        }
    }

    // Closes the bare arguments that this token ends: an operator other than
    // ^ after something (before anything, + and - are signs), a closing
    // bracket or bar, or a second function (sin x cos x).
    void closeBareArguments(const FormulaToken& token)
    {
        while (!groups_.empty() && groups_.back().kind == Group::Kind::BareArgument) {
            const bool filled = groups_.back().hasOperand;
            bool ends = false;
            switch (token.kind) {
            // So sin -x keeps the sign inside, sin x^2 gives sin(x^2), and sin x + 1 gives
            // sin(x)+1.
            case TokenKind::Operator: ends = filled && token.spelling != "^"; break;
            case TokenKind::Close: ends = true; break;
            case TokenKind::Bar: ends = closesBar(token); break;
            case TokenKind::Function: ends = filled; break;
            default: break;
            }
            if (!ends) {
                return;
            }
            // The loop goes on because one token can end several nested bare arguments: in sin cos
            // x + 1 the + closes both, giving sin(cos(x))+1.
            close(token.position);
        }
    }

    bool closesBar(const FormulaToken& token) const
    {
        if (token.kind != TokenKind::Bar || !afterOperand_) {
            return false;
        }
        // Bare arguments are skipped, so the closing bar of |sin x| is still recognised.
        const auto nearest = std::find_if(groups_.rbegin(), groups_.rend(), [](const Group& group) {
            return group.kind != Group::Kind::BareArgument;
        });
        return nearest != groups_.rend() && nearest->kind == Group::Kind::Bar;
    }

    bool startsOperand(const FormulaToken& token) const
    {
        switch (token.kind) {
        case TokenKind::Number:
        case TokenKind::Variable:
        case TokenKind::Constant:
        case TokenKind::Function:
        case TokenKind::Open:
            return true;
        case TokenKind::Bar:
            return !closesBar(token);
        default:
            return false;
        }
    }

    void closeBracket(const FormulaToken& token)
    {
        if (groups_.empty()) {
            return fail(FormulaError::UnmatchedBracket, token.position);
        }
        const Group& innermost = groups_.back();
        // A bracket that would close across an open bar is reported at the bar: (|x) gives
        // UnclosedBar at the bar.
        if (innermost.kind == Group::Kind::Bar) {
            return fail(FormulaError::UnclosedBar, innermost.position);
        }
        // Shapes must match, so ( closes with ), [ with ] and { with }; [x) is UnmatchedBracket at
        // the ).
        if (closingOf(innermost.bracket) != token.spelling.front()) {
            return fail(FormulaError::UnmatchedBracket, token.position);
        }
        close(token.position);
    }

    void open(Group group, const char* spelling)
    {
        // The depth limit is checked before anything is appended, so a refused group adds no text.
        if (static_cast<int>(groups_.size()) >= kMaxFormulaDepth) {
            return fail(FormulaError::TooDeep, group.position);
        }
        append(spelling, group.position);
        groups_.push_back(group);
        afterOperand_ = false;
    }

    void close(int position)
    {
        append(")", position);
        groups_.pop_back();
        // A closed group counts as an operand, so (x)(x) becomes (x)*(x).
        markOperand();
    }

    void markOperand()
    {
        afterOperand_ = true;
        if (!groups_.empty() && groups_.back().kind == Group::Kind::BareArgument) {
            groups_.back().hasOperand = true;
        }
    }

    void append(const std::string& text, int position)
    {
        out_.expression += text;
        // Every character of one append gets the same typed position, so all four characters of
        // abs( point at the bar.
        out_.typedPosition.insert(out_.typedPosition.end(), text.size(), position);
    }

    void fail(FormulaError error, int position) { out_.problem = FormulaProblem{error, position, 1}; }

    int typedLength_;
    std::vector<Group> groups_;
    bool afterOperand_ = false;
    RewrittenFormula out_;
};

}  // namespace

RewrittenFormula rewriteFormula(const QString& typed)
{
    TokenizedFormula tokenized = tokenizeFormula(typed);
    if (tokenized.problem) {
        RewrittenFormula refused;
        // A tokenizer problem leaves only the final entry, so any position maps to the typed
        // length.
        refused.typedPosition.push_back(tokenized.typedLength);
        refused.problem = tokenized.problem;
        return refused;
    }
    return Rewriter(tokenized.typedLength).run(tokenized.tokens);
}

int typedPositionOf(const RewrittenFormula& rewritten, int expressionPosition)
{
    if (rewritten.typedPosition.empty()) {
        return 0;
    }
    const int last = static_cast<int>(rewritten.typedPosition.size()) - 1;
    // Positions out of range clamp to the last entry, which is the typed length.
    return rewritten.typedPosition[static_cast<std::size_t>(std::clamp(expressionPosition, 0, last))];
}

}  // namespace molan::grapher
