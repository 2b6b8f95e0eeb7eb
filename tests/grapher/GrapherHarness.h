#pragma once
// A grapher window on the offscreen platform, with helpers to choose a
// family, fill the boxes, press buttons and look at canvas pixels (positions
// in canvas twips, 15 to a pixel).

#include "grapher/window/HstWindow.h"
#include "support/RecordingNavigation.h"
#include "support/ScriptedDialogs.h"
#include "support/WidgetDriver.h"
#include "ui/Canvas.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <cmath>

namespace molan::grapher::test {

inline const QRgb kBlack = QColor(0, 0, 0).rgb();
inline const QRgb kBlue = QColor(0, 0, 255).rgb();
inline const QRgb kQuadraticBlue = QColor(0, 0, 225).rgb();
inline const QRgb kYellow = QColor(255, 255, 0).rgb();
inline const QRgb kPaper = QColor(255, 192, 255).rgb();

class GrapherWindow : public ::testing::Test {
protected:
    GrapherWindow() : window(state, navigation, dialogs) {}

    void choose(int index)
    {
        auto* combo = molan::test::child<QComboBox>(&window, QStringLiteral("Combo1"));
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

    QLineEdit* box(const char* name) const { return molan::test::child<QLineEdit>(&window, QLatin1String(name)); }
    QString text(const char* name) const { return molan::test::child<QLabel>(&window, QLatin1String(name))->text(); }
    void fill(const char* name, const QString& value) { box(name)->setText(value); }

    // x_min, x_max, a, b, c in one go.
    void fillAll(const QString& xMin, const QString& xMax, const QString& a, const QString& b, const QString& c)
    {
        fill("x_min", xMin);
        fill("x_max", xMax);
        fill("a_num", a);
        fill("b_num", b);
        fill("c_num", c);
    }

    void press(const char* name) { molan::test::click(&window, QLatin1String(name)); }

    const QImage& image() const { return molan::test::child<ui::Canvas>(&window, QStringLiteral("Picture1"))->image(); }

    static int pixelOf(double twips) { return static_cast<int>(std::floor(twips / 15.0)); }

    // Whether the colour is at the canvas position or within a pixel of it.
    bool colourNear(double xTwips, double yTwips, QRgb colour) const
    {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint p(pixelOf(xTwips) + dx, pixelOf(yTwips) + dy);
                if (image().valid(p) && image().pixel(p) == colour) {
                    return true;
                }
            }
        }
        return false;
    }

    // Pixels of the colour in the columns first..last.
    int countInColumns(int first, int last, QRgb colour) const
    {
        int count = 0;
        for (int x = first; x <= last; ++x) {
            for (int y = 0; y < image().height(); ++y) {
                count += image().pixel(x, y) == colour ? 1 : 0;
            }
        }
        return count;
    }

    // Texts of x(1..7) or y(1..6) (or fx, fy).
    QStringList tickRow(const char* row, int count) const
    {
        QStringList texts;
        for (int i = 1; i <= count; ++i) {
            texts << molan::test::child<QLabel>(&window, QStringLiteral("%1_%2").arg(QLatin1String(row)).arg(i))->text();
        }
        return texts;
    }

    molan::test::ScriptedDialogs dialogs;
    GrapherState state;
    molan::test::RecordingNavigation navigation;
    HstWindow window;
};

}  // namespace molan::grapher::test
