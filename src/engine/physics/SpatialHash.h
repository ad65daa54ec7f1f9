#pragma once
// A uniform grid over the plane, hashed into a power-of-two number of buckets and rebuilt from
// scratch each physics step: boxes go in, box queries come out. Big boxes (more than kMaxCells
// cells) sit in a list every query sees, so a long wall costs one entry. Candidates only: the
// caller tests the exact overlap.
//
// A bucket holds copies of its boxes (one array per side) and their layers, so a query reads each
// bucket front to back, tests four boxes at a time and touches nothing else for the misses.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::physics_detail {

struct Box {
    float minX, minY, maxX, maxY;
    bool Overlaps(const Box& o) const {
        return minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY;
    }
};

/// Layer bits of an entry or a query: a pair is a candidate only when each side's mask has the
/// other's category.
struct LayerFilter {
    uint16_t category = 0xFFFF, mask = 0xFFFF;
    bool Accepts(const LayerFilter& o) const { return (mask & o.category) && (o.mask & category); }
};

class SpatialHash {
  public:
    /// World units per cell side.
    explicit SpatialHash(float cellSize = 2.0f) : m_inverseCell(1.0f / cellSize) {}

    /// Starts a new build; the previous contents are dropped (their memory is kept).
    void Clear();
    /// Adds a box with the caller's id (ids count up from 0 in insertion order). Call Finish before
    /// querying.
    void Insert(const Box& box, uint32_t id, LayerFilter layers = {});
    void Finish();

    /// Calls `fn(id)` once for every inserted box overlapping `box` whose layers `layers` accepts,
    /// in a fixed order: big boxes first, then cell by cell (rows, then columns), each box where
    /// it is first met.
    template <class Fn> void Query(const Box& box, LayerFilter layers, Fn&& fn);

  private:
    static constexpr int kMaxCells = 64;
    struct Entry {
        Box box;
        LayerFilter layers;
        uint32_t id;
    };
    int Cell(float v) const;
    uint32_t Bucket(int cx, int cy) const;
    bool FirstMeeting(uint32_t id);
    /// Reports the bucket entries [begin, end) that pass, in their order.
    template <class Fn>
    void ScanBucket(uint32_t begin, uint32_t end, const Box& box, LayerFilter layers, Fn& fn);
    void Report(uint32_t k, LayerFilter layers, auto& fn) {
        if (layers.Accepts(m_cellLayers[k]) && FirstMeeting(m_cellIds[k])) fn(m_cellIds[k]);
    }

    float m_inverseCell;
    std::vector<Entry> m_entries;                         // by id
    std::vector<uint32_t> m_stamps;                       // by id: the last query that reported it
    std::vector<uint32_t> m_big;                          // entries every query sees
    std::vector<std::pair<uint32_t, uint32_t>> m_pending; // (bucket, entry) until Finish
    std::vector<uint32_t> m_start;                        // bucket b's entries: [m_start[b], m_start[b+1])
    std::vector<uint32_t> m_pendingIds, m_fill;
    // Copies of the entries, bucket by bucket.
    std::vector<float> m_minX, m_minY, m_maxX, m_maxY;
    std::vector<LayerFilter> m_cellLayers;
    std::vector<uint32_t> m_cellIds;
    uint32_t m_mask = 0;
    uint32_t m_stamp = 0;
};

inline int SpatialHash::Cell(float v) const {
    return static_cast<int>(std::floor(v * m_inverseCell));
}

inline uint32_t SpatialHash::Bucket(int cx, int cy) const {
    const uint32_t h = (static_cast<uint32_t>(cx) * 73856093u) ^ (static_cast<uint32_t>(cy) * 19349663u);
    return h & m_mask;
}

inline bool SpatialHash::FirstMeeting(uint32_t id) {
    if (m_stamps[id] == m_stamp) return false;
    m_stamps[id] = m_stamp;
    return true;
}

template <class Fn> void SpatialHash::Query(const Box& box, LayerFilter layers, Fn&& fn) {
    if (++m_stamp == 0) {
        std::fill(m_stamps.begin(), m_stamps.end(), 0u);
        m_stamp = 1;
    }
    // One branch per entry: most entries are near misses, and a branch per test would mispredict.
    auto visit = [&](const Entry& e) {
        const bool meets = (e.box.minX <= box.maxX) & (box.minX <= e.box.maxX) & (e.box.minY <= box.maxY) &
                           (box.minY <= e.box.maxY) & ((layers.mask & e.layers.category) != 0) &
                           ((e.layers.mask & layers.category) != 0);
        if (meets && FirstMeeting(e.id)) fn(e.id);
    };
    for (uint32_t index : m_big)
        visit(m_entries[index]);
    if (m_start.empty()) return;
    const int x0 = Cell(box.minX), x1 = Cell(box.maxX), y0 = Cell(box.minY), y1 = Cell(box.maxY);
    for (int cy = y0; cy <= y1; ++cy)
        for (int cx = x0; cx <= x1; ++cx) {
            const uint32_t b = Bucket(cx, cy);
            ScanBucket(m_start[b], m_start[b + 1], box, layers, fn);
        }
}

template <class Fn>
void SpatialHash::ScanBucket(uint32_t begin, uint32_t end, const Box& box, LayerFilter layers, Fn& fn) {
    uint32_t k = begin;
#if defined(__SSE2__)
    const __m128 qMinX = _mm_set1_ps(box.minX), qMinY = _mm_set1_ps(box.minY);
    const __m128 qMaxX = _mm_set1_ps(box.maxX), qMaxY = _mm_set1_ps(box.maxY);
    for (; k + 4 <= end; k += 4) {
        __m128 meets = _mm_and_ps(_mm_cmple_ps(_mm_loadu_ps(&m_minX[k]), qMaxX),
                                  _mm_cmple_ps(qMinX, _mm_loadu_ps(&m_maxX[k])));
        meets = _mm_and_ps(meets, _mm_and_ps(_mm_cmple_ps(_mm_loadu_ps(&m_minY[k]), qMaxY),
                                             _mm_cmple_ps(qMinY, _mm_loadu_ps(&m_maxY[k]))));
        for (int bits = _mm_movemask_ps(meets); bits != 0; bits &= bits - 1)
            Report(k + static_cast<uint32_t>(__builtin_ctz(static_cast<unsigned>(bits))), layers, fn);
    }
#endif
    for (; k < end; ++k)
        if ((m_minX[k] <= box.maxX) & (box.minX <= m_maxX[k]) & (m_minY[k] <= box.maxY) &
            (box.minY <= m_maxY[k]))
            Report(k, layers, fn);
}

} // namespace engine::physics_detail
