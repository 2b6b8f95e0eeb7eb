#pragma once

#include "ProgramState.h"
#include "WindowRegistry.h"

namespace molan {

class Dialogs;

// Teaches the registry how to build each of the four windows.
void wireWindows(WindowRegistry& registry, ProgramState& state, Dialogs& dialogs);

}  // namespace molan
