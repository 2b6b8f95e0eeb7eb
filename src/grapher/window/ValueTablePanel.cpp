/*
 * A tool window that lists x and y values of a typed function, from a start up to the domain end,
 * by a step. openFor fills 起点 with the domain start and 步长 with 1, places the window beside the
 * grapher when it was hidden, and refreshes. follow swaps in a new function and end, and refreshes
 * only while the window is shown. refresh reads both boxes, compiles the typed text and fills
 * rows_. showRows fills the table and the finite points and emits pointsChanged, and hiding the
 * window emits it too. Ctrl+C on the table copies the rows as tab-separated text.
 */
#include "ValueTablePanel.h"

#include "base/BoxNumber.h"
#include "base/FullWidth.h"
#include "base/NumberText.h"
#include "formula/FormulaMessages.h"
#include "formula/ValueTable.h"
#include "formula/ValueText.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <optional>

namespace molan::grapher {
namespace {

constexpr int kGapPixels = 8;

// What 起点 or 步长 holds, in ASCII.
QString boxText(const QString& typed)
{
    QString text = withAsciiTwins(typed).trimmed();
    // After the ASCII conversion and trimming, a typographic minus becomes '-' so readBoxNumber
    // can read a pasted negative number.
    text.replace(QChar(u'−'), QChar(u'-'));
    return text;
}

// A number typed into 起点 or 步长, fractions such as 1/10 included; an
// empty box is no number here.
std::optional<double> boxNumber(const QString& typed)
{
    const QString text = boxText(typed);
    // An empty box gives nullopt without calling readBoxNumber, so refresh reports it as missing.
    return text.isEmpty() ? std::nullopt : readBoxNumber(text);
}

// Copies the table when Ctrl+C reaches it.
class CopyKeys final : public QObject {
public:
    CopyKeys(QObject* parent, std::function<void()> copy) : QObject(parent), copy_(std::move(copy)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The platform's copy shortcut is consumed here, so the table's own copy handling never
        // sees it.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
            copy_();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> copy_;
};

QLineEdit* addBox(QWidget* panel, QGridLayout* grid, int column, const QString& name)
{
    auto* label = new QLabel(name, panel);
    auto* box = new QLineEdit(panel);
    box->setObjectName(name);
    box->setAccessibleName(name);
    label->setBuddy(box);
    grid->addWidget(label, 0, column);
    // Each box takes two columns, label at column and box at column + 1, so boxes at 0 and 2 fill
    // the four columns that the status and table span.
    grid->addWidget(box, 0, column + 1);
    return box;
}

}  // namespace

ValueTablePanel::ValueTablePanel(QWidget* grapher) : QWidget(grapher, Qt::Tool)
{
    setObjectName(QStringLiteral("liebiaoPanel"));
    setWindowTitle(QStringLiteral("墨岚—数学工具—列表"));
    auto* grid = new QGridLayout(this);
    start_ = addBox(this, grid, 0, QStringLiteral("起点"));
    step_ = addBox(this, grid, 2, QStringLiteral("步长"));
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("liebiaoStatus"));
    status_->setWordWrap(true);
    grid->addWidget(status_, 1, 0, 1, 4);
    table_ = new QTableWidget(0, 2, this);
    table_->setObjectName(QStringLiteral("liebiaoTable"));
    table_->setAccessibleName(QStringLiteral("列表"));
    table_->setHorizontalHeaderLabels({QStringLiteral("x"), QStringLiteral("y")});
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The filter is a child of the table and is deleted with it.
    table_->installEventFilter(new CopyKeys(table_, [this] { copyRows(); }));
    grid->addWidget(table_, 2, 0, 1, 4);
    resize(320, 420);
    // editingFinished fires on Enter or when a box loses the focus, so the table follows each
    // finished edit.
    connect(start_, &QLineEdit::editingFinished, this, &ValueTablePanel::refresh);
    connect(step_, &QLineEdit::editingFinished, this, &ValueTablePanel::refresh);
}

void ValueTablePanel::openFor(const QString& typed, double domainStart, double domainEnd)
{
    start_->setText(formatNumber(domainStart));
    step_->setText(QStringLiteral("1"));
    typed_ = typed;
    domainEnd_ = domainEnd;
    // Placing only a hidden panel keeps wherever the user moved an open one.
    if (!isVisible()) {
        placeBesideGrapher();
    }
    show();
    raise();
    activateWindow();
    refresh();
}

void ValueTablePanel::placeBesideGrapher()
{
    const QWidget* grapher = parentWidget();
    const QRect screen = grapher->screen()->availableGeometry();
    const QRect beside = grapher->frameGeometry();
    const int right = beside.right() + kGapPixels;
    // Example: with the grapher's right edge at 1000, a width of 320 and the screen's right at
    // 1279, right is 1008 and 1328 > 1279. The panel then goes left of the grapher, but no further
    // left than the screen's edge.
    const int left = right + width() <= screen.right() ? right : std::max(screen.left(), beside.left() - width() - kGapPixels);
    // The top is aligned with the grapher but never above the screen's available area.
    move(left, std::max(screen.top(), beside.top()));
}

void ValueTablePanel::follow(const QString& typed, double domainEnd)
{
    typed_ = typed;
    domainEnd_ = domainEnd;
    if (isVisible()) {
        refresh();
    }
}

void ValueTablePanel::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Emitted so the grapher drops its marks of the table points when the panel closes.
    emit pointsChanged();  // the marks go with the table
}

void ValueTablePanel::refresh()
{
    const std::optional<double> start = boxNumber(start_->text());
    if (!start) {
        return say(QStringLiteral("起点必须是一个数，例如 -5 或 0.5"));
    }
    const std::optional<double> step = boxNumber(step_->text());
    // Writing !(step > 0) rejects NaN as well as zero and negative steps.
    if (!step || !(*step > 0.0)) {
        return say(QStringLiteral("步长必须是大于0的数，例如 1 或 0.1"));
    }
    formula::CompileResult compiled = formula::compileFormula(typed_);
    if (const auto* problem = std::get_if<formula::FormulaProblem>(&compiled)) {
        // On a formula problem the old rows are removed before the message shows, so the table and
        // the marks never belong to a different function.
        rows_.clear();
        showRows();
        return say(formula::formulaProblemText(*problem, typed_));
    }
    // valueTable receives the box texts rather than the parsed numbers; the parsed step is only
    // used below to test for a cut-off.
    rows_ = formula::valueTable(std::get<formula::CompiledFormula>(compiled), boxText(start_->text()),
                                boxText(step_->text()), domainEnd_);
    showRows();
    if (rows_.empty()) {
        say(QStringLiteral("起点大于x最大值，没有可列的行"));
    } else if (static_cast<int>(rows_.size()) == formula::kMaxTableRows && rows_.back().x + *step <= domainEnd_) {
        say(QStringLiteral("只列出前%1行").arg(formula::kMaxTableRows));
    } else {
        // An empty message also hides the status label.
        say(QString());
    }
}

void ValueTablePanel::showRows()
{
    table_->setRowCount(static_cast<int>(rows_.size()));
    points_.clear();
    for (int i = 0; i < table_->rowCount(); ++i) {
        const formula::TableRow& row = rows_[static_cast<std::size_t>(i)];
        table_->setItem(i, 0, new QTableWidgetItem(formula::valueText(row.x)));
        table_->setItem(i, 1, new QTableWidgetItem(formula::valueText(row.y)));
        // Rows with a non-finite y still show in the table but become no point to mark.
        if (std::isfinite(row.y)) {
            points_.append(QPointF(row.x, row.y));
        }
    }
    emit pointsChanged();
}

void ValueTablePanel::copyRows() const
{
    QString text;
    for (const formula::TableRow& row : rows_) {
        // Uses plainValueText rather than the table's valueText, and every row ends with a
        // newline, the last one included.
        text += formula::plainValueText(row.x) + u'\t' + formula::plainValueText(row.y) + u'\n';
    }
    QGuiApplication::clipboard()->setText(text);
}

void ValueTablePanel::say(const QString& message)
{
    status_->setText(message);
    status_->setVisible(!message.isEmpty());
}

}  // namespace molan::grapher
