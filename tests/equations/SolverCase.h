#pragma once
// One row of a solver table: the solver called with its coefficients, and
// every line of the text it appends to the log (split at CR LF).

#include "equations/core/CubicSolver.h"
#include "equations/core/LinearSystemSolver.h"
#include "equations/core/QuadraticSolver.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace molan::test {

using equations::solveCubic;
using equations::solveQuadratic;
using equations::solveThreeEquations;
using equations::solveTwoEquations;

struct SolverCase {
    const char* name;
    std::function<equations::Solution()> solve;
    std::vector<const char16_t*> lines;
};

class SolverText : public ::testing::TestWithParam<SolverCase> {};

inline std::string solverCaseName(const ::testing::TestParamInfo<SolverCase>& row) { return row.param.name; }

inline QStringList textLines(const std::vector<const char16_t*>& lines)
{
    QStringList list;
    for (const char16_t* line : lines) {
        list << QString::fromUtf16(line);
    }
    return list;
}

}  // namespace molan::test
