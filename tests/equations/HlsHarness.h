#pragma once
// An equation window on the offscreen platform with scripted dialogs: type
// into boxes by name, press buttons, click labels, read the log.

#include "equations/window/HlsWindow.h"
#include "support/ScriptedDialogs.h"
#include "support/WidgetDriver.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace molan::test {

// Coefficient boxes and the texts typed into them.
using Boxes = std::vector<std::pair<const char16_t*, const char16_t*>>;

class Hls {
public:
    Hls() { open(); }

    // A fresh window (its load step runs) on the same program-wide state.
    void reopen()
    {
        window_.reset();
        open();
    }

    void fill(const Boxes& boxes)
    {
        for (const auto& [name, text] : boxes) {
            auto* box = child<QLineEdit>(window_.get(), QString::fromUtf16(name));
            ASSERT_NE(box, nullptr);
            box->setText(QString::fromUtf16(text));
        }
    }

    // Empties each box and types its text with key events, as a person does.
    void type(const Boxes& boxes)
    {
        for (const auto& [name, text] : boxes) {
            auto* box = child<QLineEdit>(window_.get(), QString::fromUtf16(name));
            ASSERT_NE(box, nullptr);
            box->clear();
            typeText(box, QString::fromUtf16(text));
        }
    }

    void press(const char16_t* button) { click(window_.get(), QString::fromUtf16(button)); }

    // A left click on a control that is not a button (a label, the picture).
    void clickOn(const char16_t* name)
    {
        auto* control = child<QWidget>(window_.get(), QString::fromUtf16(name));
        ASSERT_NE(control, nullptr);
        leftClick(control);
    }

    void enterDeterminant(const QString& entries)
    {
        auto* box = child<QPlainTextEdit>(window_.get(), QStringLiteral("Text32"));
        ASSERT_NE(box, nullptr);
        box->setPlainText(entries);
    }

    // Accepts an order through Command7 and dismisses its messages.
    void acceptOrder(const QString& order)
    {
        dialogs.queueAnswer(order);
        press(u"Command7");
        dialogs.clear();
    }

    // Shown and active, so the focus and the keys behave as on a desktop.
    void showActive()
    {
        window_->show();
        QApplication::setActiveWindow(window_.get());
    }

    void focus(const char16_t* name)
    {
        auto* control = child<QWidget>(window_.get(), QString::fromUtf16(name));
        ASSERT_NE(control, nullptr);
        control->setFocus(Qt::OtherFocusReason);
    }

    // One key to whichever control has the focus.
    void key(int code, const QString& text = QString())
    {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        pressKey(focused, code, Qt::NoModifier, text);
    }

    QString focusedName() const
    {
        const QWidget* focused = QApplication::focusWidget();
        return focused == nullptr ? QString() : focused->objectName();
    }

    const QString& log() const { return window_->logText(); }
    QStringList logLines() const { return log().split(QStringLiteral("\r\n")); }
    equations::HlsWindow& window() { return *window_; }

    ScriptedDialogs dialogs;
    equations::EquationsState state;
    equations::DeterminantSettings determinant;

private:
    void open() { window_ = std::make_unique<equations::HlsWindow>(state, determinant, dialogs); }

    std::unique_ptr<equations::HlsWindow> window_;
};

}  // namespace molan::test
