/*
 * Stores local values and derives world ones on demand, caching the matrix behind a dirty flag.
 * Setters mark the subtree dirty, and WorldMatrix rebuilds up the parent chain when next read.
 * World setters convert into the parent's space and go through the local setters. SetParent also
 * keeps the world's root list, doomed marks and activation in step with the hierarchy.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/World.h"

namespace engine {

void Transform::MarkDirty() {
    if (m_dirty) return; // descendants of a dirty transform are dirty already
    m_dirty = true;
    for (Transform* c : m_children)
        c->MarkDirty();
}

void Transform::SetLocalPosition(Vec3 p) {
    m_localPos = p;
    ++m_changes;
    // Cleared first because MarkDirty returns at once on a dirty transform and would not reach the
    // children.
    m_dirty = false;
    MarkDirty();
}

void Transform::SetLocalRotation(Quat q) {
    m_localRot = q.Normalized();
    ++m_changes;
    m_dirty = false;
    MarkDirty();
}

void Transform::SetLocalScale(Vec3 s) {
    m_localScale = s;
    ++m_changes;
    m_dirty = false;
    MarkDirty();
}

// Reading the parent's matrix cleans it too, so a clean transform has clean ancestors, which is
// what lets MarkDirty stop early.
const Affine3& Transform::WorldMatrix() const {
    if (m_dirty) {
        Affine3 local = Affine3::TRS(m_localPos, m_localRot, m_localScale);
        m_world = m_parent ? m_parent->WorldMatrix() * local : local;
        m_dirty = false;
    }
    return m_world;
}

Affine2D Transform::World2D() const {
    const Affine3& w = WorldMatrix();
    return {w.m[0][0], w.m[1][0], w.m[0][1], w.m[1][1], w.t.x, w.t.y};
}

void Transform::SetPosition(Vec3 p) {
    SetLocalPosition(m_parent ? m_parent->WorldMatrix().InversePoint2D(p) : p);
}

// Composed from the rotations alone, so scale in the chain cannot distort it.
Quat Transform::Rotation() const {
    return m_parent ? (m_parent->Rotation() * m_localRot).Normalized() : m_localRot;
}

// Takes the parent's turn out: under a parent at 90 degrees about z, a world rotation of 120 is
// stored as 30.
void Transform::SetRotation(Quat q) {
    SetLocalRotation(m_parent ? m_parent->Rotation().Inverse() * q : q);
}

Vec3 Transform::LossyScale() const {
    Vec3 s = m_localScale;
    for (Transform* p = m_parent; p; p = p->m_parent)
        s = Vec3::Scale(s, p->m_localScale);
    return s;
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    Quat q = Quat::AxisAngle(axis, degrees);
    Vec3 pos = Position();
    // About point (1,0,0), 180 degrees around z turns position (2,0,0) into an offset of (-1,0,0),
    // giving (0,0,0).
    SetPosition(point + q * (pos - point));
    SetRotation(q * Rotation());
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return m_children[index];
}

// For "A/B" the first pass takes the child "A" and leaves "B" for the second. The first child with
// a matching name is followed without trying its namesakes. An empty path gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->m_children)
            if (c->m_owner->name == part) {
                next = c;
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur == this ? nullptr : cur);
}

// A transform counts as its own child here, which also stops SetParent from parenting it to
// itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == other) return true;
    return false;
}

// Leaves the object neither child nor root; the caller must attach or register it.
void Transform::DetachFromParent() {
    if (!m_parent) return;
    auto& siblings = m_parent->m_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    m_parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    if (parent && parent->IsChildOf(this)) return; // would make a cycle
    World& world = m_owner->world();
    // The world pose is read before the links change, since afterwards it would be computed
    // through the new parent.
    Vec3 pos = Position();
    Quat rot = Rotation();
    Vec3 scale = LossyScale();
    bool wasRoot = m_parent == nullptr;
    DetachFromParent();
    if (wasRoot) world.UnregisterRoot(m_owner);
    if (parent) {
        m_parent = parent;
        parent->m_children.push_back(this);
        m_owner->m_isTemplate = parent->m_owner->m_isTemplate;
    } else {
        world.RegisterRoot(m_owner);
    }
    m_dirty = false;
    MarkDirty();
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        Vec3 ps = m_parent ? m_parent->LossyScale() : Vec3{1, 1, 1};
        // World scale 6 under a parent of 3 becomes 2; under a parent of 0 it stays 6 instead of
        // dividing by zero.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        SetLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
    }
    const bool doomedAbove = m_parent && m_parent->m_owner->m_doomed;
    // Leaving a doomed parent lifts the mark unless the object itself was asked to go. This
    // precedes activation, which skips doomed components.
    if (m_owner->m_doomed != (doomedAbove || m_owner->m_doomRequested)) world.SetDoomed(m_owner, doomedAbove);
    bool shouldBeActive =
        m_owner->m_selfActive && !m_owner->m_isTemplate && (!m_parent || m_parent->m_owner->m_treeActive);
    // Comes last so that the callbacks see the final parent and pose.
    if (shouldBeActive && !m_owner->m_treeActive)
        world.ActivateTree(m_owner);
    else if (!shouldBeActive && m_owner->m_treeActive)
        world.DeactivateTree(m_owner);
}

} // namespace engine
