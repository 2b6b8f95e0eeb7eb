#pragma once
// What the grapher's inputs take from the keyboard. A key filter discards
// the key presses its rule names and lets every other event through.

#include <QObject>
#include <QValidator>

#include <functional>
#include <utility>

class QKeyEvent;
class QWidget;

namespace molan::grapher {

class InputKeyFilter final : public QObject {
    Q_OBJECT
public:
    using Rule = bool (*)(const QKeyEvent& key);
    InputKeyFilter(QObject* parent, Rule discards) : QObject(parent), discards_(discards) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Rule discards_;
};

// The five input boxes: of the keys that type a character only "-", ".",
// "/" (for a fraction) and the digits get through. Keys without a character
// (Backspace, Enter, Delete, arrows) and shortcuts such as paste pass.
bool discardsNonNumberKey(const QKeyEvent& key);

// The family list's edit field: Enter there must not choose a family, only
// picking one from the list does.
bool discardsEnterKey(const QKeyEvent& key);

// The family list's edit field never takes typed text as part of a name:
// Enter is discarded, and a character key goes, with the focus, to the box
// the given function names (nowhere when it names none).
class FamilyListKeyFilter final : public QObject {
    Q_OBJECT
public:
    using Target = std::function<QWidget*()>;
    FamilyListKeyFilter(QObject* parent, Target nextBox) : QObject(parent), nextBox_(std::move(nextBox)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Target nextBox_;
};

// The family list's edit field takes any text, but its text is never
// finished: Qt would otherwise choose a family whose exact name was typed (or
// set by a screen reader) when the field loses the focus.
class FamilyListTextValidator final : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& text, int& position) const override;
};

}  // namespace molan::grapher
