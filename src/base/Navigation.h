#pragma once
// What a window may ask of the program: show or hide a window kind, or end
// the run. The window registry implements it; windows see only this.

#include "WindowKind.h"

#include <QString>

namespace molan {

class Navigation {
public:
    virtual ~Navigation() = default;
    virtual void showWindow(WindowKind kind) = 0;
    virtual void hideWindow(WindowKind kind) = 0;
    virtual void endProgram() = 0;
    // The function explorer, started with firstFunction as its first row when
    // it opens; an open explorer comes to the front and adds the function as
    // a row (or selects the row that holds it).
    virtual void showExplorer(const QString& firstFunction)
    {
        Q_UNUSED(firstFunction);
        showWindow(WindowKind::Explorer);
    }
};

}  // namespace molan
