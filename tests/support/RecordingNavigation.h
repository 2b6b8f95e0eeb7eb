#pragma once
// Stands in for the window registry in window tests: records what a window
// asked for and opens nothing.

#include "base/Navigation.h"

#include <vector>

namespace molan::test {

class RecordingNavigation final : public Navigation {
public:
    enum class Request { Show, Hide, End };
    struct Call {
        Request request;
        WindowKind kind;
        bool operator==(const Call&) const = default;
    };

    void showWindow(WindowKind kind) override { calls.push_back({Request::Show, kind}); }
    void hideWindow(WindowKind kind) override { calls.push_back({Request::Hide, kind}); }
    void endProgram() override { calls.push_back({Request::End, WindowKind::Calculator}); }
    void showExplorer(const QString& firstFunction) override
    {
        explorerFirstRows.push_back(firstFunction);
        showWindow(WindowKind::Explorer);
    }

    std::vector<Call> calls;
    std::vector<QString> explorerFirstRows;
};

}  // namespace molan::test
