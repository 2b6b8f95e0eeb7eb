/*
 * Turns a parsed formula tree into a muParser expression in which every operation is a call to one
 * of the steps functions, so any undefined step makes the whole value NaN. Emitter walks the tree
 * depth-first, left before right, writing each node as a call such as _add(a,b), each number as a
 * freshly defined constant and each row parameter as a slot _pK. Engine keeps the parser beside
 * the doubles it reads, while compileFormula binds them and parses once to catch faults.
 * CompiledFormula sets x, y or the parameter and evaluates. Parameter slots read 1.0 until
 * setParameters fills them.
 */
#include "Formula.h"

#include "ExactSteps.h"

#include <muParser.h>

#include <algorithm>
#include <array>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <numeric>
#include <optional>

namespace molan::formula {

// The parser keeps pointers to x and the constants' names, so all live
// together on the heap and stay put when the formula is moved.
struct CompiledFormula::Engine {
    mu::Parser parser;
    double x = 0.0;
    double y = 0.0;
    // Both t and th are bound to this one field, so a row may use either letter and each call to
    // valueAtParameter feeds it.
    double parameter = 0.0;  // t or θ: a row uses one of them
    // The values of the row's parameters, in the order of its list: set
    // before evaluating, read by the parser like x.
    std::array<double, kMaxParameters> parameterValues{};
    // The letter at index i is spelled _pi in the expression and read from parameterValues[i].
    std::vector<char16_t> parameters;
    std::string expression;
};

namespace {

using Kind = FormulaNode::Kind;

// Clearing the built-in functions and constants leaves the emitted text nothing to call but these
// undefined-aware steps and the two named constants.
void defineSteps(mu::Parser& parser)
{
    using namespace steps;
    parser.ClearFun();
    parser.ClearConst();
    parser.DefineConst("_pi", std::numbers::pi);
    parser.DefineConst("_e", std::numbers::e);
    parser.DefineFun("_add", add);
    parser.DefineFun("_sub", subtract);
    parser.DefineFun("_mul", multiply);
    parser.DefineFun("_div", divide);
    parser.DefineFun("_neg", negate);
    parser.DefineFun("_pow", power);
    parser.DefineFun("_root", rootPower);
    parser.DefineFun("_log", logarithm);
    parser.DefineFun("_sin", sine);
    parser.DefineFun("_cos", cosine);
    parser.DefineFun("_tan", tangent);
    parser.DefineFun("_asin", arcsine);
    parser.DefineFun("_acos", arccosine);
    parser.DefineFun("_atan", arctangent);
    parser.DefineFun("_sqrt", squareRoot);
    parser.DefineFun("_cbrt", cubeRoot);
    parser.DefineFun("_abs", absolute);
    parser.DefineFun("_exp", exponential);
    parser.DefineFun("_ln", naturalLog);
    parser.DefineFun("_floor", floorOf);
    parser.DefineFun("_ceil", ceilingOf);
}

// Log falls out of the switch to "_log"; its base is not part of the name, so application passes
// it as a second argument.
const char* stepName(Function function)
{
    switch (function) {
    case Function::Sin: return "_sin";
    case Function::Cos: return "_cos";
    case Function::Tan: return "_tan";
    case Function::Asin: return "_asin";
    case Function::Acos: return "_acos";
    case Function::Atan: return "_atan";
    case Function::Sqrt: return "_sqrt";
    case Function::Cbrt: return "_cbrt";
    case Function::Abs: return "_abs";
    case Function::Exp: return "_exp";
    case Function::Ln: return "_ln";
    case Function::Floor: return "_floor";
    case Function::Ceil: return "_ceil";
    case Function::Log: break;
    }
    return "_log";
}

// Only the binary kinds reach this: Add, Subtract, Multiply and Divide by name, and Power by the
// default.
const char* stepName(Kind kind)
{
    switch (kind) {
    case Kind::Add: return "_add";
    case Kind::Subtract: return "_sub";
    case Kind::Multiply: return "_mul";
    case Kind::Divide: return "_div";
    default: return "_pow";
    }
}

// A whole number written as digits (1 or 1.), within a range where the fraction test is exact.
std::optional<std::int64_t> wholeLiteral(const FormulaNode& node)
{
    if (node.kind == Kind::Negate) {
        const std::optional<std::int64_t> inner = wholeLiteral(*node.left);
        return inner ? std::optional<std::int64_t>(-*inner) : std::nullopt;
    }
    // The bound keeps the value exact and well inside int64; 2.5, 1e12 and NaN all give nullopt.
    if (node.kind != Kind::Number || std::floor(node.value) != node.value || !(std::abs(node.value) < 1e9)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(node.value);
}

const char* variableName(char16_t variable)
{
    switch (variable) {
    case u'y': return "y";
    case u't': return "t";
    case u'θ': return "th";
    case u'x': return "x";
    default: return "_unknown";  // a letter that is no parameter of this formula: refused when parsed
    }
}

// Every constant call defines a new parser constant, so two equal literals get two names, _c0 and
// _c1, and names are numbered in the order the walk reaches them.
class Emitter {
public:
    Emitter(mu::Parser& parser, const std::vector<char16_t>& parameters) : parser_(parser), parameters_(parameters) {}

    std::string spell(const FormulaNode& node)
    {
        switch (node.kind) {
        case Kind::Number: return constant(node.value);
        case Kind::Variable: return variable(node.variable);
        case Kind::Constant: return node.constant == Constant::Pi ? "_pi" : "_e";
        case Kind::Negate: return "_neg(" + spell(*node.left) + ")";
        case Kind::Abs: return "_abs(" + spell(*node.left) + ")";
        case Kind::Apply: return application(node);
        case Kind::Power: return power(node);
        default: return std::string(stepName(node.kind)) + "(" + spell(*node.left) + "," + spell(*node.right) + ")";
        }
    }

private:
    std::string variable(char16_t letter)
    {
        const auto at = std::find(parameters_.begin(), parameters_.end(), letter);
        if (at != parameters_.end()) {
            // With parameters {a, b}, the letter b is spelled "_p1".
            return "_p" + std::to_string(at - parameters_.begin());
        }
        return variableName(letter);
    }

    // Numbers go in as constants of their exact double value: no second
    // reading of decimal text, which could round differently.
    std::string constant(double value)
    {
        const std::string name = "_c" + std::to_string(constants_++);
        parser_.DefineConst(name, value);
        return name;
    }

    std::string application(const FormulaNode& node)
    {
        const std::string argument = spell(*node.left);
        if (node.function == Function::Log) {
            // The log base sits in node.value. The argument is spelled first, so log base 2 of x
            // becomes "_log(x,_c0)" with _c0 = 2.
            return "_log(" + argument + "," + constant(node.value) + ")";
        }
        return std::string(stepName(node.function)) + "(" + argument + ")";
    }

    std::string power(const FormulaNode& node)
    {
        const std::string base = spell(*node.left);
        // The exponent's digits are never spelled, only its reduced p and q. So x^(2/3) becomes
        // "_root(x,_c0,_c1)" with _c0 = 2 and _c1 = 3, giving a real value for negative x where
        // _pow would give NaN.
        if (const std::optional<RootExponent> fraction = oddRootExponent(*node.right)) {
            return "_root(" + base + "," + constant(static_cast<double>(fraction->p)) + "," +
                   constant(static_cast<double>(fraction->q)) + ")";
        }
        return "_pow(" + base + "," + spell(*node.right) + ")";
    }

    mu::Parser& parser_;
    const std::vector<char16_t>& parameters_;
    int constants_ = 0;
};

}  // namespace

// An exponent typed as a fraction of whole numbers with an odd denominator
// in lowest terms (1/3, −2/3, 2/6): the power is then real for negative bases.
std::optional<RootExponent> oddRootExponent(const FormulaNode& exponent)
{
    const FormulaNode* node = &exponent;
    bool negative = false;
    // Any number of leading negations is peeled off, and only their parity counts: −(−(1/3)) is
    // 1/3.
    while (node->kind == Kind::Negate) {
        negative = !negative;
        node = node->left.get();
    }
    if (node->kind != Kind::Divide) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> p = wholeLiteral(*node->left);
    const std::optional<std::int64_t> q = wholeLiteral(*node->right);
    if (!p || !q || *q == 0) {
        return std::nullopt;
    }
    // q is nonzero here, so the divisor is too. With 2/6 the divisor is 2, giving 1/3. With −2/−6
    // the divisor is also 2, giving −1/−3, which the sign flip turns into 1/3. With 0/5 the
    // divisor is 5, giving 0/1.
    const std::int64_t divisor = std::gcd(*p, *q);
    RootExponent reduced{*p / divisor, *q / divisor};
    if (reduced.q < 0) {
        reduced = {-reduced.p, -reduced.q};
    }
    if (negative) {
        reduced.p = -reduced.p;
    }
    // An even denominator, or one of 1 as in 6/3 or 0/5, is left to _pow.
    if (reduced.q % 2 == 0 || reduced.q == 1) {
        return std::nullopt;
    }
    return reduced;
}

CompiledFormula::CompiledFormula(std::unique_ptr<Engine> engine) : engine_(std::move(engine)) {}
CompiledFormula::CompiledFormula(CompiledFormula&&) noexcept = default;
CompiledFormula& CompiledFormula::operator=(CompiledFormula&&) noexcept = default;
CompiledFormula::~CompiledFormula() = default;

// The y and parameter values from earlier calls stay as they are; only x changes.
double CompiledFormula::valueAt(double x)
{
    engine_->x = x;
    return evaluate();
}

double CompiledFormula::valueAt(double x, double y)
{
    engine_->x = x;
    engine_->y = y;
    return evaluate();
}

double CompiledFormula::valueAtParameter(double parameter)
{
    engine_->parameter = parameter;
    return evaluate();
}

double CompiledFormula::evaluate()
{
    try {
        const double value = engine_->parser.Eval();
        // An infinite result and a parser exception both come out as NaN, so callers test for one
        // undefined value only.
        return std::isfinite(value) ? value : std::numeric_limits<double>::quiet_NaN();
    } catch (const mu::Parser::exception_type&) {
        return std::numeric_limits<double>::quiet_NaN();
    }
}

void CompiledFormula::setParameters(const ParameterValues& values)
{
    for (std::size_t i = 0; i < engine_->parameters.size(); ++i) {
        // The row's letters select which entries of values land in which slot. Slots beyond the
        // row's count are never written.
        engine_->parameterValues[i] = values[engine_->parameters[i]];
    }
}

const std::vector<char16_t>& CompiledFormula::parameters() const { return engine_->parameters; }

CompileResult compileFormula(const ParsedFormula& parsed, const std::vector<char16_t>& parameters)
{
    auto engine = std::make_unique<CompiledFormula::Engine>();
    // parameterValues has room for only kMaxParameters slots. A longer list is refused before any
    // of them is bound.
    if (parameters.size() > static_cast<std::size_t>(kMaxParameters)) {
        return FormulaProblem{FormulaError::Unreadable, parsed.root->begin, 1};
    }
    engine->parameters = parameters;
    // A parameter that setParameters has not filled yet evaluates as 1.
    engine->parameterValues.fill(1.0);
    try {
        defineSteps(engine->parser);
        engine->parser.DefineVar("x", &engine->x);
        engine->parser.DefineVar("y", &engine->y);
        engine->parser.DefineVar("t", &engine->parameter);
        engine->parser.DefineVar("th", &engine->parameter);
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            engine->parser.DefineVar("_p" + std::to_string(i), &engine->parameterValues[i]);
        }
        // This must follow defineSteps, because ClearConst there would delete the constants the
        // Emitter defines while spelling.
        engine->expression = Emitter(engine->parser, engine->parameters).spell(*parsed.root);
        engine->parser.SetExpr(engine->expression);
        // A letter spelled "_unknown" is bound to nothing, so evaluating here throws, and the
        // formula is refused as Unreadable.
        engine->parser.Eval();  // parses now, so that every fault shows here
    } catch (const mu::Parser::exception_type&) {
        return FormulaProblem{FormulaError::Unreadable, parsed.root->begin, 1};
    }
    return CompiledFormula(std::move(engine));
}

CompileResult compileFormula(const QString& typed)
{
    ParseResult parsed = parseFormula(typed);
    // A parse problem is returned unchanged, keeping its own position and error.
    if (const auto* problem = std::get_if<FormulaProblem>(&parsed)) {
        return *problem;
    }
    return compileFormula(std::get<ParsedFormula>(parsed));
}

}  // namespace molan::formula

namespace molan::formula {
namespace {

bool mentionsVariable(const FormulaNode& node)
{
    return node.kind == FormulaNode::Kind::Variable || (node.left && mentionsVariable(*node.left)) ||
           (node.right && mentionsVariable(*node.right));
}

}  // namespace

// Reads typed text as a number only if the text names no variable or parameter and its value is
// defined. Text that fails to parse, names x or a parameter, or evaluates to NaN gives nullopt.
// The 0.0 passed for x is never read.
std::optional<double> constantValue(const QString& typed)
{
    ParseResult parsed = parseFormula(typed);
    auto* formula = std::get_if<ParsedFormula>(&parsed);
    if (formula == nullptr || mentionsVariable(*formula->root)) {
        return std::nullopt;
    }
    CompileResult compiled = compileFormula(*formula);
    auto* ready = std::get_if<CompiledFormula>(&compiled);
    if (ready == nullptr) {
        return std::nullopt;
    }
    const double value = ready->valueAt(0.0);
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

}  // namespace molan::formula
