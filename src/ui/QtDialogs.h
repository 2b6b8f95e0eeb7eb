#pragma once

#include "base/Dialogs.h"

namespace molan::ui {

// Real modal Qt boxes; the standard buttons are translated at start-up.
class QtDialogs final : public Dialogs {
public:
    void showMessage(const QString& text, MessageStyle style, const QString& title) override;
    QString askText(const QString& prompt, const QString& title) override;
    std::optional<QString> askTextOrCancel(const QString& prompt, const QString& title) override;
    QString askSavePath(const QString& title, const QString& suggestedName, const QString& filter) override;
};

}  // namespace molan::ui
