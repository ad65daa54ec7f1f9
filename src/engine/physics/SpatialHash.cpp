/*
 * Builds the bucket arrays that Query reads. Clear starts a build, Insert records each box with
 * the cells it covers, and Finish sorts those cells into buckets and copies the box sides beside
 * them. Finish belongs once after the last Insert: it overwrites the pending cells with bucket
 * numbers, so a second run would hash those numbers again.
 */
#include "engine/physics/SpatialHash.h"

#include <cassert>

namespace engine::physics_detail {

void SpatialHash::Clear() {
    m_entries.clear();
    m_big.clear();
    m_pending.clear();
    m_start.clear();
    m_pendingIds.clear();
}

void SpatialHash::Insert(const Box& box, uint32_t id, LayerFilter layers) {
    const auto index = static_cast<uint32_t>(m_entries.size());
    assert(id == index && "ids count up from 0: they index the query stamps");
    m_entries.push_back({box, layers, id});
    const int x0 = Cell(box.minX), x1 = Cell(box.maxX), y0 = Cell(box.minY), y1 = Cell(box.maxY);
    // Counts cells, not size: a box over 9 by 8 cells makes 72, above 64, and goes to the big list
    // alone.
    if (int64_t(x1 - x0 + 1) * int64_t(y1 - y0 + 1) > kMaxCells) {
        m_big.push_back(index);
        return;
    }
    // The bucket count is known once every box is in: keep the cells, hash them in Finish.
    for (int cy = y0; cy <= y1; ++cy)
        for (int cx = x0; cx <= x1; ++cx) {
            m_pending.push_back({static_cast<uint32_t>(cx), static_cast<uint32_t>(cy)});
            m_pendingIds.push_back(index);
        }
}

// Counting sort of the pending cells into their buckets.
void SpatialHash::Finish() {
    // At least two buckets per pending cell: 100 cells ask for 200 and get 256. The power of two
    // lets m_mask stand in for a modulo.
    uint32_t buckets = 64;
    while (buckets < 2 * m_pending.size())
        buckets *= 2;
    m_mask = buckets - 1;
    m_start.assign(buckets + 1, 0);
    for (auto& cell : m_pending) {
        cell.first = Bucket(static_cast<int>(cell.first), static_cast<int>(cell.second));
        ++m_start[cell.first + 1];
    }
    // Counts were stored one slot up, so the running sum leaves each bucket's first index: counts
    // 2, 0, 3 give 0, 2, 2, 5.
    for (uint32_t b = 0; b < buckets; ++b)
        m_start[b + 1] += m_start[b];
    const size_t n = m_pendingIds.size();
    for (std::vector<float>* side : {&m_minX, &m_minY, &m_maxX, &m_maxY})
        side->resize(n);
    m_cellLayers.resize(n);
    m_cellIds.resize(n);
    m_fill.assign(m_start.begin(), m_start.end() - 1);
    for (size_t k = 0; k < n; ++k) {
        const uint32_t at = m_fill[m_pending[k].first]++;
        const Entry& e = m_entries[m_pendingIds[k]];
        m_minX[at] = e.box.minX;
        m_minY[at] = e.box.minY;
        m_maxX[at] = e.box.maxX;
        m_maxY[at] = e.box.maxY;
        m_cellLayers[at] = e.layers;
        m_cellIds[at] = e.id;
    }
    // Query raises m_stamp before comparing, so the first query runs as 1 and no entry looks
    // already reported.
    m_stamps.assign(m_entries.size(), 0u);
    m_stamp = 0;
}

} // namespace engine::physics_detail
