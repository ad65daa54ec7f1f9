#pragma once
// A min-heap of four children a node, for the scheduler's deadlines: half the depth of a binary heap,
// and a re-armed repeating call replaces the top in one pass down instead of a pop and a push.
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

/// `T` needs `operator<` meaning "due earlier". Not stable by itself: give equal items a tie-break.
template <class T> class DeadlineHeap {
  public:
    bool Empty() const { return m_items.empty(); }
    size_t Size() const { return m_items.size(); }
    /// The earliest item. Only when not empty.
    const T& Top() const { return m_items.front(); }

    void Push(const T& item) {
        m_items.push_back(item);
        SiftUp(m_items.size() - 1);
    }

    /// Removes the earliest item. Only when not empty.
    void Pop() {
        T last = std::move(m_items.back());
        m_items.pop_back();
        if (!m_items.empty()) {
            m_items.front() = std::move(last);
            SiftDown(0);
        }
    }

    /// Removes the earliest item and adds `item`, as Pop() then Push(). Only when not empty.
    void ReplaceTop(const T& item) {
        m_items.front() = item;
        SiftDown(0);
    }

    void Clear() { m_items.clear(); }

  private:
    static constexpr size_t kArity = 4;

    void SiftUp(size_t i) {
        T item = std::move(m_items[i]);
        while (i > 0) {
            size_t parent = (i - 1) / kArity;
            if (!(item < m_items[parent])) break;
            m_items[i] = std::move(m_items[parent]);
            i = parent;
        }
        m_items[i] = std::move(item);
    }

    void SiftDown(size_t i) {
        const size_t n = m_items.size();
        T item = std::move(m_items[i]);
        for (;;) {
            size_t first = i * kArity + 1;
            if (first >= n) break;
            size_t last = first + kArity < n ? first + kArity : n;
            size_t best = first;
            for (size_t c = first + 1; c < last; ++c)
                if (m_items[c] < m_items[best]) best = c;
            if (!(m_items[best] < item)) break;
            m_items[i] = std::move(m_items[best]);
            i = best;
        }
        m_items[i] = std::move(item);
    }

    std::vector<T> m_items;
};

} // namespace engine
