#pragma once
// The text the calculator's 帮助 key (Command40) shows.

#include <QString>

namespace molan::calculator {

// What 帮助 shows. It begins with "墨", which 计算 takes as "the help is shown".
inline QString helpText()
{
    return QString::fromUtf16(
    u"墨岚计算器注意事项：" "\r\n"
    u"一、乘号不能省略。比如“5×√2”，不能输入为“5√2”；又如“3×COS60°”，不能输入为“3COS60°”。" "\r\n"
    u"二、要注意负号“（-）”与减号“-”的区别。负号“（-）”只能与数字组合才有意义，而运算符号只能输入减号“-”。比如，屏幕显示“-sin30°”则无意义，应输入“-(sin30°)”。特别提醒：-2^2表示负2的平方，而不表示2的平方的相反数！" "\r\n"
    u"三、以一个或多个空格相隔，可以同时计算几个算式表达式。每个算式都可以输入表达式，而且每个表达式都有记录，可以随时检查输入情况。" "\r\n"
    u"四、运算顺序：先乘幂，再乘除，后加减，若有括号先算括号内的表达式。" "\r\n"
    u"五、按键“。,,,”输入度分秒，只能用在三角函数之后的表达式中，按键“nCr”计算n中取r的组合数，按键“nAr”计算n中取r的排列数，按键“！”计算阶乘，按键“↓”换行，按键“→”输入空格，按键“←”删减字符，按键“↑”清除屏幕。");
}

}  // namespace molan::calculator
