/*
 * Stands in for the program's dialogs. Each message and question is appended to a record, and each
 * answer is taken from a FIFO queue that tests fill beforehand. Save paths share that queue, so
 * answers must be queued in the order boxes open.
 */
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace molan::test {

void ScriptedDialogs::showMessage(const QString& text, MessageStyle style, const QString& title)
{
    messages_.push_back({text, style, title});
    // whenMessageShown runs after the message is recorded, so the callback already sees it in
    // messages().
    if (whenMessageShown) {
        whenMessageShown();
    }
}

QString ScriptedDialogs::askText(const QString& prompt, const QString& title)
{
    // A cancelled or unscripted box becomes the empty text.
    return askTextOrCancel(prompt, title).value_or(QString());
}

std::optional<QString> ScriptedDialogs::askTextOrCancel(const QString& prompt, const QString& title)
{
    questions_.push_back({prompt, title});
    if (answers_.empty()) {
        ADD_FAILURE() << "input box opened with no scripted answer: " << prompt.toStdString();
        // A handler that asks again on an empty answer would never return.
        if (++unscriptedQuestions_ > kUnscriptedQuestionsAllowed) {
            std::fprintf(stderr, "input box asked again and again with no scripted answer\n");
            std::abort();
        }
        return std::nullopt;
    }
    // The queued entry may be nullopt from queueCancel, which reports a cancel.
    std::optional<QString> answer = answers_.front();
    answers_.pop_front();
    return answer;
}

QString ScriptedDialogs::askSavePath(const QString& title, const QString& suggestedName, const QString& filter)
{
    // Answered from the same queue as the input boxes, in order.
    Q_UNUSED(filter);
    // The suggested name is recorded as the question's prompt.
    return askText(suggestedName, title);
}

QStringList ScriptedDialogs::messageTexts() const
{
    QStringList texts;
    for (const auto& message : messages_) {
        texts << message.text;
    }
    return texts;
}

// Clears the records and pending answers, but not the count of unscripted questions.
void ScriptedDialogs::clear()
{
    messages_.clear();
    questions_.clear();
    answers_.clear();
}

}  // namespace molan::test
