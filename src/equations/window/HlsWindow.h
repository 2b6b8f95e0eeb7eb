#pragma once
// HLS — the equation solver window (方程与方程组); the program's documentation
// calls it by that name. Coefficient frames down the right, the solution
// log on the left, the determinant box along the bottom. Every control's object
// name, place and accessible name stand in one table (HlsLayout.cpp), reached
// by its role below. The log text is
// kept here exactly as built (CR LF line breaks); problemNo lives in
// EquationsState and the determinant order in DeterminantSettings, both of
// which outlive the controls.

#include "equations/core/EquationsState.h"
#include "equations/core/ExactAnswer.h"
#include "equations/core/SolutionText.h"
#include "ui/ToolWindow.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace molan {
class Dialogs;
}

namespace molan::equations {

// What each control of the window is for, in the order the window makes them.
enum class HlsControl {
    LogFrame,
    Log,
    ClearLog,
    FontSize,
    FontSizeCaption,
    ExactValues,
    QuadraticFrame,
    CubicFrame,
    QuarticFrame,
    TwoEquationsFrame,
    ThreeEquationsFrame,
    // a x² + b x + c = 0
    QuadraticA,
    QuadraticB,
    QuadraticC,
    // a x³ + b x² + c x + d = 0
    CubicA,
    CubicB,
    CubicC,
    CubicD,
    // a x⁴ + b x³ + c x² + d x + e = 0
    QuarticA,
    QuarticB,
    QuarticC,
    QuarticD,
    QuarticE,
    // ai x + bi y = ci
    TwoA1,
    TwoB1,
    TwoC1,
    TwoA2,
    TwoB2,
    TwoC2,
    // ai x + bi y + ci z = di
    ThreeA1,
    ThreeB1,
    ThreeC1,
    ThreeD1,
    ThreeA2,
    ThreeB2,
    ThreeC2,
    ThreeD2,
    ThreeA3,
    ThreeB3,
    ThreeC3,
    ThreeD3,
    SolveQuadratic,
    SolveCubic,
    ShowQuarticExample,
    SolveTwoEquations,
    SolveThreeEquations,
    CubeRoot,
    AskDeterminantOrder,
    ComputeDeterminant,
    DeterminantFrame,
    DeterminantEntries,
    QuarticPicture,
    Count
};

class HlsWindow final : public ToolWindow {
    Q_OBJECT
public:
    HlsWindow(EquationsState& state, DeterminantSettings& determinant, Dialogs& dialogs);

    // The solution log as written, line breaks CR LF.
    const QString& logText() const { return log_; }

protected:
    // Keys on the quartic example picture.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Control = HlsControl;

    // Layout (HlsLayout.cpp, HlsEquationLabels.cpp)
    void buildLogFrame();
    void buildCoefficientFrames();
    void buildEquationLabels();
    void buildDeterminantControls();
    void buildPicture();
    void buildKeyboardOrder();
    template <class Widget>
    Widget* control(Control role) const
    {
        return static_cast<Widget*>(controls_[static_cast<std::size_t>(role)]);
    }
    template <class Widget>
    Widget* remember(Control role, Widget* widget)
    {
        controls_[static_cast<std::size_t>(role)] = widget;
        return widget;
    }

    // Handlers of the log, the picture and the cube-root caption (HlsHandlers.cpp)
    void startAfresh();
    void clearLog();
    void setLogFontSize(int value);
    void showQuarticExample();
    void closeQuarticPicture();
    void takeCubeRoot();

    // Solvers (HlsSolverHandlers.cpp)
    using Handler = void (HlsWindow::*)();
    static Handler solveHandler(Control button);
    void solveQuadratic();
    void solveCubic();
    void solveTwoEquations();
    void solveThreeEquations();
    struct BoxValues {
        std::vector<double> values;
        std::optional<std::vector<exact::Rational>> exact;  // when every box said its value exactly
    };
    std::optional<BoxValues> coefficients(std::initializer_list<Control> boxes);
    void writeSolution(const Solution& solution);
    // Whether the student asked for the 精确值 lines (a setting kept between runs).
    ExactLine exactLineAsked() const;
    void rememberExactLineChoice(bool on);

    // Determinants (HlsDeterminantHandlers.cpp)
    void askDeterminantOrder();
    void computeDeterminant();

    void appendToLog(const QString& text);

    EquationsState& state_;
    DeterminantSettings& determinant_;
    Dialogs& dialogs_;
    QString log_;
    std::array<QWidget*, static_cast<std::size_t>(Control::Count)> controls_{};
    // The controls the handlers use, also found by role in controls_.
    QPlainTextEdit* logBox_ = nullptr;
    QPlainTextEdit* entriesBox_ = nullptr;
    QPushButton* quarticExampleButton_ = nullptr;
    QPushButton* computeDeterminantButton_ = nullptr;
    QCheckBox* exactValues_ = nullptr;
    QLabel* cubeRootLabel_ = nullptr;
    QLabel* quarticPicture_ = nullptr;
};

}  // namespace molan::equations
