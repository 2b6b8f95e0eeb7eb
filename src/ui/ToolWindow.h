#pragma once
// A top-level tool window of fixed client size. Closing it with its close box
// deletes it (its controls are gone) and tells the registry.

#include <QColor>
#include <QWidget>

#include <functional>

namespace molan {

class ToolWindow : public QWidget {
    Q_OBJECT
public:
    ToolWindow(const QString& objectName, const QString& caption, int clientWidthTwips, int clientHeightTwips,
               const QColor& background);

    void setCloseHandler(std::function<void()> handler) { closeHandler_ = std::move(handler); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void()> closeHandler_;
};

}  // namespace molan
