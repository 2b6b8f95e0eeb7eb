#pragma once
// The two modal dialogs every window reports through. The application uses Qt
// boxes (ui/QtDialogs); tests install a scripted implementation that records
// each call, so a handler runs to completion without a real modal box.

#include <QString>

#include <optional>

namespace molan {

enum class MessageStyle { Plain, Critical, Warning };

inline const QString kAppTitle = QStringLiteral("墨岚");

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Always answers OK: the three styles have one button.
    virtual void showMessage(const QString& text, MessageStyle style = MessageStyle::Plain,
                             const QString& title = kAppTitle) = 0;
    // The typed text on OK; the empty text on Cancel or close.
    virtual QString askText(const QString& prompt, const QString& title) = 0;
    // The typed text on OK, which may be empty; nothing on Cancel or close.
    // Boxes that cannot be cancelled answer as askText does.
    virtual std::optional<QString> askTextOrCancel(const QString& prompt, const QString& title)
    {
        return askText(prompt, title);
    }
    // A file to save to, chosen in the standard save dialog; empty on Cancel.
    virtual QString askSavePath(const QString& title, const QString& suggestedName, const QString& filter) = 0;
};

}  // namespace molan
