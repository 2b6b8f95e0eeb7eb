#pragma once
// HLS — the equation solver window (方程与方程组); the program's documentation
// calls it by that name. Coefficient frames down the right, the solution
// log Text4 on the left, the determinant box along the bottom. The log text is
// kept here exactly as built (CR LF line breaks); problemNo lives in
// EquationsState and the determinant order in DeterminantSettings, both of
// which outlive the controls.

#include "equations/core/EquationsState.h"
#include "equations/core/ExactAnswer.h"
#include "equations/core/SolutionText.h"
#include "ui/ToolWindow.h"

#include <initializer_list>
#include <optional>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

namespace molan {
class Dialogs;
}

namespace molan::equations {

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
    // Layout (HlsLayout.cpp, HlsEquationLabels.cpp)
    void buildLogFrame();
    void buildCoefficientFrames();
    void buildEquationLabels();
    void buildDeterminantControls();
    void buildPicture();
    void buildKeyboardOrder();
    QGroupBox* coefficientFrame(int index) const;

    // Handlers of the log, the picture and Label6 (HlsHandlers.cpp)
    void Form_Load();
    void Command4_Click();
    void HScroll1_Change(int value);
    void Command5_Click();
    void Picture1_Click();
    void closeQuarticPicture();
    void Label6_Click();

    // Solvers (HlsSolverHandlers.cpp)
    void Command1_Click();
    void Command3_Click();
    void Command2_Click();
    void Command6_Click();
    struct BoxValues {
        std::vector<double> values;
        std::optional<std::vector<exact::Rational>> exact;  // when every box said its value exactly
    };
    std::optional<BoxValues> coefficients(std::initializer_list<const char16_t*> boxNames);
    void writeSolution(const Solution& solution);
    // Whether the student asked for the 精确值 lines (a setting kept between runs).
    ExactLine exactLineAsked() const;
    void rememberExactLineChoice(bool on);

    // Determinants (HlsDeterminantHandlers.cpp)
    void Command7_Click();
    void Command8_Click();

    void appendToLog(const QString& text);

    EquationsState& state_;
    DeterminantSettings& determinant_;
    Dialogs& dialogs_;
    QString log_;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame1[6] = {};
    QPlainTextEdit* Text4 = nullptr;
    QPlainTextEdit* Text32 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command8 = nullptr;
    QCheckBox* exactValues_ = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Picture1 = nullptr;
};

}  // namespace molan::equations
