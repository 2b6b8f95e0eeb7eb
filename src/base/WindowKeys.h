#pragma once
// The key that brings each window to the front from any window of the
// program; the tooltips and the README name the same keys.

#include "WindowKind.h"

namespace molan {

constexpr const char16_t* windowKey(WindowKind kind)
{
    switch (kind) {
    case WindowKind::Calculator:
        return u"Ctrl+1";
    case WindowKind::Grapher:
        return u"Ctrl+2";
    case WindowKind::Equations:
        return u"Ctrl+3";
    case WindowKind::Converter:
        return u"Ctrl+4";
    case WindowKind::Explorer:
        return u"";  // opened from the grapher only, with its function
    }
    return u"";
}

}  // namespace molan
