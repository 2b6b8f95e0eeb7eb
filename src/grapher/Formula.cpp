/*
 * Compiles a typed formula by rewriting it into muparser text, building a parser that knows only
 * the school functions and the variable x, and evaluating once so that every syntax fault surfaces
 * at compile time. A fault becomes a FormulaProblem whose position is mapped back to the typed
 * text. A success wraps the engine in a CompiledFormula whose valueAt sets x and evaluates again.
 */
#include "Formula.h"

#include "FormulaRewrite.h"

#include <muParser.h>

#include <cmath>
#include <limits>

namespace molan::grapher {

// The parser keeps a pointer to x, so both live together on the heap and
// stay put when the formula is moved.
struct CompiledFormula::Engine {
    mu::Parser parser;
    double x = 0.0;
    std::string expression;
};

namespace {

double naturalLog(double v) { return std::log(v); }
double commonLog(double v) { return std::log10(v); }

// Only the functions a student may type, each with the meaning taught at
// school: muparser's own "log" is natural in some versions.
void defineFunctions(mu::Parser& parser)
{
    using Unary = double (*)(double);
    // ClearFun removes the parser's built-in functions, so any name not defined below is refused.
    parser.ClearFun();
    // The cast picks the double overload out of the overloaded std functions.
    parser.DefineFun("sin", static_cast<Unary>(std::sin));
    parser.DefineFun("cos", static_cast<Unary>(std::cos));
    parser.DefineFun("tan", static_cast<Unary>(std::tan));
    parser.DefineFun("asin", static_cast<Unary>(std::asin));
    parser.DefineFun("acos", static_cast<Unary>(std::acos));
    parser.DefineFun("atan", static_cast<Unary>(std::atan));
    parser.DefineFun("sqrt", static_cast<Unary>(std::sqrt));
    parser.DefineFun("abs", static_cast<Unary>(std::fabs));
    parser.DefineFun("exp", static_cast<Unary>(std::exp));
    parser.DefineFun("ln", naturalLog);
    parser.DefineFun("log", commonLog);
}

FormulaError errorOf(mu::EErrorCodes code)
{
    switch (code) {
    case mu::ecUNEXPECTED_EOF:
    case mu::ecTOO_FEW_PARAMS:
    case mu::ecUNEXPECTED_PARENS:
    case mu::ecVAL_EXPECTED:
        return FormulaError::MissingOperand;
    case mu::ecUNEXPECTED_OPERATOR:
    case mu::ecUNEXPECTED_ARG_SEP:
    case mu::ecUNEXPECTED_ARG:
    case mu::ecUNEXPECTED_VAL:
    case mu::ecUNEXPECTED_VAR:
    case mu::ecUNEXPECTED_FUN:
    case mu::ecTOO_MANY_PARAMS:
        return FormulaError::MisplacedSymbol;
    case mu::ecMISSING_PARENS:
        return FormulaError::UnclosedBracket;
    default:
        return FormulaError::Unreadable;
    }
}

}  // namespace

CompiledFormula::CompiledFormula(std::unique_ptr<Engine> engine) : engine_(std::move(engine)) {}
CompiledFormula::CompiledFormula(CompiledFormula&&) noexcept = default;
CompiledFormula& CompiledFormula::operator=(CompiledFormula&&) noexcept = default;
CompiledFormula::~CompiledFormula() = default;

double CompiledFormula::valueAt(double x)
{
    // x is written first because the parser reads it through the pointer given to DefineVar.
    engine_->x = x;
    try {
        return engine_->parser.Eval();
    } catch (const mu::Parser::exception_type&) {
        return std::numeric_limits<double>::quiet_NaN();
    }
}

const std::string& CompiledFormula::expression() const { return engine_->expression; }

CompileResult compileFormula(const QString& typed)
{
    const RewrittenFormula rewritten = rewriteFormula(typed);
    if (rewritten.problem) {
        return *rewritten.problem;
    }
    // The engine sits on the heap before DefineVar takes &engine->x, so that address stays valid
    // after the engine moves into CompiledFormula.
    auto engine = std::make_unique<CompiledFormula::Engine>();
    engine->expression = rewritten.expression;
    try {
        defineFunctions(engine->parser);
        engine->parser.DefineVar("x", &engine->x);
        engine->parser.SetExpr(rewritten.expression);
        engine->parser.Eval();  // parses now, so that every fault shows here
    } catch (const mu::Parser::exception_type& fault) {
        // muparser's position counts characters of the rewritten expression; typedPositionOf turns
        // it into a typed position, and the problem spans one character.
        const int position = typedPositionOf(rewritten, fault.GetPos());
        return FormulaProblem{errorOf(fault.GetCode()), position, 1};
    }
    return CompiledFormula(std::move(engine));
}

}  // namespace molan::grapher
