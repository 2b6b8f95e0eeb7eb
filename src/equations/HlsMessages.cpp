/*
 * Builds two dialog message texts. The wrong-entry-count notice quotes the order and order² as the
 * expected count; the result-file notice shows the path with native separators.
 */
#include "HlsMessages.h"

#include "base/NumberText.h"

#include <QDir>

#include <cmath>

namespace molan::equations::messages {

QString wrongEntryCount(double order)
{
    return QStringLiteral("输入错误！\r\n") + formatNumber(order) + QStringLiteral("阶行列式中元素个数应为") +
           formatNumber(std::pow(order, 2)) +
           QStringLiteral("！\r\n请查看是否个元素之间都用空格隔开及个数是否正确！\r\n请点击重试重新输入！");
}

QString resultFileFailed(const QString& path)
{
    return QStringLiteral("无法写入结果文件：") + QDir::toNativeSeparators(path) +
           QStringLiteral("\r\n计算结果仍写在解题过程中。");
}

}  // namespace molan::equations::messages
