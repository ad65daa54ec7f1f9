/*
 * Creates tweens and sequences and hands them to a TweenSystem. Object tweens find the system
 * through their target's world and are linked to that target, while value tweens and sequences use
 * World::Current() and start unlinked. The handles returned are weak, so the system's list keeps a
 * new node alive. Without a system the handle is empty and calls on it do nothing.
 */
#include "engine/tween/Tweens.h"

#include <cassert>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

namespace {
// A null world and a world without the service end the same way: one warning and a null result,
// which callers turn into an empty handle.
TweenSystem* SystemOf(World* world) {
    TweenSystem* system = world ? world->Service<TweenSystem>() : nullptr;
    if (!system)
        log::WarnOnce("tween.nosystem", "Tweens: no TweenSystem on the world; the tween does not play");
    return system;
}

// Starts `core` on `target`'s world, tied to it.
std::shared_ptr<detail::TweenCore> Start(Entity* target, std::shared_ptr<detail::PropertyTween> core,
                                         float duration) {
    assert(target && "tween on a null object");
    // With NDEBUG the assert is gone, and this test still yields an empty handle.
    if (!target) return nullptr;
    TweenSystem* system = SystemOf(&target->world());
    if (!system) return nullptr;
    // Zero and negative durations both become 0, which Render treats as progress 1 as soon as the
    // delay is over.
    core->duration = duration > 0 ? duration : 0;
    core->link = target;
    core->linked = true;
    // Add only queues the node. Nothing is read from the object before a later step, so options
    // chained onto the returned handle still count.
    system->Add(core);
    return core;
}

// No object is linked here, so whatever the getter and setter capture must stay valid until the
// tween ends or the caller ties it to an object with SetLink.
template <class T>
std::shared_ptr<detail::TweenCore> StartValue(std::function<T()> get, std::function<void(T)> set, T end,
                                              float duration) {
    TweenSystem* system = SystemOf(World::Current());
    if (!system) return nullptr;
    auto core = std::make_shared<detail::ValueTween<T>>(std::move(get), std::move(set), end);
    core->duration = duration > 0 ? duration : 0;
    system->Add(core);
    return core;
}
} // namespace

Tween Tweens::Move(Entity* target, Vec3 worldPosition, float duration) {
    return Tween(Start(target, std::make_shared<detail::MoveTween>(worldPosition, false), duration));
}

Tween Tweens::MoveBy(Entity* target, Vec3 offset, float duration) {
    return Tween(Start(target, std::make_shared<detail::MoveTween>(offset, true), duration));
}

Tween Tweens::Jump(Entity* target, Vec3 worldPosition, float height, int jumps, float duration) {
    return Tween(Start(target, std::make_shared<detail::JumpTween>(worldPosition, height, jumps), duration));
}

Tween Tweens::Scale(Entity* target, Vec3 localScale, float duration) {
    return Tween(Start(target, std::make_shared<detail::ScaleTween>(localScale), duration));
}

Tween Tweens::PunchScale(Entity* target, Vec3 punch, float duration, int vibrato, float elasticity) {
    // The constructor limits the last two values: vibrato 0 becomes 1, and elasticity 1.5 becomes
    // 1.
    return Tween(
        Start(target, std::make_shared<detail::PunchScaleTween>(punch, vibrato, elasticity), duration));
}

Tween Tweens::ToValue(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    return Tween(StartValue(std::move(get), std::move(set), end, duration));
}

Tween Tweens::ToValue(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration) {
    return Tween(StartValue(std::move(get), std::move(set), end, duration));
}

Tween Tweens::ToValue(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
    return Tween(StartValue(std::move(get), std::move(set), end, duration));
}

Sequence Tweens::NewSequence() {
    TweenSystem* system = SystemOf(World::Current());
    if (!system) return {};
    auto core = std::make_shared<detail::SequenceCore>();
    // The sequence is queued while still empty. Left that way, with no delay, its total length is
    // 0 and it finishes at its first step, so it has to be filled before then.
    system->Add(core);
    return Sequence(std::static_pointer_cast<detail::TweenCore>(core));
}

int Tweens::Kill(Entity* target, bool complete) {
    if (!target) return 0;
    // Asks for the service directly instead of through SystemOf, so a kill on a world without a
    // system returns 0 and logs no warning.
    TweenSystem* system = target->world().Service<TweenSystem>();
    return system ? system->KillTweensOf(target, complete) : 0;
}

} // namespace engine
