/*
 * Builds the 精确值 log line: each form written as name=form, the pairs joined by full-width commas,
 * with CRLF at the end.
 */
#include "ExactAnswer.h"

#include "exact/ExactText.h"

namespace molan::equations {

QString exactLine(const std::vector<NamedForm>& forms)
{
    QString joined;
    for (const auto& [name, form] : forms) {
        if (exact::isTooLong(form)) {
            // One over-long form replaces the whole line, without the 精确值 prefix.
            return exact::kTooLongText + QStringLiteral("\r\n");
        }
        if (!joined.isEmpty()) {
            joined += u'，';
        }
        joined += name;
        joined += u'=';
        joined += form;
    }
    return exactLineSaying(joined);
}

QString exactLineSaying(QStringView why)
{
    QString line = QStringLiteral("精确值：");
    line += why;
    return line + QStringLiteral("\r\n");
}

}  // namespace molan::equations
