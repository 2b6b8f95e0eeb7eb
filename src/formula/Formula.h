#pragma once
// A typed y = f(x), read (FormulaParser.h) and compiled once into muparser,
// then evaluated at as many x as a plot or a table needs. Every step is one
// of ExactSteps.h, so a value is undefined (NaN) as soon as any step is.
//
//   compileFormula("x³ − 2x")  -> a formula; valueAt(2) == 4
//   compileFormula("log 100")  -> a formula; valueAt(0) == 2   (log and lg are base 10, ln natural)
//   compileFormula("x^(1/3)")  -> a formula; valueAt(-8) == -2
//   compileFormula("2+")       -> MissingOperand at 2 (the end)
//   compileFormula("sin(x")    -> UnclosedBracket at 3

#include "FormulaParser.h"
#include "FormulaProblem.h"
#include "Parameters.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace molan::formula {

class CompiledFormula {
public:
    struct Engine;
    explicit CompiledFormula(std::unique_ptr<Engine> engine);
    CompiledFormula(CompiledFormula&&) noexcept;
    CompiledFormula& operator=(CompiledFormula&&) noexcept;
    ~CompiledFormula();

    // f(x), or NaN where f is undefined; never an infinity.
    double valueAt(double x);
    // The same for a side of an equation in x and y, and for a parametric or
    // polar row's part at t or θ.
    double valueAt(double x, double y);
    double valueAtParameter(double parameter);

    // The values of the parameters, kept until set again (each 1 at first).
    void setParameters(const ParameterValues& values);
    // The letters read as parameters, as given when compiled.
    const std::vector<char16_t>& parameters() const;

private:
    double evaluate();

    std::unique_ptr<Engine> engine_;
};

using CompileResult = std::variant<CompiledFormula, FormulaProblem>;

CompileResult compileFormula(const QString& typed);
// parameters: the letters read as parameters (a row's list, at most kMaxParameters).
CompileResult compileFormula(const ParsedFormula& parsed, const std::vector<char16_t>& parameters = {});

// An exponent typed as a fraction of whole numbers with an odd denominator
// in lowest terms (1/3, −2/3, 2/6 as 1/3): the power is then real for
// negative bases, as x^(1/3) at −8 is −2.
struct RootExponent {
    std::int64_t p;
    std::int64_t q;
};
std::optional<RootExponent> oddRootExponent(const FormulaNode& exponent);

// A typed number that may be written as a textbook writes it: "-2π", "π/2",
// "3/4", "√2". Nothing for a text with x in it, one that cannot be read, or
// one without a finite value.
std::optional<double> constantValue(const QString& typed);

}  // namespace molan::formula
