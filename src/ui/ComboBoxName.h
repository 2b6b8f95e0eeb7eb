#pragma once
// An editable list box's accessible name. Qt names an editable combo box
// after the text in its edit field on Linux, so a screen reader would read
// "请选择函数类型" or the family's name where it should say what the list is.

#include <QString>

class QComboBox;

namespace molan::ui {

// Screen readers read `name` as the list's name and its text as its value.
void nameComboBox(QComboBox* combo, const QString& name);

}  // namespace molan::ui
