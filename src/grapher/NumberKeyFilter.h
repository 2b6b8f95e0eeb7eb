#pragma once
// The key filter of the grapher's five input boxes: of the keys that type a
// character only "-", "." and the digits get through; Backspace and Enter are
// discarded too. Keys without a character (Delete, arrows) and pasting pass.

#include <QObject>

namespace molan::grapher {

class NumberKeyFilter final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Whether a typed character may enter one of the boxes.
bool acceptsTypedCharacter(QChar character);

}  // namespace molan::grapher
