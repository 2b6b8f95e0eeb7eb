#pragma once
// One grapher window for the fuzz targets, with its texts checked.

#include "FuzzSupport.h"
#include "NullNavigation.h"
#include "RecordingDialogs.h"

#include "grapher/window/HstWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace molan::fuzz {

struct GrapherHarness {
    RecordingDialogs dialogs;
    grapher::GrapherState state;
    NullNavigation navigation;
    std::unique_ptr<grapher::HstWindow> window;

    GrapherHarness() { window = std::make_unique<grapher::HstWindow>(state, navigation, dialogs); }

    void setText(const char* box, const QString& text) const
    {
        if (auto* edit = window->findChild<QLineEdit*>(QLatin1String(box))) {
            edit->setText(text);
        }
    }

    void press(const char* button) const
    {
        if (auto* key = window->findChild<QPushButton*>(QLatin1String(button))) {
            key->click();
        }
    }

    // Every label of the window: tick labels, formula, calculator results.
    void checkLabels() const
    {
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            checkShown(label->text(), "grapher label");
        }
    }
};

}  // namespace molan::fuzz
