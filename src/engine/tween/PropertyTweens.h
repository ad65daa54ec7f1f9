#pragma once
// The concrete tweens behind Tweens::Move, Jump, Scale, PunchScale and To.
#include "engine/tween/TweenCore.h"

namespace engine::detail {

/// World position to `end`, or by `end` from wherever the object is when it starts.
class MoveTween final : public PropertyTween {
  public:
    MoveTween(Vec3 endOrOffset, bool relative) : m_end(endOrOffset), m_relative(relative) {
        channel = TweenChannel::Position;
    }

  private:
    void Begin() override;
    void Apply(float raw, float eased) override;
    Vec3 m_start, m_end;
    bool m_relative;
};

/// Horizontal travel eased, plus `jumps` parabolic hops of `height` along world y in linear time,
/// so each hop peaks at its mid-time and the last one lands exactly on the target.
class JumpTween final : public PropertyTween {
  public:
    JumpTween(Vec3 end, float height, int jumps)
        : m_end(end), m_height(height), m_jumps(jumps < 1 ? 1 : jumps) {
        channel = TweenChannel::Position;
    }

  private:
    void Begin() override;
    void Apply(float raw, float eased) override;
    Vec3 m_start, m_end;
    float m_height;
    int m_jumps;
};

/// Local scale to `end`.
class ScaleTween final : public PropertyTween {
  public:
    explicit ScaleTween(Vec3 end) : m_end(end) { channel = TweenChannel::Scale; }

  private:
    void Begin() override;
    void Apply(float raw, float eased) override;
    Vec3 m_start, m_end;
};

/// Local scale kicked by `punch` and swinging back: `vibrato` half-swings, the swings past the rest
/// scale weighted by `elasticity` (0 never passes it, 1 swings fully), decaying to exactly the start.
class PunchScaleTween final : public PropertyTween {
  public:
    PunchScaleTween(Vec3 punch, int vibrato, float elasticity);

  private:
    void Begin() override;
    void Apply(float raw, float eased) override;
    Vec3 m_start, m_punch;
    int m_vibrato;
    float m_elasticity;
};

/// Any float, Vec3 or Color reached through a getter and a setter.
template <class T> class ValueTween final : public PropertyTween {
  public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end)
        : m_get(std::move(getter)), m_set(std::move(setter)), m_end(end) {}

  private:
    void Begin() override { m_start = m_get ? m_get() : m_end; }
    void Apply(float, float eased) override {
        if (m_set) m_set(LerpUnclamped(m_start, m_end, eased));
    }
    std::function<T()> m_get;
    std::function<void(T)> m_set;
    T m_start{}, m_end;
};

} // namespace engine::detail
