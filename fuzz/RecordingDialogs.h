#pragma once
// Dialogs for fuzz targets: each message is checked as it is shown, and
// every input box is answered from the fuzz input.

#include "FuzzSupport.h"

#include "base/Dialogs.h"

#include <QStringList>

#include <functional>

namespace molan::fuzz {

class RecordingDialogs final : public Dialogs {
public:
    void showMessage(const QString& text, MessageStyle, const QString& title) override
    {
        if (!inputMentionsNonFinite) {
            checkShown(text, "message box");
        }
        messages << text;
        titles << title;
    }
    QString askText(const QString&, const QString&) override { return answer ? answer() : QString(); }
    QString askSavePath(const QString&, const QString&, const QString&) override { return {}; }

    QStringList messages;
    QStringList titles;
    std::function<QString()> answer;
    // A message may quote what was typed; "inf" typed is no finding.
    bool inputMentionsNonFinite = false;
};

}  // namespace molan::fuzz
