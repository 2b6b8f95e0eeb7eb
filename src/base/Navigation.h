#pragma once
// What a window may ask of the program: show or hide a window kind, or end
// the run. The window registry implements it; windows see only this.

#include "WindowKind.h"

namespace molan {

class Navigation {
public:
    virtual ~Navigation() = default;
    virtual void showWindow(WindowKind kind) = 0;
    virtual void hideWindow(WindowKind kind) = 0;
    virtual void endProgram() = 0;
};

}  // namespace molan
