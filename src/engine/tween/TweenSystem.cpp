/*
 * Owns the top-level nodes and plays them on each Animate call. Finished or dead nodes have their
 * slots emptied during the pass and removed after it, so indices hold while callbacks add or kill
 * tweens. Kills from elsewhere only raise a flag that the next pass acts on. Claims hold a weak
 * reference to the latest writer per object and channel, and EndFrame prunes the expired ones once
 * enough have piled up.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

TweenSystem::TweenSystem(World& world) : m_world(&world) {
    world.AddSystem(this);
    world.SetService<TweenSystem>(this);
}

TweenSystem::~TweenSystem() {
    m_world->RemoveSystem(this);
    // Another system may have taken over the service since, so only our own entry is cleared.
    if (m_world->Service<TweenSystem>() == this) m_world->SetService<TweenSystem>(nullptr);
    for (auto& core : m_active)
        if (core) core->killed = true; // handles outliving us read as dead
}

void TweenSystem::Add(std::shared_ptr<detail::TweenCore> core) {
    if (!core) return;
    // PropertyTween::Render makes its claim through this pointer; without it, tweens would not
    // replace each other.
    core->system = this;
    m_active.push_back(std::move(core));
}

void TweenSystem::Animate(World& world, float dt) {
    const double scaled = dt;
    const double unscaled = world.time().unscaledDeltaTime;
    // Tweens added by callbacks during this pass land past `n` and wait for the next one.
    const size_t n = m_active.size();
    // Walks by index because an Add from a callback can reallocate the vector.
    for (size_t i = 0; i < n; ++i) {
        std::shared_ptr<detail::TweenCore> core = m_active[i]; // alive through its own callbacks
        if (!core) continue;
        // A node that has gained a parent is dropped from this list, as its sequence now plays and
        // owns it.
        bool done = core->killed || core->finished || core->parent;
        if (!done && !core->LinkAlive()) {
            core->killed = true;
            done = true;
        }
        if (!done) {
            try {
                done = core->Step(core->ignoreTimeScale ? unscaled : scaled);
            } catch (const std::exception& ex) {
                log::Error(std::string("tween step threw: ") + ex.what());
                // A node whose step threw is dropped rather than tried again next frame, and its
                // handles read as inactive.
                core->killed = done = true;
            } catch (...) {
                log::Error("tween step threw");
                core->killed = done = true;
            }
        }
        if (done) {
            m_active[i].reset();
            ++m_holes;
        }
    }
    if (m_holes > 0) Compact();
}

void TweenSystem::Compact() {
    std::erase_if(m_active, [](const std::shared_ptr<detail::TweenCore>& c) { return !c; });
    m_holes = 0;
}

void TweenSystem::EndFrame(World&) {
    PruneClaims();
}

void TweenSystem::PruneClaims() {
    size_t size = m_claims[0].size() + m_claims[1].size();
    // The threshold follows the survivors, so the maps are not swept every frame: 100 claims left
    // put the next sweep at 200, and 10 left put it at 64.
    if (size < m_pruneAt) return;
    for (ClaimMap& map : m_claims)
        std::erase_if(map, [](const auto& kv) { return kv.second.expired(); });
    m_pruneAt = std::max<size_t>(64, 2 * (m_claims[0].size() + m_claims[1].size()));
}

void TweenSystem::Claim(detail::TweenChannel channel, HandleId target, detail::PropertyTween& tween) {
    if (channel == detail::TweenChannel::None) return;
    ClaimMap& map = m_claims[channel == detail::TweenChannel::Position ? 0 : 1];
    // Index in the high half, generation in the low half, so handles that share an index but
    // differ in generation get separate slots.
    uint64_t key = (static_cast<uint64_t>(target.index) << 32) | target.generation;
    std::weak_ptr<detail::TweenCore>& slot = map[key];
    std::shared_ptr<detail::TweenCore> previous = slot.lock();
    // Only a writer in mid-play is stopped. One resting at its end is left alive, since a sequence
    // may still rewind it.
    if (previous && previous.get() != &tween && previous->Running()) {
        // The cast holds because Claim alone fills the slots, and it takes only PropertyTweens.
        auto* prop = static_cast<detail::PropertyTween*>(previous.get());
        if (prop->snapWhenReplaced) prop->Snap();
        prop->killed = true;
    }
    slot = tween.weak_from_this();
}

size_t TweenSystem::ActiveCount() const {
    return static_cast<size_t>(std::count_if(m_active.begin(), m_active.end(), [](const auto& c) {
        return c && !c->killed && !c->finished && !c->parent && c->LinkAlive();
    }));
}

int TweenSystem::KillTweensOf(const Entity* target, bool complete) {
    if (!target) return 0;
    int count = 0;
    // Completing may run callbacks that add tweens; walk a snapshot.
    std::vector<std::shared_ptr<detail::TweenCore>> snapshot = m_active;
    for (auto& core : snapshot) {
        // Tested as the walk goes on, because completing an earlier tween may have killed or
        // finished this one. Children of sequences are neither killed nor counted.
        if (!core || core->killed || core->finished || core->parent || !core->linked) continue;
        if (core->link.Get() != target) continue;
        if (complete) core->Complete();
        core->killed = true;
        ++count;
    }
    return count;
}

void TweenSystem::KillAll() {
    // Only flags are set and the list keeps its size, so a callback can call this during Animate.
    for (auto& core : m_active)
        if (core) core->killed = true;
}

} // namespace engine
