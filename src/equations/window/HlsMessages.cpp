/*
 * Builds the equation window's message texts by joining fixed Chinese phrases with the caller's
 * numbers, box names, entry text and file paths. Each function only assembles and returns a
 * string; none shows anything itself.
 */
#include "HlsMessages.h"

#include "base/NumberText.h"

#include <QDir>

#include <cmath>

namespace molan::equations::messages {

QString wrongEntryCount(double order)
{
    // The second count is the order squared, so order 3 asks for pow(3, 2) = 9 elements.
    return QStringLiteral("输入错误！\r\n") + formatNumber(order) + QStringLiteral("阶行列式中元素个数应为") +
           formatNumber(std::pow(order, 2)) +
           QStringLiteral("！\r\n请查看是否个元素之间都用空格隔开及个数是否正确！\r\n请点击重试重新输入！");
}

namespace {

constexpr qsizetype kQuotedLength = 20;

// A long paste is quoted by its beginning only.
QString quoted(const QString& text)
{
    // A paste longer than 20 characters shows its first 20 plus an ellipsis, so a 25-character
    // paste is cut at 20. Shorter text appears whole, inside Chinese quotation marks.
    const QString shown = text.size() > kQuotedLength ? text.left(kQuotedLength) + u'…' : text;
    return u'“' + shown + u'”';
}

// Appended after both not-a-number messages, so each one ends with the same examples of accepted
// forms.
const QString kNumberForms = QStringLiteral("请填写整数、小数或分数，例如 3、-0.5、1/2、-2/3。");

}  // namespace

QString boxNotANumber(const QString& boxName, const QString& text)
{
    return boxName + QStringLiteral("填的") + quoted(text) + QStringLiteral("不是数，没有求解。\r\n") + kNumberForms;
}

QString entryNotANumber(int row, int column, const QString& text)
{
    return QStringLiteral("行列式第") + formatInteger(row) + QStringLiteral("行第") + formatInteger(column) +
           QStringLiteral("列的元素") + quoted(text) + QStringLiteral("不是数，没有计算。\r\n") + kNumberForms;
}

QString resultFileFailed(const QString& path)
{
    // The path uses the platform's own separators, so on Windows the slashes become backslashes.
    return QStringLiteral("无法写入结果文件：") + QDir::toNativeSeparators(path) +
           QStringLiteral("\r\n计算结果仍写在解题过程中。");
}

}  // namespace molan::equations::messages
