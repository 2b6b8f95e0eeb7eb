#pragma once
// Navigation that goes nowhere: the fuzz targets drive one window alone.

#include "base/Navigation.h"

namespace molan::fuzz {

class NullNavigation final : public Navigation {
public:
    void showWindow(WindowKind) override {}
    void hideWindow(WindowKind) override {}
    void endProgram() override {}
};

}  // namespace molan::fuzz
