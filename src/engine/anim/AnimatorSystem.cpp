/*
 * Keeps a flat list of animators and advances the live ones once per frame. An animator's m_slot
 * is its list position plus one, and 0 means not listed, so leaving needs no search. Leaving only
 * blanks the entry and counts a hole. Animate closes the holes after its loop, so positions hold
 * still while Advance makes animators join or leave.
 */
#include "engine/anim/AnimatorSystem.h"

#include <exception>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

AnimatorSystem::AnimatorSystem(World& world) : m_world(&world) {
    world.AddSystem(this);
    world.SetService<AnimatorSystem>(this);
}

AnimatorSystem::~AnimatorSystem() {
    m_world->RemoveSystem(this);
    if (m_world->Service<AnimatorSystem>() == this) m_world->SetService<AnimatorSystem>(nullptr);
    // The handle is resolved before the write because an entry may still point to a destroyed
    // animator.
    for (Entry& e : m_entries)
        if (e.animator && HandleTable::Resolve(e.id) == e.animator) e.animator->m_slot = 0;
}

void AnimatorSystem::Register(Animator& animator) {
    if (animator.m_slot != 0) return;
    m_entries.push_back({&animator, animator.Handle()});
    animator.m_slot = static_cast<int>(m_entries.size());
}

void AnimatorSystem::Unregister(Animator& animator) {
    int slot = animator.m_slot;
    animator.m_slot = 0;
    if (slot <= 0 || slot > static_cast<int>(m_entries.size())) return;
    Entry& e = m_entries[slot - 1];
    if (e.animator != &animator) return;
    e.animator = nullptr;
    ++m_holes;
}

void AnimatorSystem::Animate(World&, float dt) {
    if (dt > 0) {
        const size_t n = m_entries.size(); // ones registering now wait for the next frame
        // Walks by index because a Register call during Advance can reallocate m_entries, which
        // would break iterators and references.
        for (size_t i = 0; i < n; ++i) {
            Animator* a = m_entries[i].animator;
            if (!a) continue;
            if (HandleTable::Resolve(m_entries[i].id) != a) {
                m_entries[i].animator = nullptr; // destroyed without leaving
                ++m_holes;
                continue;
            }
            if (!a->IsLive()) {
                Unregister(*a);
                continue;
            }
            try {
                a->Advance(dt, m_drawing);
            } catch (const std::exception& ex) {
                log::Error(std::string("animator advance threw: ") + ex.what());
            } catch (...) {
                log::Error("animator advance threw");
            }
        }
    }
    // Runs even when dt is 0, so holes left during a pause are closed too.
    if (m_holes > 0) Compact();
}

void AnimatorSystem::Compact() {
    size_t w = 0;
    for (Entry& e : m_entries) {
        if (!e.animator) continue;
        if (HandleTable::Resolve(e.id) != e.animator) continue;
        // Slots follow the move: with entries A, hole, C, the slot of C goes from 3 to 2.
        e.animator->m_slot = static_cast<int>(w + 1);
        m_entries[w++] = e;
    }
    m_entries.resize(w);
    m_holes = 0;
}

} // namespace engine
