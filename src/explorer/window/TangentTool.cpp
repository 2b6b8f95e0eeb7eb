/*
 * Collects a tangent request from three line edits, then works out tangent lines and their texts
 * on demand. draw() checks the boxes, stores the numbers with the row being edited at that moment,
 * and emits requested. update() later rebuilds lines_ and texts_ from the rows it is given, using
 * tangentAt for x0_ and tangentsThrough for (px_, py_), and joins both results when both are set.
 * The row being edited is tracked across the whole application through focus changes. clear()
 * drops the request, so update yields nothing until draw runs again.
 */
#include "TangentTool.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace molan::explorer {
namespace {

// The accessible name doubles as the visible label text and as the box's name in error messages.
QLineEdit* box(const QString& name, const QString& objectName, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setAccessibleName(name);
    return edit;
}

}  // namespace

TangentTool::TangentTool(QWidget* parent) : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    at_ = box(QStringLiteral("切点 x₀"), QStringLiteral("tangentAt"), this);
    throughX_ = box(QStringLiteral("过点 x"), QStringLiteral("tangentThroughX"), this);
    throughY_ = box(QStringLiteral("过点 y"), QStringLiteral("tangentThroughY"), this);
    int column = 0;
    // Labels go in row 0 and boxes in row 1. After the loop column is 3, so the button takes
    // column 3 and the message spans all four columns below.
    for (QLineEdit* edit : {at_, throughX_, throughY_}) {
        auto* label = new QLabel(edit->accessibleName(), this);
        label->setBuddy(edit);
        grid->addWidget(label, 0, column);
        grid->addWidget(edit, 1, column++);
    }
    auto* draw = new QPushButton(QStringLiteral("作切线"), this);
    draw->setObjectName(QStringLiteral("drawTangent"));
    grid->addWidget(draw, 1, column);
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("tangentMessage"));
    message_->setWordWrap(true);
    message_->hide();
    grid->addWidget(message_, 2, 0, 1, column + 1);
    connect(draw, &QPushButton::clicked, this, &TangentTool::draw);
    for (QLineEdit* edit : {at_, throughX_, throughY_}) {
        connect(edit, &QLineEdit::returnPressed, this, &TangentTool::draw);
    }
    // Focus changes are watched application-wide, so a row box elsewhere in the window is noticed
    // when it takes focus; the widget that lost focus is ignored.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { noteFocus(now); });
}

// The row being edited is the one whose box had the focus last.
void TangentTool::noteFocus(QWidget* now)
{
    static const QRegularExpression rowBox(QStringLiteral("^function(\\d)$"));
    // Focus leaving the application (null) or moving to another window keeps the last row.
    if (now == nullptr || now->window() != window()) {
        return;
    }
    const QRegularExpressionMatch match = rowBox.match(now->objectName());
    if (match.hasMatch()) {
        // Only object names of function followed by one digit count: "function3" gives row 2.
        // Focus moving to any other widget, including these tool boxes, leaves currentRow_ as it
        // was.
        currentRow_ = match.captured(1).toInt() - 1;
    }
}

void TangentTool::say(const QString& message)
{
    message_->setText(message);
    message_->setAccessibleName(message);
    // An empty message hides the label, so clearing the text also removes its space in the grid.
    message_->setVisible(!message.isEmpty());
}

void TangentTool::draw()
{
    // Three outcomes: an outer nullopt means the text is not a number, an inner empty optional
    // means the box is blank, and otherwise it holds the number.
    const auto read = [](QLineEdit* edit) -> std::optional<std::optional<TypedNumber>> {
        if (edit->text().trimmed().isEmpty()) {
            return std::optional<TypedNumber>();
        }
        if (auto number = readTypedNumber(edit->text())) {
            return number;
        }
        return std::nullopt;  // not a number
    };
    std::optional<TypedNumber> numbers[3];
    QLineEdit* boxes[] = {at_, throughX_, throughY_};
    for (int i = 0; i < 3; ++i) {
        const auto number = read(boxes[i]);
        if (!number) {
            say(QStringLiteral("“%1”里不是一个数").arg(boxes[i]->accessibleName()));
            return;
        }
        numbers[i] = *number;
    }
    // A through-point needs both coordinates; one alone is refused before anything is stored.
    if (numbers[1].has_value() != numbers[2].has_value()) {
        say(QStringLiteral("过点要填 x 和 y 两个数"));
        return;
    }
    // At least one request is needed; a contact point and a through-point may both be given.
    if (!numbers[0] && !numbers[1]) {
        say(QStringLiteral("请填切点 x₀，或填过点 x 和 y"));
        return;
    }
    say(QString());
    // The row is fixed here, so focus moving to another row later does not move the tangents.
    row_ = currentRow_;
    x0_ = numbers[0];
    px_ = numbers[1];
    py_ = numbers[2];
    emit requested();
}

void TangentTool::update(const std::vector<QString>& rows, double xFrom, double xTo,
                         const formula::ParameterValues& values)
{
    lines_.clear();
    texts_.clear();
    // With no request, or a stored row outside the rows now present, both lists stay empty.
    if ((!x0_ && !px_) || row_ < 0 || row_ >= static_cast<int>(rows.size())) {
        return;
    }
    const QString& text = rows[static_cast<std::size_t>(row_)];
    // Contact points are sought over three widths of the view, centred on it.
    const double width = xTo - xFrom;
    // Results from the contact point come first, then those through the point, appended to lines_
    // and texts_ in that order.
    for (const Tangents& found :
         {x0_ ? tangentAt(row_, text, *x0_, values) : Tangents{},
          px_ && py_ ? tangentsThrough(row_, text, *px_, *py_, xFrom - width, xTo + width, values) : Tangents{}}) {
        lines_.insert(lines_.end(), found.lines.begin(), found.lines.end());
        texts_ << found.texts;
    }
}

void TangentTool::clear()
{
    // The box texts, row_ and currentRow_ are left as they are.
    x0_.reset();
    px_.reset();
    py_.reset();
    lines_.clear();
    texts_.clear();
    say(QString());
}

}  // namespace molan::explorer
