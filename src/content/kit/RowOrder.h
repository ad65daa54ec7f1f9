#pragma once
// Puts rows gathered from several feature folders into the one order a table shows them in. Each
// folder defines its own rows; only the order of their keys is kept in one place.
#include <cassert>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

namespace content {

/// `rows` rearranged so that their keys (`key(row)`) follow `order`. A row whose key is not in
/// `order`, or a key without a row, is a slip in the tables: it asserts, and the stray rows then
/// follow in their folder order so nothing is lost.
template <class Row, class Key, class KeyOf>
std::vector<Row> InOrder(std::vector<Row> rows, std::span<const Key> order, KeyOf key) {
    std::vector<Row> out;
    out.reserve(rows.size());
    std::vector<bool> taken(rows.size(), false);
    for (const Key& k : order) {
        bool found = false;
        for (size_t i = 0; i < rows.size() && !found; ++i)
            if (!taken[i] && key(rows[i]) == k) {
                out.push_back(std::move(rows[i]));
                taken[i] = found = true;
            }
        assert(found && "a key in the order without a row");
    }
    for (size_t i = 0; i < rows.size(); ++i)
        if (!taken[i]) {
            assert(false && "a row whose key is not in the order");
            out.push_back(std::move(rows[i]));
        }
    return out;
}

/// The lists one after the other.
template <class Row> std::vector<Row> Joined(std::initializer_list<std::vector<Row>> lists) {
    std::vector<Row> out;
    for (const std::vector<Row>& list : lists)
        out.insert(out.end(), list.begin(), list.end());
    return out;
}

} // namespace content
