#pragma once
// Texts of the equation window (HLS)'s message and input boxes.

#include <QString>

namespace molan::equations::messages {

inline const QString kHintTitle = QStringLiteral("墨岚提示");
inline const QString kSystemTitle = QStringLiteral("系统提示");
inline const QString kInputTitle = QStringLiteral("输入框");

inline const QString kTooLarge = QStringLiteral("数值太大（超出计算范围），无法求解！");

inline const QString kAskOrder = QStringLiteral("请输入行列式的阶数或未知数的个数！阶数或个数大于1且小于10");
inline const QString kOrderBelowTwo =
    QStringLiteral("输入错误：行列式阶数或未知数个数必须大于1   \r\n请重试重新输入！");
inline const QString kOrderAboveNine =
    QStringLiteral("输入错误：本程序行列式阶数或未知数个数必须小于10  请重新输入！");
inline const QString kOrderNotWhole = QStringLiteral("输入错误：行列式阶数或未知数个数必须是整数\r\n请重新输入！");
inline const QString kEnterEntries =
    QStringLiteral("请在文本框里按行（或列)排列输入行列式或方程组的系数   \r\n行列式注意用一个空格隔开！");

// The element-count message for an order n (n and n² as number texts).
QString wrongEntryCount(double order);

// A coefficient box holds a text that is neither a number nor a fraction; the
// box is named as a screen reader names it.
QString boxNotANumber(const QString& boxName, const QString& text);

// A determinant entry that is neither a number nor a fraction; row and column
// counted from 1.
QString entryNotANumber(int row, int column, const QString& text);

// The result file could not be opened or written.
QString resultFileFailed(const QString& path);

}  // namespace molan::equations::messages
