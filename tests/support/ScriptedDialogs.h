#pragma once
// Records every message and answers every input box from a queue, so a
// handler runs to completion with no real modal box. An input box with no
// scripted answer fails the test and is cancelled (a box that cannot be
// cancelled gets the empty text; asked again and again, the test ends).

#include "base/Dialogs.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace molan::test {

struct RecordedMessage {
    QString text;
    MessageStyle style = MessageStyle::Plain;
    QString title;
    bool operator==(const RecordedMessage&) const = default;
};

struct RecordedQuestion {
    QString prompt;
    QString title;
};

class ScriptedDialogs final : public Dialogs {
public:
    void showMessage(const QString& text, MessageStyle style, const QString& title) override;
    QString askText(const QString& prompt, const QString& title) override;
    std::optional<QString> askTextOrCancel(const QString& prompt, const QString& title) override;
    QString askSavePath(const QString& title, const QString& suggestedName, const QString& filter) override;

    // Called as each message box opens, to look at the screen behind it.
    std::function<void()> whenMessageShown;

    void queueAnswer(const QString& answer) { answers_.push_back(answer); }
    // The next input box is cancelled (askText reads that as the empty text).
    void queueCancel() { answers_.push_back(std::nullopt); }
    const std::vector<RecordedMessage>& messages() const { return messages_; }
    const std::vector<RecordedQuestion>& questions() const { return questions_; }
    QStringList messageTexts() const;
    void clear();

private:
    std::vector<RecordedMessage> messages_;
    std::vector<RecordedQuestion> questions_;
    std::deque<std::optional<QString>> answers_;
    static constexpr int kUnscriptedQuestionsAllowed = 100;
    int unscriptedQuestions_ = 0;
};

}  // namespace molan::test
