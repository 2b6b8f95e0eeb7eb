#pragma once
// One distinct colour per row, with the name a screen reader says.

#include <QColor>
#include <QString>

#include <array>

namespace molan::explorer {

struct RowColour {
    QColor colour;
    QString name;
};

inline const std::array<RowColour, 8> kRowColours{{
    {QColor(214, 39, 40), QStringLiteral("红色")},
    {QColor(31, 119, 180), QStringLiteral("蓝色")},
    {QColor(44, 160, 44), QStringLiteral("绿色")},
    {QColor(255, 127, 14), QStringLiteral("橙色")},
    {QColor(148, 103, 189), QStringLiteral("紫色")},
    {QColor(23, 190, 207), QStringLiteral("青色")},
    {QColor(140, 86, 75), QStringLiteral("棕色")},
    {QColor(227, 119, 194), QStringLiteral("粉色")},
}};

}  // namespace molan::explorer
