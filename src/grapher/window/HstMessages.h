#pragma once
// Message boxes of HST (函数图, the grapher window): texts and titles for the
// input errors 作图's checks find, the plots it refuses, and the equal-scale notice.

#include "grapher/core/PlotChecks.h"
#include "grapher/core/Plotter.h"

#include <QString>

namespace molan::grapher {

struct HstMessage {
    QString text;
    QString title;
    bool operator==(const HstMessage&) const = default;
};

HstMessage inputErrorMessage(PlotInputError error);
// None refuses nothing and has no message; its text is empty.
HstMessage plotErrorMessage(PlotError error);

inline const QString kEqualScaleNotice = QStringLiteral("现在是X轴与Y轴分度值相等的坐标系！请选择函数类型");
// The title of the grapher's hints: the equal-scale notice, a box holding no number.
inline const QString kHintTitle = QStringLiteral("墨岚提示");
inline const QString kEqualScaleTitle = kHintTitle;

}  // namespace molan::grapher
