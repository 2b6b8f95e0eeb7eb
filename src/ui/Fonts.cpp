/*
 * Builds a QFont whose family list puts the requested face's Chinese and English names first and
 * the shared fallback CJK families after them, so Qt uses the first family that is installed.
 */
#include "Fonts.h"

#include <QStringList>

namespace molan::ui {
namespace {

QStringList preferredFamilies(FontFace face)
{
    switch (face) {
    case FontFace::SimSun:
        return {QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("NSimSun")};
    case FontFace::MicrosoftYaHei:
        return {QStringLiteral("微软雅黑"), QStringLiteral("Microsoft YaHei")};
    case FontFace::YouYuan:
        return {QStringLiteral("幼圆"), QStringLiteral("YouYuan")};
    }
    // Reached only by an enum value outside the listed faces, which then gets only the fallback
    // families.
    return {};
}

const QStringList& fallbackFamilies()
{
    // The fallback list is built once, on first use, and shared by every font made afterwards.
    static const QStringList families{QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("WenQuanYi Zen Hei"),
                                      QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Serif CJK SC"),
                                      QStringLiteral("Droid Sans Fallback")};
    return families;
}

}  // namespace

QFont makeFont(FontFace face, double points, bool bold)
{
    QFont font;
    font.setFamilies(preferredFamilies(face) + fallbackFamilies());
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace molan::ui
