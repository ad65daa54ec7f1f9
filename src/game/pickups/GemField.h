#pragma once
// The gems lying on the ground. Late in a run thousands lie about and only the few near the hero,
// its magnet or the collector pet can be touched, so a gem left idle far from all of them rests:
// its body and shape leave the physics (it stays active, tagged, drawn and counted) until one of
// them comes within reach, and it is back in the physics for the step that could first touch it.
// Resting gems sit in a coarse grid, so waking looks only at the cells round what touches gems.
// Once many rest, a gem coming to rest in a cell that already holds a couple gives its experience to
// one of them and goes back to the pool (and so, once many are awake, does an idle gem just beyond
// the hero's reach, to another idle one of its cell): the floor stops growing over a long run, and
// the experience lying on it stays exactly the same. The first gem of a scene makes the field.
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Entity.h"
#include "game/pickups/ExpDrop.h"

namespace engine {
class CircleShape;
}

namespace game {

class GemField : public engine::Behaviour<GemField> {
  public:
    /// Side of a grid cell, world units.
    static constexpr float kCell = 4;
    /// A resting gem wakes this far beyond the reach of what touches gems (world units): more than
    /// the hero or a pet moves between the wake check and the physics step it precedes.
    static constexpr float kWakeMargin = 1.5f;
    /// An idle gem rests only this far beyond every reach (world units), so gems at the edge do not
    /// flicker between the two.
    static constexpr float kRestMargin = 4;
    /// Game seconds a gem must lie still (no flight, no wall, no push) before it may rest.
    static constexpr float kIdleSeconds = 1;
    /// Each physics step looks at one in this many awake gems for rest.
    static constexpr int kRestSlices = 25;
    /// Gems fold only while at least this many rest (near the hero: are awake).
    static constexpr size_t kFoldAbove = 256;
    /// A gem folds into a cell holding at least this many resting gems.
    static constexpr size_t kFoldPerCell = 2;

    /// The scene's field; made when there is none.
    static GemField& Of(engine::World& world);

    /// An activated gem joins awake.
    void Join(ExpDrop& gem);
    /// A deactivated gem leaves, awake or resting.
    void Leave(ExpDrop& gem);
    /// Puts a resting gem back into the physics now.
    void Wake(ExpDrop& gem);
    size_t RestingCount() const { return m_resting; }
    /// Gems that gave their experience to another since the field was made.
    size_t FoldedCount() const { return m_folded; }
    size_t AwakeCount() const { return m_awake.size(); }
    /// Calls `fn(Entity&)` for every gem of the field that may lie within `radius` of `at` (the
    /// awake ones and those resting in the cells the circle covers); `fn` must not wake or rest gems.
    template <class Fn> void ForEachNear(engine::Vec2 at, float radius, Fn&& fn) const;

    void PhysicsStep() override;
    void OnDestroy() override;

  private:
    struct Toucher {
        engine::Vec2 at;
        float reach;
    };
    using List = std::vector<engine::Ref<ExpDrop>>;
    // Where a resting gem lies: nothing moves a gem out of the physics.
    struct Resting {
        engine::Vec2 at;
        engine::Ref<ExpDrop> gem;
    };
    using Cell = std::vector<Resting>;

    void FindTouchers();
    void AddToucher(engine::Entity& e);
    void WakeNear(const Toucher& t);
    void RestIdle();
    bool Idle(ExpDrop& gem, double now) const;
    bool OutOfReach(ExpDrop& gem) const;
    void Rest(ExpDrop& gem);
    bool Fold(ExpDrop& gem);
    bool FoldNear(ExpDrop& gem, double now);
    void FoldInto(ExpDrop& gem, ExpDrop& into);
    template <class L> static void Remove(L& list, int slot);
    static ExpDrop* GemOf(const engine::Ref<ExpDrop>& r) { return r.Get(); }
    static ExpDrop* GemOf(const Resting& r) { return r.gem.Get(); }
    static uint64_t CellOf(engine::Vec2 at);
    static int32_t CellIndex(float v) { return static_cast<int32_t>(std::floor(v / kCell)); }
    static uint64_t Key(int32_t x, int32_t y) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
    }

    List m_awake;
    std::unordered_map<uint64_t, Cell> m_cells;
    std::unordered_map<uint64_t, engine::Ref<ExpDrop>> m_idleNear; // per cell, see FoldNear
    size_t m_resting = 0;
    size_t m_folded = 0;
    size_t m_cursor = 0;
    std::vector<Toucher> m_touchers;
    std::vector<engine::CircleShape*> m_circles;
};

template <class Fn> void GemField::ForEachNear(engine::Vec2 at, float radius, Fn&& fn) const {
    for (const engine::Ref<ExpDrop>& r : m_awake)
        if (const ExpDrop* gem = r.Get()) fn(gem->entity());
    for (int32_t x = CellIndex(at.x - radius); x <= CellIndex(at.x + radius); ++x)
        for (int32_t y = CellIndex(at.y - radius); y <= CellIndex(at.y + radius); ++y) {
            auto it = m_cells.find(Key(x, y));
            if (it == m_cells.end()) continue;
            for (const Resting& r : it->second)
                if (const ExpDrop* gem = r.gem.Get()) fn(gem->entity());
        }
}

} // namespace game
