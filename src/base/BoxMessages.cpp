#include "BoxMessages.h"

namespace molan {
namespace {

constexpr qsizetype kQuotedLength = 20;

// A long paste is quoted by its beginning only.
QString quoted(const QString& text)
{
    const QString shown = text.size() > kQuotedLength ? text.left(kQuotedLength) + u'…' : text;
    return u'“' + shown + u'”';
}

}  // namespace

QString boxNotANumber(const QString& boxName, const QString& text, const QString& notDone)
{
    return boxName + QStringLiteral("填的") + quoted(text) + QStringLiteral("不是数，没有") + notDone +
           QStringLiteral("。\r\n请填写整数、小数或分数，例如 3、-0.5、1/2、-2/3。");
}

}  // namespace molan
