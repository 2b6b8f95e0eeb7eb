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

class BeginningOnFocusOut final : public QObject {
public:
    explicit BeginningOnFocusOut(QLineEdit* box) : QObject(box), box_(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == box_ && event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // A message box or menu opening over the window is no move of the
            // focus: typing goes on where it stood.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                box_->setCursorPosition(0);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit* box_;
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
    box->installEventFilter(new BeginningOnFocusOut(box));
    // setText leaves the cursor at the end and clears the modified flag; a
    // person's edit sets it, and a person edits with the focus in the box.
    QObject::connect(box, &QLineEdit::textChanged, box, [box] {
        if (!box->isModified() && QApplication::focusWidget() != box) {
            box->setCursorPosition(0);
        }
    });
}

}  // namespace molan::ui
