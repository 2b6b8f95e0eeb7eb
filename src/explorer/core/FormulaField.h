#pragma once
// A row's equation or inequality as the field ImplicitPlot draws: F is one
// side minus the other (the other way round for > and ≥, so that the region
// is always F < 0 or F ≤ 0), on boxes through the interval steps and at
// points through the compiled sides.
//
//   x² + y² = 4  -> F = x² + y² − 4, Equal
//   y > x²       -> F = x² − y, Less

#include "ImplicitPlot.h"
#include "formula/Formula.h"
#include "formula/FormulaRow.h"

namespace molan::explorer {

// The interval value of a read formula on a box of the plane; any letter
// other than x and y is a parameter, taken at its value.
BoxValue boxValueOf(const formula::FormulaNode& node, const BoxValue& x, const BoxValue& y,
                    const formula::ParameterValues& parameters = {});

class FormulaField final : public IntervalField {
public:
    // The sides and their compilations must outlive the field.
    FormulaField(const formula::ReadRow& row, formula::CompiledFormula& left, formula::CompiledFormula& right);

    BoxValue valueOn(const Interval& x, const Interval& y) const override;
    double valueAt(double x, double y) const override;
    // The larger side at a point: the size whose rounding limits F there.
    double sizeAt(double x, double y) const;
    Relation relation() const { return relation_; }
    // Also given to the compiled sides.
    void setParameters(const formula::ParameterValues& values);

private:
    const formula::FormulaNode& left_;
    const formula::FormulaNode& right_;
    formula::CompiledFormula& leftCompiled_;
    formula::CompiledFormula& rightCompiled_;
    formula::ParameterValues parameters_;
    bool swapped_;
    Relation relation_;
};

}  // namespace molan::explorer
