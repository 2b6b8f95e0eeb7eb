#pragma once
// The panel 参数: for each parameter the rows use, a slider named by its
// letter, the boxes "a 的值", "a 最小", "a 最大", "a 步长" and a button
// "播放 a" ("停止 a" while it plays). A refused box is said in a line inside
// the panel. The settings outlast the window.

#include "explorer/core/ParameterList.h"

#include <QWidget>

#include <map>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSlider;
class QTimer;
class QVBoxLayout;

namespace molan::explorer {

class ParameterPanel final : public QWidget {
    Q_OBJECT
public:
    explicit ParameterPanel(QWidget* parent = nullptr);
    ~ParameterPanel() override;

    // The letters the rows use now: a row each, in this order.
    void setUsed(const std::vector<char16_t>& letters);
    formula::ParameterValues values() const { return list_.values(); }

signals:
    // A value moved (slider, box or 播放); many may come before one redraw.
    void valuesChanged();

private:
    struct Line {
        QWidget* frame = nullptr;
        QSlider* slider = nullptr;
        QLineEdit* value = nullptr;
        QLineEdit* min = nullptr;
        QLineEdit* max = nullptr;
        QLineEdit* step = nullptr;
        QPushButton* play = nullptr;
        QTimer* timer = nullptr;
    };

    Line makeLine(char16_t letter);
    void show(char16_t letter);
    void typed(char16_t letter, ParameterBox box, QLineEdit* edit);
    void setPlaying(char16_t letter, bool playing);
    void changed();
    void save();

    ParameterList list_;
    std::map<char16_t, Line> lines_;
    QScrollArea* scroll_ = nullptr;
    QWidget* linesParent_ = nullptr;
    QVBoxLayout* linesLayout_ = nullptr;
    QLabel* message_ = nullptr;
    QTimer* saveTimer_ = nullptr;
};

}  // namespace molan::explorer
