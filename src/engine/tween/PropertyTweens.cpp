/*
 * Moves or scales a linked object from a captured start towards an end. PropertyTween::Render
 * calls Begin once, when the delay is over, then Apply on each evaluation. Both look the object up
 * again through the link, so an object that is gone is skipped.
 */
#include "engine/tween/PropertyTweens.h"

#include <cmath>

namespace engine::detail {

void MoveTween::Begin() {
    Entity* go = link.Get();
    m_start = go ? go->transform.Position() : Vec3{};
    // The offset becomes an absolute end here: start x 1 with offset 2 ends at 3. Clearing the
    // flag keeps the start from being added twice.
    if (m_relative) {
        m_end = m_start + m_end;
        m_relative = false;
    }
}

void MoveTween::Apply(float, float eased) {
    if (Entity* go = link.Get()) go->transform.SetPosition(LerpUnclamped(m_start, m_end, eased));
}

void JumpTween::Begin() {
    Entity* go = link.Get();
    m_start = go ? go->transform.Position() : Vec3{};
}

void JumpTween::Apply(float raw, float eased) {
    Entity* go = link.Get();
    if (!go) return;
    Vec3 p = LerpUnclamped(m_start, m_end, eased);
    if (raw > 0 && raw < 1) {
        // With 2 jumps, raw 0.25 gives hop 0.5 and u 0.5, and 4 * 0.5 * 0.5 = 1 lifts by the full
        // height.
        float hop = raw * m_jumps;
        float u = hop - std::floor(hop);
        p.y += m_height * 4 * u * (1 - u);
    }
    go->transform.SetPosition(p);
}

void ScaleTween::Begin() {
    Entity* go = link.Get();
    m_start = go ? go->transform.LocalScale() : Vec3::One();
}

void ScaleTween::Apply(float, float eased) {
    if (Entity* go = link.Get()) go->transform.SetLocalScale(LerpUnclamped(m_start, m_end, eased));
}

PunchScaleTween::PunchScaleTween(Vec3 punch, int vibrato, float elasticity)
    : m_punch(punch), m_vibrato(vibrato < 1 ? 1 : vibrato),
      m_elasticity(elasticity < 0 ? 0 : (elasticity > 1 ? 1 : elasticity)) {
    channel = TweenChannel::Scale;
    ease = Ease::Linear;
    snapWhenReplaced = true;
}

void PunchScaleTween::Begin() {
    Entity* go = link.Get();
    m_start = go ? go->transform.LocalScale() : Vec3::One();
}

void PunchScaleTween::Apply(float raw, float eased) {
    Entity* go = link.Get();
    if (!go) return;
    if (raw <= 0 || raw >= 1) {
        go->transform.SetLocalScale(m_start); // at rest, exactly
        return;
    }
    float swing = std::sin(eased * m_vibrato * kPi);
    // Only swings past rest are weakened.
    if (swing < 0) swing *= m_elasticity;
    go->transform.SetLocalScale(m_start + m_punch * (swing * (1 - eased)));
}

} // namespace engine::detail
