#include "engine/core/ObjectPool.h"

#include "engine/core/Cloner.h"
#include "engine/core/World.h"

namespace engine {

Entity* ObjectPool::Take(Entity* original, Vec3 position) {
    return original ? Take(original, position, original->transform.Rotation()) : nullptr;
}

Entity* ObjectPool::Take(Entity* original, Vec3 position, Quat rotation) {
    if (!original) return nullptr;
    Entity* go = nullptr;
    auto& freeList = m_free[original->Handle().index];
    while (!freeList.empty() && !go) {
        auto* candidate = static_cast<Entity*>(HandleTable::Resolve(freeList.back()));
        freeList.pop_back();
        // A copy destroyed at the end of this frame is on its way out, not free.
        if (candidate && candidate->m_inFreeList && !candidate->m_selfActive && !candidate->m_destroyQueued)
            go = candidate;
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
    go->m_pendingReturnAt = -1;
    go->m_pendingDestroyAt = -1;
    if (go->transform.Parent()) go->transform.SetParent(nullptr, false);
    go->transform.SetPosition(position);
    go->transform.SetRotation(rotation);
    go->Activate(true);
    return go;
}

void ObjectPool::OnDeactivated(Entity* root) {
    if (root->m_inFreeList) return;
    root->m_inFreeList = true;
    m_free[root->m_poolKey.index].push_back(root->Handle());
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
    if (obj->m_pendingReturnAt >= 0 && obj->m_pendingReturnAt <= at) return;
    obj->m_pendingReturnAt = at;
    m_due.push({at, ++m_seq, obj->Handle(), obj->m_poolLife});
}

void ObjectPool::RunDue(double now) {
    while (!m_due.empty() && m_due.top().at <= now) {
        Due d = m_due.top();
        m_due.pop();
        auto* go = static_cast<Entity*>(HandleTable::Resolve(d.obj));
        if (go && go->m_poolLife == d.life && go->m_pendingReturnAt == d.at) Return(go);
    }
}

void ObjectPool::Clear() {
    m_free.clear();
    m_due = {};
}

size_t ObjectPool::FreeCount(Entity* original) const {
    auto it = m_free.find(original->Handle().index);
    if (it == m_free.end()) return 0;
    size_t n = 0;
    for (HandleId id : it->second)
        if (auto* go = static_cast<Entity*>(HandleTable::Resolve(id)); go && go->m_inFreeList) ++n;
    return n;
}

} // namespace engine
