#pragma once
// Table rows print as their names, so test listings read "…/tenToBinary"
// rather than the bytes of the row.

#include <ostream>

namespace molan::test {

template <typename Row>
    requires requires(const Row& row) { *static_cast<std::ostream*>(nullptr) << row.name; }
void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

}  // namespace molan::test
