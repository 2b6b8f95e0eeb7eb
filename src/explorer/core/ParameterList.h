#pragma once
// The parameters of the explorer's rows and their settings, as the panel
// 参数 shows them: each letter any row uses, with its value (1 at first),
// its range −5 … 5 and its step 0.1. A letter no row uses leaves the list
// but keeps its settings for when it comes back.
//
// Typed boxes follow these rules; a refused text leaves the setting as it was:
//   a 的值 outside 最小 … 最大     the range widens to hold it
//   a 最小 ≥ a 最大                "a 最小 必须小于 a 最大"
//   a 步长 ≤ 0                     "a 步长 必须大于 0"
//   a 步长 > 最大 − 最小            "a 步长 不能大于 a 最大 − a 最小"
//   not a number                   "“a 步长”不是数"
// Every box takes what a textbook writes: "π/3", "-2π", "√2".

#include "formula/Parameters.h"

#include <QString>

#include <map>
#include <vector>

namespace molan::explorer {

enum class ParameterBox { Value, Min, Max, Step };

struct ParameterSetting {
    double value = 1.0;
    double min = -5.0;
    double max = 5.0;
    double step = 0.1;
    // The boxes' texts, as last taken (a typed "π/3" stays so).
    QString valueText = QStringLiteral("1");
    QString minText = QStringLiteral("-5");
    QString maxText = QStringLiteral("5");
    QString stepText = QStringLiteral("0.1");
    int direction = 1;  // where 播放 goes next: up (1) or down (−1)
};

// The slider's last position is never beyond this, however small the step.
inline constexpr int kMaxSliderPositions = 1'000'000;

class ParameterList {
public:
    // The letters the rows use now, in the panel's order.
    void setUsed(const std::vector<char16_t>& letters);
    const std::vector<char16_t>& listed() const { return listed_; }
    // The setting of any letter, listed or not (the defaults for one never seen).
    const ParameterSetting& setting(char16_t letter) const;
    QString text(char16_t letter, ParameterBox box) const;

    // A typed box: empty when taken, otherwise the message naming the box.
    QString type(char16_t letter, ParameterBox box, const QString& text);

    // The slider: positions 0 … lastPosition, min at 0, max at the last.
    int lastPosition(char16_t letter) const;
    int position(char16_t letter) const;
    void moveTo(char16_t letter, int position);

    // One tick of 播放: a step on, turning back at min and max.
    void playStep(char16_t letter);

    formula::ParameterValues values() const;

    // Every setting in one line, to be remembered between runs, and read back.
    QString saved() const;
    void restore(const QString& saved);

    static QString boxName(char16_t letter, ParameterBox box);

private:
    void setValue(ParameterSetting& s, double value);

    std::vector<char16_t> listed_;
    std::map<char16_t, ParameterSetting> settings_;
};

}  // namespace molan::explorer
