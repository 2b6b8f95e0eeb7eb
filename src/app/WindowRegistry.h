#pragma once
// Knows the four window kinds and their lifecycle: at most one window of a
// kind, created on first show; closing discards the controls (the window
// object) while the kind's state, owned elsewhere, lives on; the program ends
// at endProgram or when a close leaves no window on screen.

#include "base/Navigation.h"

#include <QPointer>
#include <QRect>

#include <array>
#include <functional>

namespace molan {

class ToolWindow;

class WindowRegistry final : public Navigation {
public:
    using Factory = std::function<ToolWindow*()>;
    using EndHook = std::function<void()>;
    // The room the screen leaves for windows (its available area, panels
    // and task bars left out), in device-independent pixels.
    using ScreenRoom = std::function<QRect()>;

    explicit WindowRegistry(EndHook onEnd);
    ~WindowRegistry() override;
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

    void setFactory(WindowKind kind, Factory factory);
    // Where windows are measured against; the primary screen's free area
    // unless a test gives its own.
    void setScreenRoom(ScreenRoom room) { screenRoom_ = std::move(room); }
    // What an open explorer does with a function sent to it again.
    using ExplorerFeed = std::function<void(ToolWindow* explorer, const QString& function)>;
    void setExplorerFeed(ExplorerFeed feed) { explorerFeed_ = std::move(feed); }

    void showWindow(WindowKind kind) override;
    void hideWindow(WindowKind kind) override;
    void endProgram() override;
    void showExplorer(const QString& firstFunction) override;
    // The first row the explorer being built starts with.
    const QString& explorerFirstRow() const { return explorerFirstRow_; }

    // The existing window of the kind (shown or hidden), or nullptr.
    ToolWindow* window(WindowKind kind) const;
    bool exists(WindowKind kind) const { return window(kind) != nullptr; }
    bool ended() const { return ended_; }

private:
    void windowClosed(WindowKind kind);
    void fitToScreen(ToolWindow* window) const;
    void placeOnScreen(ToolWindow* window) const;
    bool anyWindowVisible() const;

    static constexpr std::size_t kKinds = std::size(kAllWindowKinds);
    std::array<Factory, kKinds> factories_;
    std::array<QPointer<ToolWindow>, kKinds> windows_;
    EndHook onEnd_;
    ScreenRoom screenRoom_;
    ExplorerFeed explorerFeed_;
    bool ended_ = false;
    QString explorerFirstRow_;
};

}  // namespace molan
