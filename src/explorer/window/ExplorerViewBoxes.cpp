// The boxes x 从, x 到, y 从, y 到 under the plot: they show the view, and a
// view typed into them (textbook numbers such as −2π too) is shown as typed.

#include "ExplorerWindow.h"

#include "PlotWidget.h"
#include "explorer/core/PointerText.h"
#include "formula/Formula.h"
#include "formula/ValueText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace molan::explorer {
namespace {

struct ViewBox {
    const char* objectName;
    const char16_t* name;  // what the label says and a screen reader reads
};

constexpr ViewBox kViewBoxes[] = {
    {"xFrom", u"x 从"}, {"xTo", u"x 到"}, {"yFrom", u"y 从"}, {"yTo", u"y 到"}};

}  // namespace

QLayout* ExplorerWindow::buildViewBoxes(QWidget* parent)
{
    auto* line = new QHBoxLayout;
    for (std::size_t i = 0; i < viewBoxes_.size(); ++i) {
        const QString name = QString::fromUtf16(kViewBoxes[i].name);
        auto* label = new QLabel(name, parent);
        auto* box = new QLineEdit(parent);
        box->setObjectName(QLatin1String(kViewBoxes[i].objectName));
        box->setAccessibleName(name);
        box->setToolTip(QStringLiteral("输入视图的范围（可写 −2π、π/2），按回车生效"));
        label->setBuddy(box);
        connect(box, &QLineEdit::returnPressed, this, &ExplorerWindow::applyTypedView);
        line->addWidget(label);
        line->addWidget(box, 1);
        viewBoxes_[i] = box;
    }
    return line;
}

void ExplorerWindow::applyTypedView()
{
    double values[4] = {};
    for (std::size_t i = 0; i < viewBoxes_.size(); ++i) {
        const std::optional<double> value = formula::constantValue(viewBoxes_[i]->text());
        if (!value) {
            viewMessage_ = QStringLiteral("视图没有改变：“%1”里的“%2”不是数")
                               .arg(QString::fromUtf16(kViewBoxes[i].name), viewBoxes_[i]->text().trimmed());
            showStatus();
            return;
        }
        values[i] = *value;
    }
    // Accepted or refused, the plot reports, and the status line says which.
    plot_->setView({values[0], values[1], values[2], values[3]});
}

void ExplorerWindow::showViewInBoxes()
{
    const ExplorerView& view = plot_->view();
    const ViewRect& r = view.rect();
    const double values[4] = {pixelRounded(r.xMin, view.xPerPixel()), pixelRounded(r.xMax, view.xPerPixel()),
                              pixelRounded(r.yMin, view.yPerPixel()), pixelRounded(r.yMax, view.yPerPixel())};
    for (std::size_t i = 0; i < viewBoxes_.size(); ++i) {
        // A box being typed in keeps what the student typed.
        if (!viewBoxes_[i]->hasFocus()) {
            viewBoxes_[i]->setText(formula::valueText(values[i]));
        }
    }
}

}  // namespace molan::explorer
