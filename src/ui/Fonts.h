#pragma once
// The faces the layouts name exist on Windows only; each request lists them
// first and falls back to the CJK families Debian installs.

#include <QFont>

namespace molan::ui {

enum class FontFace { SimSun, MicrosoftYaHei, YouYuan };

QFont makeFont(FontFace face, double points, bool bold = false);

}  // namespace molan::ui
