#include "TextBoxInput.h"

#include "base/FullWidth.h"

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QValidator>

#include <algorithm>
#include <optional>

namespace molan::ui {
namespace {

const char* const kTakesAsciiTwins = "molanTakesAsciiTwins";

bool takesAsciiTwins(const QObject* receiver) { return receiver->property(kTakesAsciiTwins).toBool(); }

// The Qt key code of a typed ASCII character: digits and signs are their own code.
int keyOf(const QString& text, int typedKey)
{
    if (text.size() == 1 && text.front().unicode() > 0x20 && text.front().unicode() < 0x7F) {
        return text.front().toUpper().unicode();
    }
    return typedKey;
}

// Sits on the application, so it sees a key before the filters a window put
// on its box; it hands the box the same key with the twin's text instead.
class AsciiTwinTyping final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && takesAsciiTwins(receiver)) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const QString twins = withAsciiTwins(key->text());
            if (twins != key->text()) {
                QKeyEvent twin(QEvent::KeyPress, keyOf(twins, key->key()), key->modifiers(), key->nativeScanCode(),
                               key->nativeVirtualKey(), key->nativeModifiers(), twins, key->isAutoRepeat(),
                               static_cast<quint16>(key->count()));
                QCoreApplication::sendEvent(receiver, &twin);
                // An ignored twin goes on to the parents as the typed key would.
                event->setAccepted(twin.isAccepted());
                return true;
            }
        }
        if (event->type() == QEvent::InputMethod && takesAsciiTwins(receiver)) {
            const auto* input = static_cast<QInputMethodEvent*>(event);
            const QString twins = withAsciiTwins(input->commitString());
            if (twins != input->commitString()) {
                QInputMethodEvent twin(input->preeditString(), input->attributes());
                twin.setCommitString(twins, input->replacementStart(), input->replacementLength());
                QCoreApplication::sendEvent(receiver, &twin);
                return true;
            }
        }
        return QObject::eventFilter(receiver, event);
    }
};

void installTypingFilterOnce()
{
    static QPointer<AsciiTwinTyping> filter;
    if (filter.isNull() && QCoreApplication::instance() != nullptr) {
        filter = new AsciiTwinTyping(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filter);
    }
}

// Pasted and dropped text of a single-line box passes here; the mapping keeps
// the length, so the cursor stays where it was.
class AsciiTwinValidator final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& /*position*/) const override
    {
        const QString twins = withAsciiTwins(input);
        if (twins != input) {
            input = twins;
        }
        return Acceptable;
    }
};

// Pasted and dropped text of a multi-line box.
class TwinPastingTextArea final : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void insertFromMimeData(const QMimeData* source) override
    {
        if (source != nullptr && source->hasText()) {
            QMimeData twins;
            twins.setText(withAsciiTwins(source->text()));
            QPlainTextEdit::insertFromMimeData(&twins);
            return;
        }
        QPlainTextEdit::insertFromMimeData(source);
    }
};

// Shows the beginning of the text while the box is not being typed in, by
// putting the cursor at 0; where the cursor stood is kept, and typing that
// comes before anyone moves the cursor goes on from there.
class BeginningWhenUnfocused final : public QObject {
public:
    explicit BeginningWhenUnfocused(QLineEdit* box) : QObject(box), box_(box)
    {
        connect(box, &QLineEdit::cursorPositionChanged, this, [this] {
            if (!homing_) {
                resumeAt_.reset();
            }
        });
        // setText leaves the cursor at the end and clears the modified flag; a
        // person's edit sets it, and a person edits with the focus in the box.
        connect(box, &QLineEdit::textChanged, this, [this] {
            if (!box_->isModified() && QApplication::focusWidget() != box_) {
                showBeginning();
            }
        });
    }

    void showBeginning()
    {
        if (box_->cursorPosition() == 0) {
            return;
        }
        resumeAt_ = box_->cursorPosition();
        homing_ = true;
        box_->setCursorPosition(0);
        homing_ = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != box_) {
            return QObject::eventFilter(watched, event);
        }
        switch (event->type()) {
        case QEvent::FocusOut: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // A message box or menu opening over the window is no move of the
            // focus: the box stays as the person left it.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                showBeginning();
            }
            break;
        }
        case QEvent::MouseButtonPress:
            resumeAt_.reset();  // the click places the cursor
            break;
        case QEvent::KeyPress:
        case QEvent::InputMethod:
            resumeTyping();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void resumeTyping()
    {
        if (!resumeAt_) {
            return;
        }
        const int position = std::min(*resumeAt_, static_cast<int>(box_->text().size()));
        resumeAt_.reset();
        homing_ = true;
        box_->setCursorPosition(position);
        homing_ = false;
    }

    QLineEdit* box_;
    std::optional<int> resumeAt_;
    bool homing_ = false;
};

}  // namespace

void takeAsciiTwins(QLineEdit* box)
{
    installTypingFilterOnce();
    box->setProperty(kTakesAsciiTwins, true);
    box->setValidator(new AsciiTwinValidator(box));
}

QPlainTextEdit* newMultiLineBoxTakingAsciiTwins(const QString& text, QWidget* parent)
{
    installTypingFilterOnce();
    auto* box = new TwinPastingTextArea(text, parent);
    box->setProperty(kTakesAsciiTwins, true);
    return box;
}

void showBeginningWhenUnfocused(QLineEdit* box)
{
    auto* beginning = new BeginningWhenUnfocused(box);
    box->installEventFilter(beginning);
    beginning->showBeginning();
}

}  // namespace molan::ui
