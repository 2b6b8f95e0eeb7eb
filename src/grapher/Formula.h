#pragma once
// A typed y = f(x), rewritten into muparser's grammar and compiled once, then
// evaluated at as many x as a plot needs.
//
//   compileFormula("x³ − 2x")  -> a formula; valueAt(2) == 4
//   compileFormula("log 100")  -> a formula; valueAt(0) == 2   (log is base 10, ln is natural)
//   compileFormula("2+")       -> MissingOperand at 2 (the end)
//   compileFormula("sin(x")    -> UnclosedBracket at 3

#include "FormulaProblem.h"

#include <QString>

#include <memory>
#include <string>
#include <variant>

namespace molan::grapher {

class CompiledFormula {
public:
    struct Engine;
    explicit CompiledFormula(std::unique_ptr<Engine> engine);
    CompiledFormula(CompiledFormula&&) noexcept;
    CompiledFormula& operator=(CompiledFormula&&) noexcept;
    ~CompiledFormula();

    // f(x); NaN or an infinity where f is undefined (√ of a negative, ln 0, 1/0).
    double valueAt(double x);

    // The text muparser reads, e.g. "3*sin(x)".
    const std::string& expression() const;

private:
    std::unique_ptr<Engine> engine_;
};

using CompileResult = std::variant<CompiledFormula, FormulaProblem>;

CompileResult compileFormula(const QString& typed);

}  // namespace molan::grapher
