#pragma once
// A window's controls in one table: one row per role, in the order of the
// roles, so that a role finds its row by index. A window checks the order
// with static_assert(ui::rowsInRoleOrder(kControls)).

#include <cstddef>

namespace molan::ui {

template <class Row, std::size_t N>
constexpr bool rowsInRoleOrder(const Row (&rows)[N])
{
    for (std::size_t k = 0; k < N; ++k) {
        if (static_cast<std::size_t>(rows[k].role) != k) {
            return false;
        }
    }
    return true;
}

template <class Row, std::size_t N, class Role>
constexpr const Row& rowOfRole(const Row (&rows)[N], Role role)
{
    return rows[static_cast<std::size_t>(role)];
}

}  // namespace molan::ui
