#include "JsqWindow.h"

#include "DisplayLabel.h"

#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QPushButton>

#include <array>

namespace molan::calculator {
namespace {

const QColor kDarkTeal(0, 64, 64);
const QColor kLightOrange(255, 192, 128);
const QColor kDisplayGreen(0, 255, 0);
const QColor kLight3DFace(227, 227, 227);
const QColor kFocusOnDark(255, 255, 0);

constexpr int kKeyHeight = 495;
constexpr std::array kColumnLeft{240, 1320, 2400, 3480, 4560, 5640};
constexpr std::array kRowTop{5880, 6480, 7320, 7920, 8760, 9360, 10200, 10800};

ui::TwipsBox keyBox(const KeypadKey& key)
{
    return {kColumnLeft[static_cast<std::size_t>(key.column - 1)], kRowTop[static_cast<std::size_t>(key.row - 1)],
            key.width, kKeyHeight};
}

QFont keyFont(KeyFont font)
{
    switch (font) {
    case KeyFont::SimSunBold12:
        return ui::makeFont(ui::FontFace::SimSun, 12, true);
    case KeyFont::SimSunBold9:
        return ui::makeFont(ui::FontFace::SimSun, 9, true);
    case KeyFont::SimSun12:
        return ui::makeFont(ui::FontFace::SimSun, 12, false);
    case KeyFont::YaHeiBold12:
        return ui::makeFont(ui::FontFace::MicrosoftYaHei, 12, true);
    case KeyFont::YaHeiBold15:
        return ui::makeFont(ui::FontFace::MicrosoftYaHei, 15, true);
    }
    return {};
}

// Each face is one value of this property on its keys, picked out by the
// window's style sheet.
const char* const kFaceProperty = "keyFace";

QString faceSelector(KeyFace face)
{
    return QStringLiteral("QPushButton[%1=\"%2\"]").arg(QLatin1String(kFaceProperty)).arg(static_cast<int>(face));
}

// The keyboard focus shows as a thick frame in a colour that stands out on
// the key's face: black on the light faces, yellow on the dark teal one.
QString focusFrame(const QString& selector, const QColor& frame)
{
    return QStringLiteral("%1:focus { border: 3px solid %2; }").arg(selector, frame.name());
}

QString faceRules(KeyFace face)
{
    const QString key = faceSelector(face);
    switch (face) {
    case KeyFace::LightOrange:
        return ui::buttonFaceRules(key, kLightOrange) + focusFrame(key, Qt::black);
    case KeyFace::DarkTeal:
        // Black on dark teal is unreadable.
        return ui::buttonFaceRules(key, kDarkTeal) + key + QStringLiteral(" { color: white; }") +
               focusFrame(key, kFocusOnDark);
    case KeyFace::Light3D:
        return ui::buttonFaceRules(key, kLight3DFace) + focusFrame(key, Qt::black);
    case KeyFace::Standard:
        // A frame replaces the platform's look; the face keeps its colour.
        return key + QStringLiteral(":focus { background-color: palette(button); }") + focusFrame(key, Qt::black);
    }
    return {};
}

// The faces as one style sheet on the window: Qt parses it once and the keys
// share one style, where a sheet on each key costs a parse and a style object
// apiece at start-up.
QString keypadStyleSheet()
{
    QString sheet;
    for (const KeyFace face : {KeyFace::LightOrange, KeyFace::DarkTeal, KeyFace::Standard, KeyFace::Light3D}) {
        sheet += faceRules(face);
    }
    return sheet;
}

}  // namespace

JsqWindow::JsqWindow(CalculatorState& state, DmsCycle& dms, Navigation& navigation, Dialogs& dialogs)
    : ToolWindow(QStringLiteral("JSQ"), QStringLiteral("墨岚—数学工具—计算器 "), 6750, 11595, kDarkTeal),
      navigation_(navigation), dialogs_(dialogs), session_(state, dms)
{
    buildDisplay();
    buildExactValueLine();
    buildKeypad();
    installKeyboard();
    installClipboard();
}

void JsqWindow::buildDisplay()
{
    displayLabel_ = new DisplayLabel(this);
    displayLabel_->setObjectName(QStringLiteral("Label1"));
    displayLabel_->setGeometry(ui::twipsRect(0, 0, 6735, 5655));
    displayLabel_->setTextFormat(Qt::PlainText);
    displayLabel_->setWordWrap(true);
    displayLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    displayLabel_->setFont(ui::makeFont(ui::FontFace::MicrosoftYaHei, 12));
    ui::setFaceColor(displayLabel_, kDisplayGreen);
    ui::setTextColor(displayLabel_, Qt::black);
}

// In the strip between the display and the keypad, so that no control moves;
// light text on the window's dark teal.
void JsqWindow::buildExactValueLine()
{
    exactValue_ = ui::addLabel(this, QStringLiteral("exactValue"), QString(), {120, 5655, 6510, 225});
    exactValue_->setWordWrap(false);
    exactValue_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    exactValue_->setFont(ui::makeFont(ui::FontFace::MicrosoftYaHei, kExactValuePoints));
    ui::setTextColor(exactValue_, Qt::white);
}

void JsqWindow::buildKeypad()
{
    for (const KeypadKey& row : keyRows()) {
        QPushButton* key =
            ui::addButton(this, QString::fromUtf16(row.control), QString::fromUtf16(row.caption), keyBox(row));
        keys_[static_cast<std::size_t>(row.role)] = key;
        key->setFont(keyFont(row.font));
        key->setProperty(kFaceProperty, static_cast<int>(row.face));
        key->setToolTip(keyboardHint(keyboardForm(row.role)));
        connect(key, &QPushButton::clicked, this, [this, role = row.role] { pressKey(role); });
    }
    setStyleSheet(keypadStyleSheet());
}

}  // namespace molan::calculator
