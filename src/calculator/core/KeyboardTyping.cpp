/*
 * Matches typed characters against the blank-separated texts of the keypad's forms, keeping a
 * partial word in pending_ until it spells a form. The constructor indexes every typed text and
 * named key by its row index. keyForCharacter extends pending_ and waits while the text still
 * begins a longer one. Otherwise it looks up a complete match, and endsWithNumber decides which of
 * two keys sharing a text wins.
 */
#include "KeyboardTyping.h"

#include "base/FullWidth.h"

#include <QStringList>

namespace molan::calculator {

KeyboardTyping::KeyboardTyping(std::span<const KeyboardForm> forms)
{
    for (std::size_t key = 0; key < forms.size(); ++key) {
        const KeyboardForm& form = forms[key];
        if (form.named != NamedKey::None) {
            namedKeys_.emplace_back(form.named, key);
        }
        if (form.typed == nullptr) {
            continue;
        }
        for (const QString& text : QString::fromUtf16(form.typed).split(u' ', Qt::SkipEmptyParts)) {
            typedTexts_.push_back({text, key, form.where});
        }
    }
}

std::optional<std::size_t> KeyboardTyping::keyForNamed(NamedKey key) const
{
    for (const auto& [named, index] : namedKeys_) {
        if (named == key) {
            return index;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> KeyboardTyping::completedKey(const QString& typed, const QString& buffer) const
{
    // The first match is kept unless a later one is made for this place. After a number the
    // Anywhere key wins, so "-" after "5" subtracts; elsewhere the WhereANumberStarts key wins.
    const TypedWhere here = endsWithNumber(buffer) ? TypedWhere::Anywhere : TypedWhere::WhereANumberStarts;
    std::optional<std::size_t> found;
    for (const TypedText& candidate : typedTexts_) {
        if (candidate.text != typed) {
            continue;
        }
        // A text that two keys share goes to the key made for this place.
        if (!found || candidate.where == here) {
            found = candidate.key;
        }
    }
    return found;
}

bool KeyboardTyping::beginsALongerText(const QString& typed) const
{
    for (const TypedText& candidate : typedTexts_) {
        if (candidate.text.size() > typed.size() && candidate.text.startsWith(typed)) {
            return true;
        }
    }
    return false;
}

std::optional<std::size_t> KeyboardTyping::keyForCharacter(QChar typed, const QString& buffer)
{
    const QString candidate = pending_ + asciiTwin(typed);
    if (beginsALongerText(candidate)) {
        pending_ = candidate;
        return std::nullopt;
    }
    pending_.clear();
    // When the text is no form, "s" then "x" gives "sx", which matches nothing. Then "x" is tried
    // alone with pending_ already empty, and this recursion stops after one level because a single
    // character ends it.
    if (const auto key = completedKey(candidate, buffer)) {
        return key;
    }
    // Letters that spell nothing are dropped; the new character starts afresh.
    return candidate.size() > 1 ? keyForCharacter(typed, buffer) : std::nullopt;
}

QString typedAngleMark(QChar typed)
{
    switch (typed.unicode()) {
    case u'°':
        return QStringLiteral("°");
    case u'\'':
    case u'＇':
        return QStringLiteral("＇");
    case u'"':
    case u'＂':
        return QStringLiteral("\"");
    default:
        return {};
    }
}

bool endsWithNumber(const QString& buffer)
{
    if (buffer.isEmpty()) {
        return false;
    }
    const QChar last = buffer.back();
    // A full-width ！ and the angle marks also count as the end of a number.
    return last.isDigit() || QStringView(u".！°＇\"").contains(last);
}

}  // namespace molan::calculator
