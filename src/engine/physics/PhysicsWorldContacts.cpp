// Contacts: Box2D's begin/end events are buffered during the step, folded into shape pairs (a
// capsule's three fixtures make one pair) and dispatched after it. Dispatch may run any game code;
// pairs are only created while folding, so during dispatch the pair table only shrinks.
#include <box2d/box2d.h>

#include <cassert>

#include "engine/core/Entity.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Prefetch.h"

namespace engine {

void PhysicsWorld::OnBox2DContact(b2Contact* contact, bool begin) {
    if (!m_acceptEvents) return; // fixtures destroyed between steps: their pairs ended already
    auto a = static_cast<uint32_t>(contact->GetFixtureA()->GetUserData().pointer);
    auto b = static_cast<uint32_t>(contact->GetFixtureB()->GetUserData().pointer);
    m_events.push_back({contact, a, b, begin});
}

void PhysicsWorld::DisableKinematicContact(b2Contact* contact) {
    b2Body* bodyA = contact->GetFixtureA()->GetBody();
    b2Body* bodyB = contact->GetFixtureB()->GetBody();
    auto kinematic = [](b2Body* body) { return (body->GetUserData().pointer & kKinematicTag) != 0; };
    auto immovable = [&](b2Body* body) { return body->GetType() == b2_staticBody || kinematic(body); };
    bool ka = kinematic(bodyA), kb = kinematic(bodyB);
    // A kinematic body passes through what cannot be pushed; against dynamic bodies it pushes.
    if ((ka && immovable(bodyB)) || (kb && immovable(bodyA))) contact->SetEnabled(false);
}

void PhysicsWorld::ProcessEvents() {
    for (const ContactEvent& e : m_events) {
        if (m_shapes[e.a].state != SlotState::Live || m_shapes[e.b].state != SlotState::Live) continue;
        uint32_t p = FindPair(e.a, e.b);
        if (e.begin) {
            if (p == kNone) {
                p = NewPair(e.a, e.b, m_shapes[e.a].trigger || m_shapes[e.b].trigger);
                m_begins.push_back(p);
            }
            Pair& pr = m_pairs[p];
            ++pr.touching;
            if (!pr.contact) pr.contact = e.contact;
        } else if (p != kNone) {
            Pair& pr = m_pairs[p];
            --pr.touching;
            if (pr.contact == e.contact) pr.contact = nullptr;
            if (pr.touching <= 0 && !pr.fresh && !pr.endQueued) {
                pr.endQueued = true;
                m_ends.push_back(p);
            }
        }
    }
    m_events.clear();
}

// Looks through the shorter of the two shapes' pair lists.
uint32_t PhysicsWorld::FindPair(uint32_t a, uint32_t b) const {
    const bool useA = m_shapes[a].pairs.size() <= m_shapes[b].pairs.size();
    return FindPartner(useA ? a : b, useA ? b : a);
}

uint32_t PhysicsWorld::FindPartner(uint32_t shape, uint32_t other) const {
    const ShapeSlot& s = m_shapes[shape];
    for (size_t i = 0; i < s.partners.size(); ++i)
        if (s.partners[i] == other) return s.pairs[i];
    return kNone;
}

uint32_t PhysicsWorld::NewPair(uint32_t a, uint32_t b, bool trigger) {
    assert(m_dispatching == 0 && "pairs are only created while folding Box2D events");
    uint32_t p;
    if (!m_freePairs.empty()) {
        p = m_freePairs.back();
        m_freePairs.pop_back();
    } else {
        p = static_cast<uint32_t>(m_pairs.size());
        m_pairs.emplace_back();
    }
    Pair& pr = m_pairs[p];
    pr = Pair{};
    pr.slot[0] = a;
    pr.slot[1] = b;
    pr.trigger = trigger;
    pr.alive = true;
    pr.fresh = true;
    pr.begunAt = m_step;
    ShapeSlot& sa = m_shapes[a];
    ShapeSlot& sb = m_shapes[b];
    pr.pos[0] = static_cast<uint32_t>(sa.pairs.size());
    sa.pairs.push_back(p);
    sa.partners.push_back(b);
    pr.pos[1] = static_cast<uint32_t>(sb.pairs.size());
    sb.pairs.push_back(p);
    sb.partners.push_back(a);
    ++m_livePairs;
    return p;
}

void PhysicsWorld::DetachPair(uint32_t index) {
    Pair& pr = m_pairs[index];
    for (int s = 0; s < 2; ++s) {
        ShapeSlot& shape = m_shapes[pr.slot[s]];
        std::vector<uint32_t>& list = shape.pairs;
        uint32_t last = list.back();
        list[pr.pos[s]] = last;
        list.pop_back();
        shape.partners[pr.pos[s]] = shape.partners.back();
        shape.partners.pop_back();
        if (last != index) {
            Pair& moved = m_pairs[last];
            moved.pos[moved.slot[0] == pr.slot[s] ? 0 : 1] = pr.pos[s];
        }
    }
    pr.alive = false;
    m_freePairs.push_back(index);
    --m_livePairs;
}

void PhysicsWorld::Dispatch() {
    ++m_dispatching;
    for (uint32_t p : m_ends) {
        Pair& pr = m_pairs[p];
        if (!pr.alive) continue;
        pr.endQueued = false;
        if (pr.touching <= 0 && !pr.fresh) EndPair(p);
    }
    m_ends.clear();
    for (uint32_t p : m_begins)
        if (m_pairs[p].alive && m_pairs[p].fresh) BeginPair(p);
    m_begins.clear();
    DispatchStays();
    --m_dispatching;
}

// An ending is heard by the components of an active object, even when its shape is the one that
// was disabled.
bool PhysicsWorld::Hears(const Shape* c) {
    return c && c->entity().IsActiveInTree();
}

// A live slot is always enabled and active: every way out of that retires it.
bool PhysicsWorld::SideLive(uint32_t slot) const {
    return m_shapes[slot].state == SlotState::Live;
}

PhysicsWorld::Side PhysicsWorld::SideOf(uint32_t slot) const {
    const ShapeSlot& s = m_shapes[slot];
    return {s.shape, s.object, s.bodyComponent, slot};
}

void PhysicsWorld::BeginPair(uint32_t index) {
    m_pairs[index].fresh = false;
    for (int side = 0; side < 2; ++side) {
        Pair& pr = m_pairs[index];
        if (!pr.alive || !SideLive(pr.slot[0]) || !SideLive(pr.slot[1])) return;
        if (!pr.trigger && !pr.contact) pr.contact = FindTouchingContact(pr);
        pr.told |= uint8_t(1u << side);
        Notify(SideOf(pr.slot[side]), SideOf(pr.slot[1 - side]), pr.trigger, Phase::Enter, pr.contact);
    }
    // Touched and parted within one step: it still happened.
    if (m_pairs[index].alive && m_pairs[index].touching <= 0) EndPair(index);
}

// Shape by shape rather than pair by pair, so each object's components are visited while
// they are in cache; what the next shapes will touch is fetched a few slots ahead.
void PhysicsWorld::DispatchStays() {
    using physics_detail::Prefetch;
    const uint32_t count = static_cast<uint32_t>(m_shapes.size()); // later slots are pending
    auto paired = [&](uint32_t i) {
        return i < count && m_shapes[i].state == SlotState::Live && !m_shapes[i].pairs.empty();
    };
    // Most crowds hear begins and ends only: their stays cost nothing, and nothing of theirs is fetched.
    auto busy = [&](uint32_t i) {
        return paired(i) && (m_shapes[i].object->CallsHeard() & (kCallSensorStay | kCallContactStay));
    };
    const uint64_t retirements = m_retirements;
    for (uint32_t ci = 0; ci < count; ++ci) {
        if (paired(ci + 12)) Prefetch(m_shapes[ci + 12].object, sizeof(Entity));
        if (busy(ci + 9)) {
            const ShapeSlot& s = m_shapes[ci + 9];
            Prefetch(s.pairs.data(), s.pairs.size() * sizeof(uint32_t));
        }
        if (busy(ci + 6)) {
            const ShapeSlot& s = m_shapes[ci + 6];
            const auto& comps = s.object->Components();
            Prefetch(comps.data(), comps.size() * sizeof(Component*));
            for (uint32_t p : s.pairs)
                Prefetch(&m_pairs[p], sizeof(Pair));
        }
        if (busy(ci + 3)) {
            const ShapeSlot& s = m_shapes[ci + 3];
            for (Component* comp : s.object->Components())
                Prefetch(comp);
            for (uint32_t p : s.pairs)
                Prefetch(&m_shapes[m_pairs[p].slot[m_pairs[p].slot[0] == ci + 3 ? 1 : 0]]);
        }
        if (!busy(ci)) continue;
        size_t from = m_scratchSlots.size();
        m_scratchSlots.insert(m_scratchSlots.end(), m_shapes[ci].pairs.begin(), m_shapes[ci].pairs.end());
        size_t to = m_scratchSlots.size();
        for (size_t k = from; k < to; ++k) {
            Pair& pr = m_pairs[m_scratchSlots[k]];
            if (pr.begunAt == m_step || pr.touching <= 0) continue;
            int side = pr.slot[0] == ci ? 0 : 1;
            if (m_retirements != retirements) { // a callback ended something: trust nothing
                if (!pr.alive || pr.slot[side] != ci) continue;
                if (!SideLive(ci)) break;
                if (!SideLive(pr.slot[1 - side])) continue;
            }
            if (!pr.trigger && !pr.contact) pr.contact = FindTouchingContact(pr);
            Notify(SideOf(ci), SideOf(pr.slot[1 - side]), pr.trigger, Phase::Stay, pr.contact);
        }
        m_scratchSlots.resize(from);
    }
}

void PhysicsWorld::EndPair(uint32_t index) {
    const Pair& pr = m_pairs[index];
    Ending e{};
    for (int side = 0; side < 2; ++side) {
        e.side[side] = SideOf(pr.slot[side]);
        e.told[side] = (pr.told & (1u << side)) != 0;
    }
    e.trigger = pr.trigger;
    DetachPair(index);
    size_t from = m_endings.size();
    m_endings.push_back(e);
    DeliverEndings(from);
}

// Exit callbacks for the endings pushed since `from`; nested retirements push and deliver their own.
void PhysicsWorld::DeliverEndings(size_t from) {
    size_t to = m_endings.size();
    for (size_t k = from; k < to; ++k) {
        Ending e = m_endings[k];
        const uint16_t call = e.trigger ? kCallSensorEnd : kCallContactEnd;
        for (int side = 0; side < 2; ++side) {
            const Side& self = e.side[side];
            // Most objects hear no ends: their shapes are not even looked at.
            if (!e.told[side] || !self.shape || !(self.object->CallsHeard() & call)) continue;
            if (e.side[1 - side].shape && Hears(self.shape))
                Notify(self, e.side[1 - side], e.trigger, Phase::Exit, nullptr);
        }
    }
    m_endings.resize(from);
}

b2Contact* PhysicsWorld::FindTouchingContact(const Pair& p) const {
    const ShapeSlot& s = m_shapes[p.slot[0]];
    if (s.fixtureCount == 0) return nullptr;
    for (b2ContactEdge* edge = s.fixtures[0]->GetBody()->GetContactList(); edge; edge = edge->next) {
        b2Contact* c = edge->contact;
        if (!c->IsTouching()) continue;
        auto fa = static_cast<uint32_t>(c->GetFixtureA()->GetUserData().pointer);
        auto fb = static_cast<uint32_t>(c->GetFixtureB()->GetUserData().pointer);
        if ((fa == p.slot[0] && fb == p.slot[1]) || (fa == p.slot[1] && fb == p.slot[0])) return c;
    }
    return nullptr;
}

// Calls every enabled component on `self`'s object. When a callback retires any shape, checks
// that both sides are still there before the next component hears about them.
void PhysicsWorld::Notify(const Side& self, const Side& other, bool trigger, Phase phase,
                          b2Contact* contact) {
    Entity& obj = *self.object;
    static constexpr uint16_t kSensorCalls[] = {kCallSensorBegin, kCallSensorStay, kCallSensorEnd};
    static constexpr uint16_t kContactCalls[] = {kCallContactBegin, kCallContactStay, kCallContactEnd};
    const uint16_t call = (trigger ? kSensorCalls : kContactCalls)[static_cast<int>(phase)];
    if (!(obj.CallsHeard() & call)) return;
    Contact collision;
    if (!trigger) {
        collision.shape = other.shape;
        collision.entity = other.object;
        collision.bodyComponent = other.body;
        collision.ownShape = self.shape;
        collision.ownBody = self.body;
        collision.m_contact = contact;
        collision.m_ownSlot = self.slot;
    }
    Shape& otherShape = *other.shape;
    const uint64_t retirements = m_retirements;
    for (size_t i = 0; i < obj.Components().size(); ++i) {
        Component* comp = obj.Components()[i];
        if (!(comp->CallsHeard() & call) || !comp->Enabled() || comp->IsBeingDestroyed()) continue;
        switch (phase) {
        case Phase::Enter:
            trigger ? comp->OnSensorBegin(otherShape) : comp->OnContactBegin(collision);
            break;
        case Phase::Stay:
            trigger ? comp->OnSensorStay(otherShape) : comp->OnContactStay(collision);
            break;
        case Phase::Exit:
            trigger ? comp->OnSensorEnd(otherShape) : comp->OnContactEnd(collision);
            break;
        }
        if (m_retirements == retirements) continue;
        if (phase == Phase::Exit) {
            if (!Hears(self.shape)) break;
        } else if (!SideLive(self.slot) || !SideLive(other.slot)) {
            break; // the pair itself ended (the shape may live on under a new identity)
        }
    }
}

} // namespace engine
