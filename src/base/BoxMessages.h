#pragma once
// The message for a number box whose text is no number, the same in every
// window: it names the box by what a screen reader calls it, quotes the text
// and shows the forms a box takes.
//
//   boxNotANumber("椭圆半轴a", "abc", "计算")
//     -> "椭圆半轴a填的“abc”不是数，没有计算。\r\n请填写整数、小数或分数，例如 3、-0.5、1/2、-2/3。"

#include <QString>

namespace molan {

// `notDone` is what the box's button did not do: "计算", "求解".
QString boxNotANumber(const QString& boxName, const QString& text, const QString& notDone);

}  // namespace molan
