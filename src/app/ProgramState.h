#pragma once
// Everything that lives for the whole run: each window kind's own variables
// and the few program-wide values. Windows come and go; this stays.

#include "calculator/core/CalculatorState.h"
#include "equations/core/EquationsState.h"
#include "grapher/core/GrapherState.h"
#include "radix/window/ConverterState.h"

namespace molan {

struct ProgramState {
    calculator::CalculatorState calculator;
    calculator::DmsCycle dmsCycle;
    equations::EquationsState equations;
    equations::DeterminantSettings determinant;
    grapher::GrapherState grapher;
    radix::ConverterState converter;
};

}  // namespace molan
