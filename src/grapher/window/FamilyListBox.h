#pragma once
// The family list (Combo1): an editable list box whose opened list is as wide
// as its longest family name, whatever the box's own width, and which opens
// at a click on the text in the box as well as on its arrow.
//
// No Q_OBJECT: the box keeps QComboBox's class name, by which its accessible
// name (ui/ComboBoxName.h) is found.

#include <QComboBox>

namespace molan::grapher {

class FamilyListBox final : public QComboBox {
public:
    using QComboBox::QComboBox;

    // Call after setEditable(true): a click on the edit field opens the list.
    void openOnTextClick();

    void showPopup() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace molan::grapher
