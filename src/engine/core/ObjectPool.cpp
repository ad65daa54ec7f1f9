/*
 * Recycles entities per template: Take draws from the template's free list or clones, and a
 * returned copy is filed back under its m_poolKey. The lists hold handles rather than pointers, so
 * an entry is resolved and checked again before use. m_poolLife goes up with each take, which lets
 * queued returns and cap records from an earlier life be recognised and ignored. RunDue has to be
 * called regularly, as it drives both delayed returns and the removal of idle copies.
 */
#include "engine/core/ObjectPool.h"

#include <algorithm>

#include "engine/core/Cloner.h"
#include "engine/core/World.h"

namespace engine {

Entity* ObjectPool::Take(Entity* original, Vec3 position) {
    return original ? Take(original, position, original->transform.Rotation()) : nullptr;
}

Entity* ObjectPool::Take(Entity* original, Vec3 position, Quat rotation) {
    if (!original) return nullptr;
    Limit* limit = nullptr;
    if (!m_limits.empty()) {
        auto it = m_limits.find(original->Handle().index);
        if (it != m_limits.end()) limit = &it->second;
        // Settled before the free list is touched, so a refused take uses up no free copy.
        if (limit && !MakeRoom(*limit)) return nullptr;
    }
    Entity* go = nullptr;
    auto& freeList = m_free[original->Handle().index];
    while (!freeList.empty() && !go) {
        auto* candidate = static_cast<Entity*>(HandleTable::Resolve(freeList.back().obj));
        freeList.pop_back();
        // A copy destroyed at the end of this frame is on its way out, not free.
        if (candidate && candidate->m_inFreeList && !candidate->m_selfActive && !candidate->m_destroyQueued)
            go = candidate;
        // The entry has left the list, so its flag goes too; left set, it would make OnDeactivated
        // skip the copy.
        if (candidate) candidate->m_inFreeList = false;
    }
    if (!go) {
        go = Cloner::Clone(m_world, original, nullptr);
        go->name += " (copy)";
        go->m_selfActive = false;
        go->m_poolKey = original->Handle();
        ++m_created;
    }
    // A new life: what an earlier one asked for (a delayed return or destruction) no longer applies.
    ++go->m_poolLife;
    // -1 means nothing pending; returns still queued fail the life test in RunDue.
    go->m_pendingReturnAt = -1;
    go->m_pendingDestroyAt = -1;
    if (go->transform.Parent()) go->transform.SetParent(nullptr, false);
    go->transform.SetPosition(position);
    go->transform.SetRotation(rotation);
    go->Activate(true);
    if (limit) limit->out.push_back({go->Handle(), go->m_poolLife, m_world.time().time});
    return go;
}

bool ObjectPool::StillOut(const Limit::Out& o) const {
    const auto* go = static_cast<const Entity*>(HandleTable::Resolve(o.obj));
    return go && go->m_poolLife == o.life && go->m_selfActive && !go->m_inFreeList;
}

// Copies that went back early leave stale entries: dropped from the front as they come, and from
// the middle by a sweep, at most once a frame, before the cap counts as reached.
bool ObjectPool::MakeRoom(Limit& limit) {
    auto& out = limit.out;
    while (!out.empty() && !StillOut(out.front()))
        out.pop_front();
    // A stale entry behind a live front still counts here. With live = 2 and out = [A out, B
    // returned], the sweep drops B, the size falls to 1 and the take goes ahead.
    if (out.size() >= limit.live && limit.sweptAt != m_world.time().frameCount) {
        limit.sweptAt = m_world.time().frameCount;
        std::erase_if(out, [&](const Limit::Out& o) { return !StillOut(o); });
    }
    if (out.size() < limit.live) return true;
    if (m_world.time().time - out.front().at < limit.minAge) return false;
    // The front is live here, since the loop above dropped stale ones, and it exists because a
    // stored cap is at least 1.
    auto* oldest = static_cast<Entity*>(HandleTable::Resolve(out.front().obj));
    out.pop_front();
    Return(oldest);
    return true;
}

void ObjectPool::SetLimit(Entity* original, size_t live, float minAge) {
    if (!original) return;
    if (live == 0) {
        m_limits.erase(original->Handle().index);
        return;
    }
    Limit& limit = m_limits[original->Handle().index];
    limit.live = live;
    limit.minAge = std::max(0.0f, minAge);
}

void ObjectPool::OnDeactivated(Entity* root) {
    // Stops a second deactivation from filing the same copy twice.
    if (root->m_inFreeList) return;
    root->m_inFreeList = true;
    m_free[root->m_poolKey.index].push_back({root->Handle(), m_world.time().time});
}

void ObjectPool::Return(Entity* obj) {
    if (!obj) return;
    if (!obj->IsPooled()) {
        m_world.Destroy(obj);
        return;
    }
    obj->m_pendingReturnAt = -1;
    if (obj->transform.Parent()) obj->transform.SetParent(nullptr, true);
    if (obj->m_selfActive)
        obj->Activate(false);
    else
        OnDeactivated(obj);
}

void ObjectPool::Return(Entity* obj, float delay) {
    if (!obj) return;
    if (!obj->IsPooled()) {
        m_world.Destroy(obj); // whatever the delay: not ours to keep
        return;
    }
    double at = m_world.time().time + std::max(0.0f, delay);
    // With a return pending at 5.0, a request for 7.0 is ignored. One for 3.0 is queued as well,
    // and the 5.0 entry later fails the m_pendingReturnAt test in RunDue.
    if (obj->m_pendingReturnAt >= 0 && obj->m_pendingReturnAt <= at) return;
    obj->m_pendingReturnAt = at;
    m_due.push({at, ++m_seq, obj->Handle(), obj->m_poolLife});
}

void ObjectPool::RunDue(double now) {
    while (!m_due.empty() && m_due.top().at <= now) {
        Due d = m_due.top();
        m_due.pop();
        auto* go = static_cast<Entity*>(HandleTable::Resolve(d.obj));
        // Skips copies destroyed, taken again or rescheduled since the request was queued.
        if (go && go->m_poolLife == d.life && go->m_pendingReturnAt == d.at) Return(go);
    }
    if (m_idleLife > 0 && now >= m_nextIdleLook) DropIdle(now);
}

void ObjectPool::SetIdleLife(double seconds) {
    m_idleLife = std::max(0.0, seconds);
    m_nextIdleLook = 0;
}

// Takes come from the back, so the copies at the front are those that lay unused the longest.
void ObjectPool::DropIdle(double now) {
    // With an idle life of 60 a look comes every 15 seconds, so an unused copy goes after 60 to
    // roughly 75.
    m_nextIdleLook = now + m_idleLife / 4;
    for (auto& [key, list] : m_free) {
        size_t n = 0;
        for (; n < list.size() && list[n].at <= now - m_idleLife; ++n) {
            auto* go = static_cast<Entity*>(HandleTable::Resolve(list[n].obj));
            if (!go || !go->m_inFreeList) continue; // taken since, or destroyed
            go->m_inFreeList = false;
            m_world.Destroy(go);
        }
        list.erase(list.begin(), list.begin() + static_cast<long>(n));
    }
}

void ObjectPool::Clear() {
    m_free.clear();
    m_nextIdleLook = 0;
    m_due = {};
    for (auto& [key, limit] : m_limits)
        limit.out.clear();
}

size_t ObjectPool::FreeCount(Entity* original) const {
    auto it = m_free.find(original->Handle().index);
    if (it == m_free.end()) return 0;
    size_t n = 0;
    // Entries can outlive their copy, so the list size alone could overstate the count.
    for (const Free& f : it->second)
        if (auto* go = static_cast<Entity*>(HandleTable::Resolve(f.obj)); go && go->m_inFreeList) ++n;
    return n;
}

} // namespace engine
