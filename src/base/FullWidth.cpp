/*
 * Maps characters a Chinese input method types to their ASCII twins. Full-width digits are
 * converted by their offset from full-width zero, and the listed punctuation by a linear search of
 * a small table. Every other character passes through unchanged.
 */
#include "FullWidth.h"

namespace molan {
namespace {

struct Twin {
    char16_t fullWidth;
    char16_t ascii;
};

constexpr Twin kTwins[] = {
    {u'（', u'('}, {u'）', u')'}, {u'［', u'['}, {u'］', u']'}, {u'｛', u'{'}, {u'｝', u'}'}, {u'。', u'.'},
    {u'．', u'.'}, {u'＋', u'+'}, {u'－', u'-'}, {u'＊', u'*'}, {u'／', u'/'}, {u'＾', u'^'}, {u'！', u'!'},
};

}  // namespace

QChar asciiTwin(QChar typed)
{
    const char16_t code = typed.unicode();
    if (code >= u'０' && code <= u'９') {
        // The full-width digits are consecutive code points, so '５', five past '０', becomes '0' +
        // 5 = '5'.
        return QChar(static_cast<char16_t>(u'0' + (code - u'０')));
    }
    for (const Twin& twin : kTwins) {
        if (twin.fullWidth == code) {
            return QChar(twin.ascii);
        }
    }
    return typed;
}

QString withAsciiTwins(const QString& typed)
{
    QString ascii = typed;
    for (QChar& c : ascii) {
        c = asciiTwin(c);
    }
    return ascii;
}

}  // namespace molan
