#pragma once

namespace molan {

enum class WindowKind { Calculator, Equations, Grapher, Converter };

inline constexpr WindowKind kAllWindowKinds[] = {WindowKind::Calculator, WindowKind::Equations,
                                                 WindowKind::Grapher, WindowKind::Converter};

}  // namespace molan
