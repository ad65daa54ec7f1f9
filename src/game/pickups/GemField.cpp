#include "game/pickups/GemField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/CircleShape.h"
#include "game/pickups/ExpDrop.h"

namespace game {

namespace {
// What a gem reacts to touching: the hero's body, its magnet zone, the collector pet.
constexpr const char* kToucherTags[] = {"Player", "Magnet", "Pet_Garbage"};
// Reach of a toucher without circles (the hero's capsule), world units.
constexpr float kBodyReach = 1;
} // namespace

GemField& GemField::Of(engine::World& world) {
    if (GemField* field = world.Service<GemField>()) return *field;
    auto* field = world.CreateObject("GemField")->Add<GemField>();
    world.SetService(field);
    return *field;
}

void GemField::OnDestroy() {
    if (world().Service<GemField>() == this) world().SetService<GemField>(nullptr);
}

uint64_t GemField::CellOf(engine::Vec2 at) {
    return Key(CellIndex(at.x), CellIndex(at.y));
}

void GemField::Join(ExpDrop& gem) {
    gem.m_resting = false;
    gem.m_slot = static_cast<int>(m_awake.size());
    gem.m_stirred = world().time().time;
    m_awake.emplace_back(&gem);
}

void GemField::Leave(ExpDrop& gem) {
    if (!gem.m_resting) {
        Remove(m_awake, gem.m_slot);
        return;
    }
    auto it = m_cells.find(gem.m_cell);
    if (it != m_cells.end()) Remove(it->second, gem.m_slot);
    gem.m_resting = false;
    --m_resting;
}

// Swap-and-pop: the last gem takes the freed slot.
template <class L> void GemField::Remove(L& list, int slot) {
    if (slot < 0 || static_cast<size_t>(slot) >= list.size()) return;
    if (static_cast<size_t>(slot) + 1 != list.size()) {
        list[slot] = list.back();
        if (ExpDrop* moved = GemOf(list[slot])) moved->m_slot = slot;
    }
    list.pop_back();
}

void GemField::Rest(ExpDrop& gem) {
    Remove(m_awake, gem.m_slot);
    // Shape before body: a shape left without its body would become a fixed one.
    gem.m_shape->Get()->SetEnabled(false);
    gem.m_body->Get()->SetEnabled(false);
    gem.m_resting = true;
    const engine::Vec2 at = gem.transform().Position().xy();
    gem.m_cell = CellOf(at);
    Cell& cell = m_cells[gem.m_cell];
    gem.m_slot = static_cast<int>(cell.size());
    cell.push_back({at, &gem});
    ++m_resting;
}

void GemField::Wake(ExpDrop& gem) {
    if (!gem.m_resting) return;
    Leave(gem);
    if (engine::Body* body = gem.m_body->Get()) body->SetEnabled(true);
    if (engine::Shape* shape = gem.m_shape->Get()) shape->SetEnabled(true);
    Join(gem);
}

// Waking runs in the physics step calls, right before the simulation: a gem woken here is matched
// in this very step, at the poses this step starts from.
void GemField::PhysicsStep() {
    FindTouchers();
    if (m_resting > 0)
        for (const Toucher& t : m_touchers)
            WakeNear(t);
    RestIdle();
}

void GemField::FindTouchers() {
    m_touchers.clear();
    for (const char* tag : kToucherTags)
        world().Tags().ForEach(tag, [this](engine::Entity* e) { AddToucher(*e); });
    // The hero's body lies inside its magnet: a reach inside another needs no look of its own.
    const auto inside = [this](size_t i) {
        const Toucher& a = m_touchers[i];
        for (size_t j = 0; j < m_touchers.size(); ++j) {
            const Toucher& b = m_touchers[j];
            const bool wider = b.reach > a.reach || (b.reach == a.reach && j < i); // twins: keep one
            if (j != i && wider && (a.at - b.at).Length() + a.reach <= b.reach) return true;
        }
        return false;
    };
    for (size_t i = m_touchers.size(); i-- > 0;)
        if (inside(i)) m_touchers.erase(m_touchers.begin() + static_cast<long>(i));
}

void GemField::AddToucher(engine::Entity& e) {
    float reach = kBodyReach;
    m_circles.clear();
    e.GetAll<engine::CircleShape>(m_circles);
    const engine::Vec3 scale = e.transform.LossyScale();
    const float grow = std::max(std::fabs(scale.x), std::fabs(scale.y));
    for (const engine::CircleShape* c : m_circles)
        if (c->Enabled()) reach = std::max(reach, c->radius * grow + c->offset.Length() * grow);
    m_touchers.push_back({e.transform.Position().xy(), reach});
}

void GemField::WakeNear(const Toucher& t) {
    const float r = t.reach + kWakeMargin;
    for (int32_t x = CellIndex(t.at.x - r); x <= CellIndex(t.at.x + r); ++x)
        for (int32_t y = CellIndex(t.at.y - r); y <= CellIndex(t.at.y + r); ++y) {
            auto it = m_cells.find(Key(x, y));
            if (it == m_cells.end()) continue;
            Cell& cell = it->second;
            // Backwards: waking swaps the last gem into the woken one's place.
            for (size_t i = cell.size(); i-- > 0;) {
                if ((cell[i].at - t.at).SqrLength() > r * r) continue;
                if (ExpDrop* gem = cell[i].gem.Get()) {
                    Wake(*gem);
                } else {
                    Remove(cell, static_cast<int>(i));
                    --m_resting;
                }
            }
        }
}

// A slice of the awake gems each step, so each is looked at about twice a second.
void GemField::RestIdle() {
    if (m_awake.empty()) return;
    const double now = world().time().time;
    size_t budget = m_awake.size() / kRestSlices + 1;
    while (budget-- > 0 && !m_awake.empty()) {
        if (m_cursor >= m_awake.size()) m_cursor = 0;
        ExpDrop* gem = m_awake[m_cursor].Get();
        if (!gem) {
            Remove(m_awake, static_cast<int>(m_cursor));
            continue;
        }
        // A gem that rests or folds leaves its slot to the last gem: look at that one next.
        if (!Idle(*gem, now))
            ++m_cursor;
        else if (!OutOfReach(*gem))
            m_cursor += FoldNear(*gem, now) ? 0 : 1;
        else if (!Fold(*gem))
            Rest(*gem);
    }
}

// Just beyond the magnet gems cannot rest, and round a hero that keeps to one place they would pile
// up there: once many are awake, an idle one there folds into the last idle one seen in its cell.
bool GemField::FoldNear(ExpDrop& gem, double now) {
    if (m_awake.size() < kFoldAbove) return false;
    const uint64_t cell = CellOf(gem.transform().Position().xy());
    engine::Ref<ExpDrop>& kept = m_idleNear[cell];
    ExpDrop* into = kept.Get();
    if (!into || into == &gem || into->m_resting || !Idle(*into, now) ||
        CellOf(into->transform().Position().xy()) != cell) {
        kept = &gem;
        return false;
    }
    FoldInto(gem, *into);
    return true;
}

bool GemField::Fold(ExpDrop& gem) {
    if (m_resting < kFoldAbove) return false;
    auto it = m_cells.find(CellOf(gem.transform().Position().xy()));
    if (it == m_cells.end() || it->second.size() < kFoldPerCell) return false;
    ExpDrop* into = nullptr;
    for (const Resting& r : it->second)
        if ((into = r.gem.Get())) break;
    if (!into) return false;
    FoldInto(gem, *into);
    return true;
}

void GemField::FoldInto(ExpDrop& gem, ExpDrop& into) {
    into.Absorb(gem.GiveAway());
    ++m_folded;
    // Its deactivation takes it off the awake list; one the pool did not make stays until the end of
    // the frame, taken and worth nothing.
    world().pool().Return(&gem.entity());
}

bool GemField::Idle(ExpDrop& gem, double now) const {
    if (gem.moveToPlayer || gem.m_taken || now - gem.m_stirred < kIdleSeconds) return false;
    const engine::Body* body = gem.m_body->Get();
    const engine::Shape* shape = gem.m_shape->Get();
    if (!body || !shape || !body->Enabled() || !shape->Enabled() || gem.IsBeingDestroyed()) return false;
    return body->Velocity() == engine::Vec2{};
}

bool GemField::OutOfReach(ExpDrop& gem) const {
    const engine::Vec2 at = gem.transform().Position().xy();
    for (const Toucher& t : m_touchers)
        if ((at - t.at).Length() <= t.reach + kRestMargin) return false;
    return true;
}

} // namespace game
