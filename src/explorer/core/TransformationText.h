#pragma once
// The 变换说明 line of a row: its transformation chain in a textbook's words,
// both orders where the order matters, numbers exact where they are.
//
//   2sin(2x+π/3)  变换说明：由 y = sin x 的图像，先向左平移 π/3 个单位，再把横坐标缩短到原来的 1/2 倍（纵坐标不变），…；
//                 或者先把横坐标缩短到原来的 1/2 倍（纵坐标不变），再向左平移 π/6 个单位，…
//   x^2-2x        变换说明：y = (x − 1)² − 1，顶点 (1, −1)；由 y = x² 的图像，先向右平移 1 个单位，再向下平移 1 个单位

#include "TransformationChain.h"

#include <QString>

namespace molan::explorer {

inline const QString kTransformationPrefix = QStringLiteral("变换说明：");

QString transformationText(const TransformationChain& chain);

// The line for a typed function; empty when it is no shifted or stretched basic curve.
QString transformationLine(const QString& typed, const ParameterValues& parameters = {});

}  // namespace molan::explorer
