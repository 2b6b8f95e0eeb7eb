// Saving the plot as PNG or SVG, copying it as an image, and copying the
// key-point list as text.

#include "ExplorerWindow.h"

#include "explorer/core/KeyPointText.h"
#include "PlotWidget.h"
#include "base/Dialogs.h"
#include "ui/ImageSaving.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

namespace molan::explorer {
namespace {

const QString kSuggestedName = QStringLiteral("函数探索.png");
const QString kFilters = QStringLiteral("PNG 图像 (*.png);;SVG 图像 (*.svg)");

bool isSvg(const QString& path)
{
    return QFileInfo(path).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0;
}

}  // namespace

// Renders the plot off-screen at the view's pixel size on white, with the widget's font so the
// labels match the screen; copyImage uses it too.
QImage ExplorerWindow::plotImage() const
{
    const ExplorerView& view = plot_->view();
    QImage image(view.widthPixels(), view.heightPixels(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(plot_->font());
    paintPlot(painter, view, scene_, look_);
    return image;
}

void ExplorerWindow::saveImage()
{
    const QString chosen = dialogs_.askSavePath(ui::kSaveImageTitle, kSuggestedName, kFilters);
    if (chosen.isEmpty()) {
        return;
    }
    const QString path = ui::withImageSuffix(chosen, {QStringLiteral("png"), QStringLiteral("svg")});
    bool saved = false;
    // The format follows the suffix, compared without case, so 图.SVG goes the SVG way and anything
    // else is saved as PNG.
    if (isSvg(path)) {
        const ExplorerView& view = plot_->view();
        QSvgGenerator svg;
        svg.setFileName(path);
        svg.setSize(QSize(view.widthPixels(), view.heightPixels()));
        // The view box equals the pixel size, so SVG coordinates are the plot's pixels.
        svg.setViewBox(QRect(0, 0, view.widthPixels(), view.heightPixels()));
        svg.setTitle(kExplorerCaption);
        QPainter painter;
        if (painter.begin(&svg)) {
            painter.setFont(plot_->font());
            paintPlot(painter, view, scene_, look_);
            // The image counts as saved only if painting ended without error and the file is
            // there.
            saved = painter.end() && QFileInfo::exists(path);
        }
    } else {
        saved = plotImage().save(path, "PNG");
    }
    // A cancelled dialog returned above without a message; only a failed save is reported.
    if (!saved) {
        ui::reportImageNotSaved(dialogs_, path);
    }
}

void ExplorerWindow::copyImage() { QGuiApplication::clipboard()->setImage(plotImage()); }

void ExplorerWindow::copyKeyPoints()
{
    // Only the key points are copied; the tangent lines at the head of the on-screen list are left
    // out.
    QGuiApplication::clipboard()->setText(keyPointLines(scene_.keyPoints(), scene_.keyPointsNotFound(), scene_.exactPlaces()).join(u'\n'));
}

}  // namespace molan::explorer
