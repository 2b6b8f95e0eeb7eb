#pragma once

#include <array>

namespace molan::equations {

inline constexpr int kMinOrder = 2;
inline constexpr int kMaxOrder = 9;

// An n × n matrix of doubles, n from kMinOrder to kMaxOrder, stored row by row.
struct SquareMatrix {
    int order = 0;
    std::array<double, kMaxOrder * kMaxOrder> cells{};

    // Rows and columns counted from 0.
    double at(int row, int column) const { return cells[static_cast<std::size_t>(row * order + column)]; }
    double& at(int row, int column) { return cells[static_cast<std::size_t>(row * order + column)]; }
};

}  // namespace molan::equations
