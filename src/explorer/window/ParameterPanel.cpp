/*
 * Keeps one line of widgets for each parameter letter the rows use, a slider, four boxes and a
 * play button, all backed by the ParameterList `list_`, which holds the values and turns them into
 * a settings string. Every change from a slider, a box or a play timer goes to `list_` first.
 * `show()` then copies the new state back into that line's widgets, and `changed()` restarts the
 * save timer and emits `valuesChanged`. `setUsed` adds, removes and orders the lines to match the
 * letters it is given.
 */
#include "ParameterPanel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

namespace molan::explorer {
namespace {

// The one settings entry for all parameters: read in the constructor, written by `save()`.
const QString kSettingsKey = QStringLiteral("explorer/parameters");
constexpr int kPlayInterval = 80;  // ms between steps of 播放
constexpr int kSaveDelay = 500;    // ms of quiet before the settings are written
constexpr int kMostHeight = 190;   // pixels: about three parameters, then a scroll bar

QString playText(char16_t letter, bool playing)
{
    return (playing ? QStringLiteral("停止 ") : QStringLiteral("播放 ")) + formula::parameterName(letter);
}

}  // namespace

// The lines layout starts with nothing but a stretch, so the lines `setUsed` inserts at indexes 0
// … n−1 sit above it and keep to the top of the scroll area.
ParameterPanel::ParameterPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("parameters"));
    setAccessibleName(QStringLiteral("参数"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    // Eight parameters would push the key points out of the window: they scroll instead.
    scroll_ = new QScrollArea(this);
    QScrollArea* scroll = scroll_;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    linesParent_ = new QWidget(scroll);
    linesLayout_ = new QVBoxLayout(linesParent_);
    linesLayout_->setContentsMargins(0, 0, 0, 0);
    linesLayout_->setSpacing(2);
    linesLayout_->addStretch(1);
    scroll->setWidget(linesParent_);
    column->addWidget(scroll);
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("parameterMessage"));
    message_->setWordWrap(true);
    message_->hide();
    column->addWidget(message_);
    saveTimer_ = new QTimer(this);
    saveTimer_->setSingleShot(true);
    saveTimer_->setInterval(kSaveDelay);
    connect(saveTimer_, &QTimer::timeout, this, &ParameterPanel::save);
    // Restored before any line exists; each line shows the restored setting when `setUsed` first
    // builds it.
    list_.restore(QSettings().value(kSettingsKey).toString());
    hide();  // until a row has a parameter
}

// Writes once more on the way out, so a change still waiting on the 500 ms save timer is kept.
ParameterPanel::~ParameterPanel() { save(); }

void ParameterPanel::save() { QSettings().setValue(kSettingsKey, list_.saved()); }

void ParameterPanel::setUsed(const std::vector<char16_t>& letters)
{
    // Vector equality is order-sensitive, so letters that are only reordered still go through and
    // get their lines rearranged.
    if (letters == list_.listed()) {
        return;
    }
    list_.setUsed(letters);
    // A letter no longer used loses its line: its timer stops so playing ends, the frame is hidden
    // at once and deleted by the event loop, and the entry leaves `lines_`.
    for (auto it = lines_.begin(); it != lines_.end();) {
        if (std::find(letters.begin(), letters.end(), it->first) == letters.end()) {
            it->second.timer->stop();
            it->second.frame->hide();
            it->second.frame->deleteLater();
            it = lines_.erase(it);
        } else {
            ++it;
        }
    }
    // Only letters without a line get a new one, filled from `list_` straight away.
    for (char16_t letter : letters) {
        if (lines_.find(letter) == lines_.end()) {
            lines_.emplace(letter, makeLine(letter));
            show(letter);
        }
    }
    // In the panel's order, whatever order they came in.
    for (std::size_t i = 0; i < letters.size(); ++i) {
        // Places each frame at index i, ahead of the stretch.
        linesLayout_->insertWidget(static_cast<int>(i), lines_[letters[i]].frame);
    }
    message_->hide();
    // The scroll area is as tall as the lines need, up to kMostHeight; past that a vertical scroll
    // bar appears.
    scroll_->setFixedHeight(std::min(kMostHeight, linesParent_->sizeHint().height()));
    setVisible(!letters.empty());
}

// Grid row 0 holds the letter, the slider across columns 1–6 and the play button in column 7; row
// 1 holds the four caption and box pairs in columns 0–7.
ParameterPanel::Line ParameterPanel::makeLine(char16_t letter)
{
    const QString name = formula::parameterName(letter);
    Line line;
    line.frame = new QWidget(linesParent_);
    auto* grid = new QGridLayout(line.frame);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(1);
    auto* label = new QLabel(name, line.frame);
    line.slider = new QSlider(Qt::Horizontal, line.frame);
    line.slider->setAccessibleName(name);
    line.slider->setObjectName(QStringLiteral("slider_") + name);
    label->setBuddy(line.slider);
    line.play = new QPushButton(playText(letter, false), line.frame);
    line.play->setAccessibleName(line.play->text());
    line.play->setObjectName(QStringLiteral("play_") + name);
    grid->addWidget(label, 0, 0);
    grid->addWidget(line.slider, 0, 1, 1, 6);
    grid->addWidget(line.play, 0, 7);
    // A table of pointers to members, so a single loop builds all four boxes and stores each in
    // its own field of `line`.
    const struct {
        QLineEdit* Line::*edit;
        ParameterBox box;
        const char* caption;
    } boxes[] = {{&Line::value, ParameterBox::Value, "值"},
                 {&Line::min, ParameterBox::Min, "最小"},
                 {&Line::max, ParameterBox::Max, "最大"},
                 {&Line::step, ParameterBox::Step, "步长"}};
    int column = 0;
    for (const auto& b : boxes) {
        QLineEdit* edit = new QLineEdit(line.frame);
        line.*b.edit = edit;
        const QString boxName = ParameterList::boxName(letter, b.box);
        edit->setAccessibleName(boxName);
        edit->setObjectName(boxName);
        edit->setMinimumWidth(30);
        auto* caption = new QLabel(QString::fromUtf8(b.caption), line.frame);
        caption->setBuddy(edit);
        grid->addWidget(caption, 1, column);
        grid->addWidget(edit, 1, column + 1);
        column += 2;
        const ParameterBox box = b.box;
        // `editingFinished` comes on Return and on losing focus; `typed` ignores text that did not
        // change.
        connect(edit, &QLineEdit::editingFinished, this, [this, letter, box, edit] { typed(letter, box, edit); });
    }
    // Parented to the frame, so the timer goes when the frame is deleted; each tick moves the
    // parameter by one `playStep`.
    line.timer = new QTimer(line.frame);
    line.timer->setInterval(kPlayInterval);
    connect(line.timer, &QTimer::timeout, this, [this, letter] {
        list_.playStep(letter);
        show(letter);
        changed();
    });
    // The button toggles by whether the timer runs, so one click starts playing and the next stops
    // it.
    connect(line.play, &QPushButton::clicked, this,
            [this, letter] { setPlaying(letter, !lines_[letter].timer->isActive()); });
    connect(line.slider, &QSlider::valueChanged, this, [this, letter](int position) {
        list_.moveTo(letter, position);
        show(letter);
        changed();
    });
    return line;
}

// The slider and the boxes as the setting is now.
void ParameterPanel::show(char16_t letter)
{
    const Line& line = lines_[letter];
    {
        // With the slider's signals blocked, setting its range and value here does not run the
        // `valueChanged` handler, which would call `moveTo` again.
        const QSignalBlocker quiet(line.slider);
        line.slider->setRange(0, list_.lastPosition(letter));
        // A page step is a tenth of the range but never below 1: a last position of 50 gives 5,
        // and 5 gives 1.
        line.slider->setPageStep(std::max(1, list_.lastPosition(letter) / 10));
        line.slider->setValue(list_.position(letter));
    }
    const std::pair<QLineEdit*, ParameterBox> boxes[] = {{line.value, ParameterBox::Value},
                                                        {line.min, ParameterBox::Min},
                                                        {line.max, ParameterBox::Max},
                                                        {line.step, ParameterBox::Step}};
    for (const auto& [edit, box] : boxes) {
        // A focused box, except Value, keeps what is being typed in it; Value is always rewritten
        // so it follows the slider and 播放.
        if (!edit->hasFocus() || box == ParameterBox::Value) {
            edit->setText(list_.text(letter, box));
        }
    }
}

void ParameterPanel::typed(char16_t letter, ParameterBox box, QLineEdit* edit)
{
    if (edit->text().trimmed() == list_.text(letter, box)) {
        return;  // focus left a box that was not changed
    }
    // An empty message means the text was accepted. Otherwise the message is shown and read out,
    // and the boxes keep the refused text.
    const QString message = list_.type(letter, box, edit->text());
    message_->setText(message);
    message_->setAccessibleName(message);
    message_->setVisible(!message.isEmpty());
    if (message.isEmpty()) {
        show(letter);
        changed();
    }
}

void ParameterPanel::setPlaying(char16_t letter, bool playing)
{
    Line& line = lines_[letter];
    if (playing) {
        line.timer->start();
    } else {
        line.timer->stop();
    }
    line.play->setText(playText(letter, playing));
    line.play->setAccessibleName(line.play->text());
}

void ParameterPanel::changed()
{
    // Restarting the single-shot timer puts the write 500 ms after the last change; while 播放 steps
    // every 80 ms, the save waits until playing stops.
    saveTimer_->start();
    emit valuesChanged();
}

}  // namespace molan::explorer
