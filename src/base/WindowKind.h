#pragma once

namespace molan {

// Explorer, the function explorer, opens from the grapher and closes with it.
enum class WindowKind { Calculator, Equations, Grapher, Converter, Explorer };

inline constexpr WindowKind kAllWindowKinds[] = {WindowKind::Calculator, WindowKind::Equations, WindowKind::Grapher,
                                                 WindowKind::Converter, WindowKind::Explorer};

}  // namespace molan
