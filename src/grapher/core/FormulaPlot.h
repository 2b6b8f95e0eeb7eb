#pragma once
// Plotting a typed function y = f(x) into the frame, like the other curve
// families: x from the domain boxes, the frame fitted on a fresh canvas to
// the larger |x| of the domain's ends and to the largest |y| worth showing
// (FormulaSampling.h), later plots drawn into the frame as it is. Two samples
// per pixel column over the part of the domain the canvas shows, traced with
// breaks where f is undefined and across poles and jumps (CurveTrace.h).
//
// Nothing is drawn and nothing changes when the text cannot be read, when
// the domain is empty (x_min not below x_max), when f has no finite value
// there, or when the frame would leave the double range.

#include "GraphSurface.h"
#include "GrapherState.h"
#include "Plotter.h"

#include "formula/FormulaProblem.h"

#include <QString>

#include <optional>

namespace molan::grapher {

using formula::FormulaError;
using formula::FormulaProblem;

// The colour and pen of the line family.
inline constexpr Rgb kFormulaColour{0, 0, 255};

struct FormulaPlotOutcome {
    std::optional<FormulaProblem> problem;  // the text, the domain, or no finite value
    PlotError error = PlotError::None;
    bool drawn() const { return !problem && error == PlotError::None; }
};

FormulaPlotOutcome plotFormula(const QString& typed, const BoxTexts& boxes, GrapherState& state,
                               GraphSurface& surface);

}  // namespace molan::grapher
