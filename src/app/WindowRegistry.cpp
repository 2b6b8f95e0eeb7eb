#include "WindowRegistry.h"

#include "ui/ToolWindow.h"
#include "ui/WindowKeys.h"
#include "ui/WindowScale.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace molan {
namespace {
std::size_t slot(WindowKind kind) { return static_cast<std::size_t>(kind); }

QRect primaryScreenRoom()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}
}  // namespace

WindowRegistry::WindowRegistry(EndHook onEnd) : onEnd_(std::move(onEnd)), screenRoom_(primaryScreenRoom) {}

WindowRegistry::~WindowRegistry()
{
    for (auto& window : windows_) {
        delete window.data();
    }
}

void WindowRegistry::setFactory(WindowKind kind, Factory factory) { factories_[slot(kind)] = std::move(factory); }

void WindowRegistry::showWindow(WindowKind kind)
{
    if (ended_) {
        return;
    }
    QPointer<ToolWindow>& window = windows_[slot(kind)];
    if (!window && factories_[slot(kind)]) {
        window = factories_[slot(kind)]();
        window->setCloseHandler([this, kind] { windowClosed(kind); });
        ui::installWindowKeys(window, *this);
        fitToScreen(window);
        placeOnScreen(window);
    }
    if (window) {
        window->show();
        window->raise();
        window->activateWindow();
    }
}

void WindowRegistry::fitToScreen(ToolWindow* window) const
{
    const QSize room = screenRoom_().size();
    if (window->minimumSize() == window->maximumSize()) {
        ui::scaleWindow(window, ui::fitFactor(window->size(), room));
    } else if (room.isValid()) {
        // A resizable window keeps its fonts and only takes less room.
        window->resize(window->size().boundedTo(room - ui::kWindowFrameAllowance).expandedTo(window->minimumSize()));
    }
}

// A new window opens centred in the room, its frame wholly inside it: left to
// the window manager, a tall window could open with its bottom edge below
// the screen. Where it is moved later is the user's choice.
void WindowRegistry::placeOnScreen(ToolWindow* window) const
{
    const QRect room = screenRoom_();
    if (!room.isValid()) {
        return;
    }
    const QSize outer = window->size() + ui::kWindowFrameAllowance;
    window->move(room.x() + std::max(0, (room.width() - outer.width()) / 2),
                 room.y() + std::max(0, (room.height() - outer.height()) / 2));
}

void WindowRegistry::hideWindow(WindowKind kind)
{
    if (ToolWindow* window = windows_[slot(kind)]) {
        window->hide();
    }
}

void WindowRegistry::endProgram()
{
    if (ended_) {
        return;
    }
    ended_ = true;
    for (auto& window : windows_) {
        if (window) {
            window->setCloseHandler({});
            window->hide();
            window->deleteLater();
        }
        window.clear();
    }
    if (onEnd_) {
        onEnd_();
    }
}

void WindowRegistry::showExplorer(const QString& firstFunction)
{
    ToolWindow* open = window(WindowKind::Explorer);
    explorerFirstRow_ = firstFunction;
    showWindow(WindowKind::Explorer);
    explorerFirstRow_.clear();
    if (open != nullptr && explorerFeed_) {
        explorerFeed_(open, firstFunction);
    }
}

ToolWindow* WindowRegistry::window(WindowKind kind) const { return windows_[slot(kind)].data(); }

void WindowRegistry::windowClosed(WindowKind kind)
{
    windows_[slot(kind)].clear();
    // The explorer belongs to the grapher it was opened from.
    if (kind == WindowKind::Grapher && windows_[slot(WindowKind::Explorer)]) {
        windows_[slot(WindowKind::Explorer)]->close();
    }
    // A window hidden by 返回 alone would leave an invisible process behind.
    if (!anyWindowVisible()) {
        endProgram();
    }
}

bool WindowRegistry::anyWindowVisible() const
{
    for (const auto& window : windows_) {
        if (window && window->isVisible()) {
            return true;
        }
    }
    return false;
}

}  // namespace molan
