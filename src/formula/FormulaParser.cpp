/*
 * Builds a FormulaNode tree from tokens by recursive descent: sums of terms, terms of signed
 * powers joined by × ÷ or by juxtaposition, powers of postfix superscripts over primaries. Bars
 * are ambiguous, so barOpenings fixes in advance which bars open, and parseWithBars tries the
 * nested reading before the plain one. The parser stops at the first error it records and keeps
 * only the first AmbiguityHint it finds for readings a student may not have meant. parseTokens
 * then moves some bar errors onto a bracket opened inside the bar and adds a hint for 1e5-style
 * numbers.
 */
#include "FormulaParser.h"

#include <algorithm>
#include <vector>

namespace molan::formula {
namespace {

using Kind = FormulaNode::Kind;

// A superscript power token ends an operand; a bar does so only when it closes.
bool endsOperand(const FormulaToken& token, bool closingBar)
{
    switch (token.kind) {
    case TokenKind::Number: case TokenKind::Variable: case TokenKind::Constant:
    case TokenKind::Close: case TokenKind::Power:
        return true;
    case TokenKind::Bar:
        return closingBar;
    default:
        return false;
    }
}

bool startsOperandAfterBar(const FormulaToken& token)
{
    switch (token.kind) {
    case TokenKind::Number: case TokenKind::Variable: case TokenKind::Constant:
    case TokenKind::Function: case TokenKind::Open:
        return true;
    default:
        return false;
    }
}

// Which bars open an absolute value. A bar opens when no operand stands
// before it or when no bar is open; after an operand inside a bar it closes.
// With lookAhead, a bar after an operand that is followed by another operand
// opens a nested value instead (|2|x|−1| is |2·|x| − 1|).
std::vector<bool> barOpenings(const std::vector<FormulaToken>& tokens, bool lookAhead)
{
    // Parallel to tokens: true where a bar opens. groups is a stack of the brackets and bars open
    // so far.
    std::vector<bool> opens(tokens.size(), false);
    std::vector<char> groups;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const FormulaToken& token = tokens[i];
        if (token.kind == TokenKind::Open) {
            groups.push_back('(');
        } else if (token.kind == TokenKind::Close) {
            // A stray closing bracket is left for the parser to report.
            if (!groups.empty() && groups.back() == '(') {
                groups.pop_back();
            }
        } else if (token.kind == TokenKind::Bar) {
            // A closing bar before this one ends an operand, an opening bar does not, hence
            // !opens[i - 1].
            const bool afterOperand = i > 0 && endsOperand(tokens[i - 1], !opens[i - 1]);
            const bool insideBar = !groups.empty() && groups.back() == '|';
            const bool nests = lookAhead && i + 1 < tokens.size() && startsOperandAfterBar(tokens[i + 1]);
            // |2|x|−1| with lookAhead: the first bar opens, the bar after 2 is followed by x and
            // opens, the bar after x is followed by − and closes, the last closes the first.
            // Without lookAhead the bar after 2 closes, giving |2|·x·|−1|.
            opens[i] = !afterOperand || !insideBar || nests;
            if (opens[i]) {
                groups.push_back('|');
            } else {
                // Only reached inside a bar, so the top of groups is that bar.
                groups.pop_back();
            }
        }
    }
    return opens;
}

// Every other opening, including '(', closes with ')'.
char closingOf(char opening)
{
    switch (opening) {
    case '[': return ']';
    case '{': return '}';
    default: return ')';
    }
}

// begin and end are positions in the typed text, end one past the last character.
NodePtr makeNode(Kind kind, int begin, int end)
{
    auto node = std::make_unique<FormulaNode>();
    node->kind = kind;
    node->begin = begin;
    node->end = end;
    return node;
}

NodePtr binary(Kind kind, NodePtr left, NodePtr right)
{
    NodePtr node = makeNode(kind, left->begin, right->end);
    node->left = std::move(left);
    node->right = std::move(right);
    return node;
}

// The last factor of a product written without brackets: in 2e^2x the
// power e^2 is what x follows.
const FormulaNode& lastFactor(const FormulaNode& node)
{
    // Follows the right side of unbracketed products only; a bracketed product counts as one
    // factor.
    const FormulaNode* at = &node;
    while (at->kind == Kind::Multiply && !at->bracketed) {
        at = at->right.get();
    }
    return *at;
}

// at_ is the cursor into tokens_. A null node from any method means fail has recorded a problem,
// so callers return null at once.
class Parser {
public:
    Parser(const std::vector<FormulaToken>& tokens, int typedLength, std::vector<bool> opens)
        : tokens_(tokens), typedLength_(typedLength), opens_(std::move(opens)) {}

    ParseResult run()
    {
        if (tokens_.empty()) {
            // An empty token list is reported at the end of the text.
            return FormulaProblem{FormulaError::Empty, typedLength_, 1};
        }
        NodePtr root = sum();
        // A complete sum with tokens left over: a closing bracket as in "x)" is unmatched,
        // anything else misplaced.
        if (!problem_ && at_ < tokens_.size()) {
            const FormulaToken& left = tokens_[at_];
            fail(left.kind == TokenKind::Close ? FormulaError::UnmatchedBracket : FormulaError::MisplacedSymbol,
                 left.position);
        }
        if (problem_) {
            return *problem_;
        }
        return ParsedFormula{std::move(root), hint_};
    }

private:
    const FormulaToken* peek() const { return at_ < tokens_.size() ? &tokens_[at_] : nullptr; }

    bool isOperator(char symbol) const
    {
        const FormulaToken* token = peek();
        return token != nullptr && token->kind == TokenKind::Operator && token->symbol == symbol;
    }

    bool isOpeningBar() const { return peek() != nullptr && peek()->kind == TokenKind::Bar && opens_[at_]; }

    // A factor that may follow another without a sign: 2x, x(x+1), 3sin x, 2|x|.
    bool startsFactor(bool functions) const
    {
        const FormulaToken* token = peek();
        if (token == nullptr) {
            return false;
        }
        switch (token->kind) {
        case TokenKind::Number: case TokenKind::Variable: case TokenKind::Constant: case TokenKind::Open:
            return true;
        case TokenKind::Function:
            return functions;
        case TokenKind::Bar:
            return opens_[at_];
        default:
            return false;
        }
    }

    NodePtr sum()
    {
        NodePtr left = term();
        // Left-associative: 1 − 2 − 3 is (1 − 2) − 3.
        while (left && (isOperator('+') || isOperator('-'))) {
            const Kind kind = isOperator('+') ? Kind::Add : Kind::Subtract;
            ++at_;
            NodePtr right = term();
            if (!right) {
                return nullptr;
            }
            left = binary(kind, std::move(left), std::move(right));
        }
        return left;
    }

    // Explicit and implicit products share one level, read left to right: 2x/3 is (2·x)/3.
    NodePtr term()
    {
        NodePtr left = signedFactor();
        while (left) {
            if (isOperator('*') || isOperator('/')) {
                const Kind kind = isOperator('*') ? Kind::Multiply : Kind::Divide;
                ++at_;
                NodePtr right = signedFactor();
                if (!right) {
                    return nullptr;
                }
                if (kind == Kind::Divide) {
                    noteDividedPower(*left, *right);
                }
                left = binary(kind, std::move(left), std::move(right));
            } else if (startsFactor(true)) {
                left = juxtapose(std::move(left));
            } else {
                break;
            }
        }
        return left;
    }

    NodePtr juxtapose(NodePtr left)
    {
        // Where the juxtaposed factor starts; its first token decides whether a power hint is
        // noted.
        const int factorStart = at_ < tokens_.size() ? static_cast<int>(at_) : 0;
        // The factor is an unsigned power, so 2 − x stays a subtraction rather than 2·(−x).
        NodePtr right = power();
        if (!right) {
            return nullptr;
        }
        noteAmbiguity(*left, *right, tokens_[static_cast<std::size_t>(factorStart)]);
        NodePtr product = binary(Kind::Multiply, std::move(left), std::move(right));
        product->implicit = true;
        return product;
    }

    void noteAmbiguity(const FormulaNode& left, const FormulaNode& right, const FormulaToken& rightStart)
    {
        if (hint_) {
            return;
        }
        const FormulaNode& last = lastFactor(left);
        // 1/2x is read as (1/2)·x; the hint spans the numerator, then from the denominator to the
        // end of the factor that follows.
        if (last.kind == Kind::Divide && !last.bracketed) {
            hint_ = AmbiguityHint{AmbiguityHint::Kind::Division, last.left->begin, last.left->end, last.right->begin,
                                  right.end};
        } else if (caretPower(last)) {
            // Only a letter after a caret power is flagged: e^2x is (e²)·x, while a number
            // following is not hinted.
            const bool letter = rightStart.kind == TokenKind::Variable || rightStart.kind == TokenKind::Constant ||
                                rightStart.kind == TokenKind::Function;
            if (letter) {
                hint_ = AmbiguityHint{AmbiguityHint::Kind::Power, last.left->begin, last.left->end, last.right->begin,
                                      right.end};
            }
        }
    }

    static bool caretPower(const FormulaNode& node)
    {
        // A power typed with ^ whose exponent is not bracketed, neither a superscript nor itself
        // in brackets.
        return node.kind == Kind::Power && !node.bracketed && !node.superscript && !node.right->bracketed;
    }

    // x^1/3 is (x¹)/3; a student who wrote it may have meant x^(1/3).
    void noteDividedPower(const FormulaNode& left, const FormulaNode& divisor)
    {
        const FormulaNode& last = lastFactor(left);
        if (!hint_ && caretPower(last)) {
            hint_ = AmbiguityHint{AmbiguityHint::Kind::Power, last.left->begin, last.left->end, last.right->begin,
                                  divisor.end};
        }
    }

    // Signs before what `operand` reads: -x², x − −1 and ++x are all read.
    NodePtr signedOperand(NodePtr (Parser::*operand)())
    {
        // One recursion per sign; + is dropped and − wraps a Negate spanning from the sign. −x²
        // reads as −(x²), since the operand is a whole power.
        if (!isOperator('+') && !isOperator('-')) {
            return (this->*operand)();
        }
        const FormulaToken& sign = tokens_[at_++];
        NodePtr signedPart = signedOperand(operand);
        if (!signedPart || sign.symbol == '+') {
            return signedPart;
        }
        NodePtr negated = makeNode(Kind::Negate, sign.position, signedPart->end);
        negated->left = std::move(signedPart);
        return negated;
    }

    NodePtr signedFactor() { return signedOperand(&Parser::power); }

    NodePtr power()
    {
        // A superscript binds before ^, so x²^3 is (x²)^3.
        NodePtr base = postfix();
        if (!base || !isOperator('^')) {
            return base;
        }
        ++at_;
        // The exponent may carry signs, so 2^−1 is read.
        NodePtr exponent = signedFactor();  // a power of its own: 2^3^2 is 2^(3^2)
        if (!exponent) {
            return nullptr;
        }
        return binary(Kind::Power, std::move(base), std::move(exponent));
    }

    NodePtr postfix()
    {
        NodePtr operand = primary();
        // Superscripts chain to the left: x²³ is (x²)³.
        while (operand && peek() != nullptr && peek()->kind == TokenKind::Power) {
            operand = superscriptPower(std::move(operand));
        }
        return operand;
    }

    NodePtr superscriptPower(NodePtr base)
    {
        const FormulaToken& token = tokens_[at_++];
        // The superscript token already holds its numeric value.
        NodePtr exponent = makeNode(Kind::Number, token.position, token.position + token.length);
        exponent->value = token.value;
        exponent->digits = token.digits;
        NodePtr raised = binary(Kind::Power, std::move(base), std::move(exponent));
        raised->superscript = true;
        return raised;
    }

    NodePtr primary()
    {
        const FormulaToken* token = peek();
        // Tokens ran out where an operand was needed: "2+" fails at the end of the text.
        if (token == nullptr) {
            fail(FormulaError::MissingOperand, typedLength_);
            return nullptr;
        }
        switch (token->kind) {
        case TokenKind::Number: case TokenKind::Variable: case TokenKind::Constant:
            return leaf(tokens_[at_++]);
        case TokenKind::Open:
            return bracket();
        case TokenKind::Bar:
            if (opens_[at_]) {
                return absoluteValue();
            }
            fail(FormulaError::MissingOperand, token->position);
            return nullptr;
        case TokenKind::Function:
            return application();
        case TokenKind::Close:
            // A closing bracket where an operand belongs, as in "()", means the operand is
            // missing.
            fail(FormulaError::MissingOperand, token->position);
            return nullptr;
        default:
            fail(FormulaError::MisplacedSymbol, token->position);
            return nullptr;
        }
    }

    NodePtr leaf(const FormulaToken& token)
    {
        static constexpr Kind kinds[] = {Kind::Number, Kind::Variable, Kind::Constant};
        // Indexed by TokenKind's numeric value, so Number, Variable and Constant must be its first
        // three values in that order.
        NodePtr node = makeNode(kinds[static_cast<int>(token.kind)], token.position, token.position + token.length);
        node->value = token.value;
        node->digits = token.digits;
        node->constant = token.constant;
        node->variable = token.variable;
        return node;
    }

    // Counts nesting for brackets, bars and bare arguments alike; each caller decrements after its
    // inner parse, before checking the result.
    bool enter(int position)
    {
        if (depth_ >= kMaxFormulaDepth) {
            fail(FormulaError::TooDeep, position);
            return false;
        }
        ++depth_;
        return true;
    }

    NodePtr bracket()
    {
        const FormulaToken& open = tokens_[at_];
        if (!enter(open.position)) {
            return nullptr;
        }
        ++at_;
        NodePtr inner = sum();
        --depth_;
        if (!inner) {
            return nullptr;
        }
        const FormulaToken* close = peek();
        if (close == nullptr || close->kind != TokenKind::Close) {
            fail(FormulaError::UnclosedBracket, open.position);
            return nullptr;
        }
        // (x] is reported at the closing bracket, not the opening one.
        if (close->symbol != closingOf(open.symbol)) {
            fail(FormulaError::UnmatchedBracket, close->position);
            return nullptr;
        }
        ++at_;
        inner->bracketed = true;
        // The span grows to take in the brackets, and bracketed keeps hints off this group.
        inner->begin = open.position;
        inner->end = close->position + 1;
        return inner;
    }

    NodePtr absoluteValue()
    {
        const FormulaToken& open = tokens_[at_];
        if (!enter(open.position)) {
            return nullptr;
        }
        ++at_;
        if (peek() == nullptr) {
            --depth_;
            fail(FormulaError::UnclosedBar, open.position);  // x| ends with a bar that pairs with nothing
            return nullptr;
        }
        NodePtr inner = sum();
        --depth_;
        if (!inner) {
            return nullptr;
        }
        const FormulaToken* close = peek();
        if (close == nullptr || close->kind != TokenKind::Bar) {
            fail(FormulaError::UnclosedBar, open.position);
            return nullptr;
        }
        ++at_;
        NodePtr node = makeNode(Kind::Abs, open.position, close->position + 1);
        node->left = std::move(inner);
        return node;
    }

    // sin x, sin(x), sin²x, sin^2 x, log₂x, √x.
    NodePtr application()
    {
        // A power may come between name and argument, as a superscript or after ^.
        const FormulaToken& name = tokens_[at_++];
        NodePtr raisedTo;
        if (peek() != nullptr && peek()->kind == TokenKind::Power) {
            const FormulaToken& token = tokens_[at_++];
            raisedTo = makeNode(Kind::Number, token.position, token.position + token.length);
            raisedTo->value = token.value;
            raisedTo->digits = token.digits;
        } else if (isOperator('^')) {
            ++at_;
            // Only a postfix operand is read as the exponent, so sin^2 x takes 2 as the power and
            // x as the argument.
            raisedTo = signedOperand(&Parser::postfix);  // one operand: the argument follows
            if (!raisedTo) {
                return nullptr;
            }
        }
        NodePtr argument = peek() != nullptr && peek()->kind == TokenKind::Open ? bracket() : bareArgument(name);
        if (!argument) {
            return nullptr;
        }
        NodePtr applied = makeNode(Kind::Apply, name.position, argument->end);
        applied->function = name.function;
        applied->value = name.value;
        applied->digits = name.digits;
        applied->left = std::move(argument);
        if (!raisedTo) {
            return applied;
        }
        noteInverse(name, *raisedTo, *applied->left);
        NodePtr raised = binary(Kind::Power, std::move(applied), std::move(raisedTo));
        raised->superscript = true;  // a function's power reads as (sin x)², whatever way it was typed
        raised->begin = name.position;
        return raised;
    }

    // sin⁻¹x is read as (sin x)⁻¹; calculators print it on their arcsin key.
    void noteInverse(const FormulaToken& name, const FormulaNode& exponent, const FormulaNode& argument)
    {
        const bool trigonometric = name.function == Function::Sin || name.function == Function::Cos ||
                                   name.function == Function::Tan;
        const bool minusOne = (exponent.kind == Kind::Number && exponent.value == -1.0) ||
                              (exponent.kind == Kind::Negate && exponent.left->kind == Kind::Number &&
                               exponent.left->value == 1.0);
        if (!hint_ && trigonometric && minusOne) {
            hint_ = AmbiguityHint{AmbiguityHint::Kind::Inverse, name.position, name.position + name.length,
                                  argument.begin, argument.end, name.function};
        }
    }

    // An argument without brackets: signs, then factors side by side until an
    // operator, a closing bracket or bar, or the next function.
    NodePtr bareArgument(const FormulaToken& name)
    {
        // sin 2x is sin(2x), while sin x + 1 is (sin x) + 1 since the chain stops at an operator.
        if (!enter(name.position)) {
            return nullptr;
        }
        NodePtr argument = bareChain();
        --depth_;
        return argument;
    }

    NodePtr bareChain() { return signedOperand(&Parser::juxtaposedPowers); }

    NodePtr juxtaposedPowers()
    {
        NodePtr chain = power();
        while (chain && startsFactor(false)) {
            chain = juxtapose(std::move(chain));
        }
        return chain;
    }

    void fail(FormulaError error, int position)
    {
        // Only the first problem is kept; later failures while unwinding do not replace it.
        if (!problem_) {
            problem_ = FormulaProblem{error, position, 1};
        }
    }

    // A reference: the token list must outlive the Parser, as it does in parseWithBars.
    const std::vector<FormulaToken>& tokens_;
    int typedLength_;
    // Indexed by token position, as barOpenings built it.
    std::vector<bool> opens_;
    std::size_t at_ = 0;
    int depth_ = 0;
    std::optional<FormulaProblem> problem_;
    std::optional<AmbiguityHint> hint_;
};

bool adjoins(const FormulaToken& left, const FormulaToken& right) { return left.position + left.length == right.position; }

// 1e5 or 1e-5 written without a blank: a calculator's 1×10⁵, read here as 1·e·5.
std::optional<AmbiguityHint> exponentNotation(const std::vector<FormulaToken>& tokens)
{
    // "2e5" is Number, Constant e, Number, all adjoining; in "2e-5" the sign must also adjoin e
    // and the digits must adjoin the sign. i + 2 < size makes sure a token follows e.
    for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
        const FormulaToken& mantissa = tokens[i];
        const FormulaToken& e = tokens[i + 1];
        if (mantissa.kind != TokenKind::Number || e.kind != TokenKind::Constant || e.constant != Constant::E ||
            !adjoins(mantissa, e)) {
            continue;
        }
        std::size_t digits = i + 2;
        const FormulaToken& afterE = tokens[digits];
        const bool hasSign = afterE.kind == TokenKind::Operator && (afterE.symbol == '+' || afterE.symbol == '-');
        if (hasSign && (digits + 1 >= tokens.size() || !adjoins(e, afterE))) {
            continue;
        }
        const FormulaToken& exponent = tokens[hasSign ? ++digits : digits];
        if (exponent.kind == TokenKind::Number && adjoins(tokens[digits - 1], exponent)) {
            return AmbiguityHint{AmbiguityHint::Kind::Exponent, mantissa.position, mantissa.position + mantissa.length,
                                 afterE.position, exponent.position + exponent.length};
        }
    }
    return std::nullopt;
}

// |(x| : the bar after x can only close the outer |, so the bracket opened
// inside it is the fault, not the operand the parser then misses.
std::optional<int> bracketOpenAtClosingBar(const std::vector<FormulaToken>& tokens)
{
    std::vector<const FormulaToken*> groups;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const FormulaToken& token = tokens[i];
        if (token.kind == TokenKind::Open) {
            groups.push_back(&token);
        } else if (token.kind == TokenKind::Close && !groups.empty() && groups.back()->kind == TokenKind::Open) {
            groups.pop_back();
        } else if (token.kind == TokenKind::Bar) {
            const bool closes = i > 0 && endsOperand(tokens[i - 1], false) &&
                                !(i + 1 < tokens.size() && startsOperandAfterBar(tokens[i + 1]));
            const bool barOpen = std::any_of(groups.begin(), groups.end(),
                                             [](const FormulaToken* group) { return group->kind == TokenKind::Bar; });
            if (!closes || !barOpen) {
                groups.push_back(&token);
            } else if (groups.back()->kind == TokenKind::Open) {
                // This bar can only close an outer bar, but a bracket is open above it, so that
                // bracket is the fault.
                return groups.back()->position;
            } else {
                groups.pop_back();
            }
        }
    }
    return std::nullopt;
}

ParseResult parseWithBars(const std::vector<FormulaToken>& tokens, int typedLength)
{
    const std::vector<bool> nested = barOpenings(tokens, true);
    const std::vector<bool> plain = barOpenings(tokens, false);
    // The nested reading is tried only when it differs; if it fails, the plain reading's result,
    // error included, is returned.
    if (nested != plain) {
        ParseResult first = Parser(tokens, typedLength, nested).run();
        if (std::holds_alternative<ParsedFormula>(first)) {
            return first;
        }
    }
    return Parser(tokens, typedLength, plain).run();
}

}  // namespace

ParseResult parseTokens(const std::vector<FormulaToken>& tokens, int typedLength)
{
    ParseResult result = parseWithBars(tokens, typedLength);
    if (auto* problem = std::get_if<FormulaProblem>(&result)) {
        // For "|(x|" the error is moved to the unclosed bracket at 1.
        if (const auto open = bracketOpenAtClosingBar(tokens)) {
            *problem = FormulaProblem{FormulaError::UnclosedBracket, *open, 1};
        }
    } else if (auto& parsed = std::get<ParsedFormula>(result); !parsed.hint) {
        // The 1e5 hint is added only to a successful parse with no other hint.
        parsed.hint = exponentNotation(tokens);
    }
    return result;
}

ParseResult parseFormula(const QString& typed)
{
    // A tokenizer problem is returned before any parsing.
    const TokenizedFormula tokenized = tokenizeFormula(typed);
    if (tokenized.problem) {
        return *tokenized.problem;
    }
    return parseTokens(tokenized.tokens, tokenized.typedLength);
}

}  // namespace molan::formula
