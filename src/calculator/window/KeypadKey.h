#pragma once
// One key of the calculator's keypad as it is placed and painted, and the
// session's key it presses (which also gives its keyboard form).

#include "calculator/core/CalculatorKeys.h"

namespace molan::calculator {

enum class KeyFace { LightOrange, DarkTeal, Standard, Light3D };

enum class KeyFont {
    SimSunBold12,
    SimSunBold9,  // the function keys of rows 5 and 6, 。,,, and ！
    SimSun12,     // the · key
    YaHeiBold12,  // ^
    YaHeiBold15,  // 计算
};

struct KeypadKey {
    const char16_t* control;  // the documented name, the button's objectName
    const char16_t* caption;
    int row;     // 1 to 8, from the top
    int column;  // 1 to 6, from the left
    KeyFace face;
    KeyFont font;
    Key role;
    int width = 855;  // in twips; only + is wider
};

}  // namespace molan::calculator
