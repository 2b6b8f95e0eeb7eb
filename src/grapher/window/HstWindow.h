#pragma once
// HST (函数图, "function picture"): the function grapher window.
// It holds the canvas Picture1 with its frame, tick labels, pointer readout
// and context menu (save or copy the picture), the family list Combo1 and the
// input boxes with 作图 (hua, "draw"), 清除图像 (qingchu, "clear") and 返回
// (sisuanqi, back to the calculator), the box hanshu for a typed y = f(x) with
// its reading duzuo, 列表 (its value table) and 探索 (the function explorer),
// the coordinate-system buttons and the ellipse and ellipsoid calculator
// panels Frame2 and Frame1. The layout (HstLayout.cpp), the handlers
// (HstHandlers.cpp), the panels (HstPanels.cpp), the typed function
// (HstFormula.cpp) and the image export (HstImageExport.cpp) live apart.

#include "CanvasGraphSurface.h"
#include "grapher/core/GrapherState.h"
#include "grapher/core/PlotChecks.h"
#include "ui/Controls.h"
#include "ui/ToolWindow.h"

#include <QStringList>

#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace molan {
class Dialogs;
class Navigation;
namespace ui {
class Canvas;
}
}  // namespace molan

namespace molan::grapher {

class EllipsoidPicture;
class PointerReadout;
class ValueTablePanel;
struct HstMessage;

// The window, its controls and the canvas share one background.
inline const QColor kGrapherBackground(255, 192, 255);

class HstWindow final : public ToolWindow {
    Q_OBJECT
public:
    HstWindow(GrapherState& state, Navigation& navigation, Dialogs& dialogs);
    ~HstWindow() override;

    // The grapher
    void Combo1_Click();
    void hua_Click();
    void qingchu_Click();
    void sisuanqi_Click();
    // Coordinate systems and field resets
    void Command3_Click();
    void Command4_Click();
    void Picture3_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    // Ellipse panel
    void Command15_Click();
    void Command2_Click();
    void Command14_Click();
    void Command13_Click();
    void Label13_Click();
    // Ellipsoid panel
    void Command1_Click();
    void Command12_Click();
    void Command11_Click();
    void Command10_Click();
    void Label12_Click();
    // The canvas's context menu
    void saveImage_Click();
    void copyImage_Click();

private:
    void buildCanvasMenu();
    QPushButton* addGrapherButton(QWidget* parent, const QString& name, const QString& caption, ui::TwipsBox box,
                                  void (HstWindow::*handler)());
    QLineEdit* addGrapherTextBox(QWidget* parent, const QString& name, ui::TwipsBox box,
                                 const QString& accessibleName);
    void buildGrapherControls();
    void buildTickLabels();
    void buildCoordinateButtons();
    struct AxisRow;
    QLineEdit* addAxisRow(QGroupBox* panel, const AxisRow& row);
    struct ResultRow;
    QLabel* addResultRow(QGroupBox* panel, const ResultRow& row);
    QGroupBox* addPanel(const QString& name, const QString& caption, ui::TwipsBox box);
    void finishPanel(QGroupBox* panel, const QString& hideName, ui::TwipsBox hideBox, const QFont& hideFont,
                     void (HstWindow::*hideHandler)());
    void buildEllipsePanel();
    std::optional<std::vector<double>> semiAxes(std::initializer_list<QLineEdit*> boxes);
    void buildEllipsoidPanel();
    void Form_Load();

    BoxTexts boxTexts() const;
    void setupEqualScale();
    void plot(CurveFamily family);
    void showHstMessage(const HstMessage& message);
    void applyFamily(CurveFamily family);
    QWidget* firstEnabledBox() const;
    void moveFocusPastTheList();
    // The typed function y = f(x) (HstFormula.cpp)
    void buildFormulaBox();
    void buildFormulaReading();
    void buildPointerReadout();
    void showFormulaBox(bool shown);
    void plotTypedFunction();
    void showReading();
    void liebiao_Click();
    void tansuo_Click();
    void followValueTable();
    void markTablePoints();
    void forgetPlottedFunctions();
    void describeCanvas();

    GrapherState& state_;
    Navigation& navigation_;
    Dialogs& dialogs_;

    ui::Canvas* Picture1 = nullptr;  // the drawing canvas
    TickLabelControls tickLabels_;
    std::unique_ptr<CanvasGraphSurface> surface_;

    QComboBox* Combo1 = nullptr;  // the family list
    QLabel* Label2 = nullptr;     // the chosen family's formula
    QLabel* minx = nullptr;
    QLabel* maxx = nullptr;
    QLabel* Alab = nullptr;
    QLabel* Blab = nullptr;
    QLabel* Clab = nullptr;
    QLineEdit* x_min = nullptr;
    QLineEdit* x_max = nullptr;
    QLineEdit* a_num = nullptr;
    QLineEdit* b_num = nullptr;
    QLineEdit* c_num = nullptr;
    std::array<QPushButton*, 5> refreshButtons_{};  // Command5..Command9
    QLineEdit* hanshu = nullptr;                    // the typed f(x)
    QLabel* duzuo = nullptr;                        // 读作: how the typed f(x) was read
    QPushButton* liebiao = nullptr;                 // 列表: opens the value table
    QPushButton* tansuo = nullptr;                  // 探索: opens the function explorer
    ValueTablePanel* valueTable_ = nullptr;
    PointerReadout* readout_ = nullptr;             // coordinates beside the pointer
    QStringList plottedFunctions_;                  // typed functions on the canvas, as "y=…"

    EllipsoidPicture* Picture3 = nullptr;  // the picture 空间直角坐标系 shows

    QGroupBox* Frame2 = nullptr;
    QLineEdit* Text7 = nullptr;
    QLineEdit* Text6 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label9 = nullptr;

    QGroupBox* Frame1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLabel* Label11 = nullptr;
};

}  // namespace molan::grapher
