#pragma once
// A uniform grid over the plane, hashed into a power-of-two number of buckets and rebuilt from
// scratch each physics step: boxes go in, box queries come out. Big boxes (more than kMaxCells
// cells) sit in a list every query sees, so a long wall costs one entry. Candidates only: the
// caller tests the exact overlap.
#include <cstdint>
#include <utility>
#include <vector>

namespace engine::physics_detail {

struct Box {
    float minX, minY, maxX, maxY;
    bool Overlaps(const Box& o) const {
        return minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY;
    }
};

class SpatialHash {
  public:
    /// World units per cell side.
    explicit SpatialHash(float cellSize = 2.0f) : m_inverseCell(1.0f / cellSize) {}

    /// Starts a new build; the previous contents are dropped (their memory is kept).
    void Clear();
    /// Adds a box with the caller's id. Call Finish before querying.
    void Insert(const Box& box, uint32_t id);
    void Finish();

    /// Calls `fn(id)` once for every inserted box overlapping `box`.
    template <class Fn> void Query(const Box& box, Fn&& fn);

  private:
    static constexpr int kMaxCells = 64;
    struct Entry {
        Box box;
        uint32_t id;
        uint32_t stamp; // the last query that reported it
    };
    int Cell(float v) const;
    uint32_t Bucket(int cx, int cy) const;

    float m_inverseCell;
    std::vector<Entry> m_entries;
    std::vector<uint32_t> m_big;                          // entries every query sees
    std::vector<std::pair<uint32_t, uint32_t>> m_pending; // (bucket, entry) until Finish
    std::vector<uint32_t> m_start;                        // bucket b's entries: [m_start[b], m_start[b+1])
    std::vector<uint32_t> m_cells, m_scratch, m_fill;
    uint32_t m_mask = 0;
    uint32_t m_stamp = 0;
};

template <class Fn> void SpatialHash::Query(const Box& box, Fn&& fn) {
    if (++m_stamp == 0) {
        for (Entry& e : m_entries)
            e.stamp = 0;
        m_stamp = 1;
    }
    auto visit = [&](uint32_t index) {
        Entry& e = m_entries[index];
        if (e.stamp == m_stamp || !e.box.Overlaps(box)) return;
        e.stamp = m_stamp;
        fn(e.id);
    };
    for (uint32_t index : m_big)
        visit(index);
    if (m_start.empty()) return;
    const int x0 = Cell(box.minX), x1 = Cell(box.maxX), y0 = Cell(box.minY), y1 = Cell(box.maxY);
    for (int cy = y0; cy <= y1; ++cy)
        for (int cx = x0; cx <= x1; ++cx) {
            const uint32_t b = Bucket(cx, cy);
            for (uint32_t k = m_start[b]; k < m_start[b + 1]; ++k)
                visit(m_cells[k]);
        }
}

} // namespace engine::physics_detail
