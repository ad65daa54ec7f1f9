#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Entity;

/// Position, rotation and scale relative to the parent. Rotation is a full 3D rotation (objects turn
/// 180 degrees about y to face the other way); scale may be negative or zero in z. World values are
/// derived through 2D-safe affine maths and cached until something up the chain changes.
class Transform {
  public:
    explicit Transform(Entity* owner) : m_owner(owner) {}

    Entity& entity() const { return *m_owner; }

    Vec3 LocalPosition() const { return m_localPos; }
    void SetLocalPosition(Vec3 p);
    Quat LocalRotation() const { return m_localRot; }
    void SetLocalRotation(Quat q);
    Vec3 LocalScale() const { return m_localScale; }
    void SetLocalScale(Vec3 s);
    Vec3 LocalEulerAngles() const { return m_localRot.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 e) { SetLocalRotation(Quat::Euler(e)); }

    /// World position.
    Vec3 Position() const { return WorldMatrix().t; }
    void SetPosition(Vec3 p);
    Quat Rotation() const;
    void SetRotation(Quat q);
    Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }
    /// Product of the scales up the chain (ignores shear, like every engine's "lossy" scale).
    Vec3 LossyScale() const;

    /// World direction of the local x axis (rotation only, scale ignored).
    Vec3 Right() const { return Rotation() * Vec3{1, 0, 0}; }
    Vec3 Up() const { return Rotation() * Vec3{0, 1, 0}; }

    /// Turns by Euler angles (degrees) in local space, on top of the current rotation.
    void Rotate(Vec3 eulerDeg) { SetLocalRotation(m_localRot * Quat::Euler(eulerDeg)); }
    /// Turns the position about `point` and the orientation by `degrees` about world `axis`.
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    /// Moves by a world-space offset.
    void Translate(Vec3 delta) { SetPosition(Position() + delta); }

    const Affine3& WorldMatrix() const;
    /// The 2D part of the world matrix, for sprites and shapes. Negative determinant = mirrored.
    Affine2D World2D() const;

    Transform* Parent() const { return m_parent; }
    /// Re-parents (null = scene root). With `worldPositionStays` the world pose is kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Transform* GetChild(int index) const;
    /// Child by name, or a path "A/B" of names walking down. Inactive children are found too.
    Transform* Find(std::string_view path) const;
    const std::vector<Transform*>& Children() const { return m_children; }
    bool IsChildOf(const Transform* other) const;

    /// Bumped by every change to this transform's own local values.
    uint32_t ChangeCount() const { return m_changes; }

  private:
    friend class Entity;
    friend class World;
    friend class Cloner;
    void MarkDirty();
    void DetachFromParent();

    Entity* m_owner;
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    Vec3 m_localPos;
    Quat m_localRot;
    Vec3 m_localScale{1, 1, 1};
    mutable Affine3 m_world;
    mutable bool m_dirty = true;
    uint32_t m_changes = 0;
};

} // namespace engine
