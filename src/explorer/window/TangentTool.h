#pragma once
// The 切线 tool under the explorer's rows: a point of contact x₀, or a point
// (x, y) the tangents pass through, and 作切线. The tangents belong to the row
// that was being edited when 作切线 was pressed, and follow its text.

#include "explorer/core/Tangents.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;

namespace molan::explorer {

class TangentTool final : public QWidget {
    Q_OBJECT
public:
    explicit TangentTool(QWidget* parent);

    // Works the tangents out again for the rows as they are now; xFrom … xTo
    // is where contact points of a curve that is not a polynomial are sought.
    void update(const std::vector<QString>& rows, double xFrom, double xTo, const formula::ParameterValues& values);
    // Hidden, the tool draws nothing.
    void clear();

    const std::vector<TangentLine>& lines() const { return lines_; }
    const QStringList& texts() const { return texts_; }

signals:
    void requested();

private:
    void noteFocus(QWidget* now);
    void draw();
    void say(const QString& message);

    QLineEdit* at_ = nullptr;
    QLineEdit* throughX_ = nullptr;
    QLineEdit* throughY_ = nullptr;
    QLabel* message_ = nullptr;
    int currentRow_ = 0;  // the row last being edited
    int row_ = 0;         // the row of the tangents asked for
    std::optional<TypedNumber> x0_;
    std::optional<TypedNumber> px_;
    std::optional<TypedNumber> py_;
    std::vector<TangentLine> lines_;
    QStringList texts_;
};

}  // namespace molan::explorer
