#pragma once
// Easing curves: progress in, eased progress out.

namespace engine {

/// Shape of a tween's progress over its duration. Tweens default to OutQuad.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

/// Default overshoot of the Back curves (about 10% past the end).
constexpr float kDefaultOvershoot = 1.70158f;

/// Eased progress for `t` in [0, 1]; t is clamped. Every curve returns exactly 0 at 0 and exactly 1
/// at 1, so a finished tween lands on its end value. Back and Elastic curves leave [0, 1] in between;
/// `overshoot` only affects the Back curves.
float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot);

} // namespace engine
