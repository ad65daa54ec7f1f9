/*
 * Owns the objects and drives them through the frame: Tick advances the clocks, then runs starts,
 * physics steps, updates, timed work, animation, after-frame calls, destruction and rendering.
 * Components enter the call lists when ActivateTree makes them live and leave them through
 * MakeDead. Destroy requests and scene loads are queued and carried out in EndOfFrame, when no
 * call list is being walked by that Tick. Game callbacks may change nearly anything, so loops here
 * recheck flags, copy lists or hold handles instead of pointers.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <chrono>
#include <exception>

#include "engine/core/Cloner.h"
#include "engine/core/Log.h"

namespace engine {

World* World::s_current = nullptr;

namespace {
// No exception from game code crosses the frame loop.
template <class Fn> void Guarded(const char* what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& ex) {
        log::Error(std::string(what) + " threw: " + ex.what());
    } catch (...) {
        log::Error(std::string(what) + " threw");
    }
}
} // namespace

// The previous current world is remembered and restored by the destructor. The template library is
// kept out of m_roots, so Find and scene unloading don't meet it.
World::World() {
    m_previous = s_current;
    s_current = this;
    m_templateLibrary = new Entity(this, "Templates");
    m_templateLibrary->m_selfActive = false;
    m_templateLibrary->m_isTemplate = true;
    m_templateLibrary->m_persistent = true;
}

World::~World() {
    DestroyAllObjects();
    // Lets DestroyNow delete the template library itself, which it otherwise keeps.
    m_tearingDown = true;
    DestroyNow(m_templateLibrary);
    m_scheduler.Clear();
    if (s_current == this) s_current = m_previous;
}

void World::DestroyAllObjects() {
    World* prev = s_current;
    s_current = this;
    // A copy, because DestroyNow takes objects out of m_roots. Persistent roots are included.
    const std::vector<Entity*> roots(m_roots.begin(), m_roots.end());
    for (Entity* go : roots)
        DestroyNow(go);
    while (!m_templateLibrary->transform.m_children.empty())
        DestroyNow(&m_templateLibrary->transform.m_children.back()->entity());
    m_destroyQueue.clear();
    m_componentDestroyQueue.clear();
    m_pool.Clear();
    s_current = prev ? prev : this;
}

// ---------------------------------------------------------------- objects

Entity* World::NewObject(std::string name, Entity* parent, bool isTemplate) {
    Entity* go = new Entity(this, std::move(name));
    ++m_objectCount;
    go->m_isTemplate = isTemplate || (parent && parent->m_isTemplate);
    // A child made under a doomed parent is doomed from the start, so its components are not
    // woken.
    go->m_doomed = parent && parent->m_doomed;
    m_tags.Add(go);
    if (parent) {
        go->transform.m_parent = &parent->transform;
        parent->transform.m_children.push_back(&go->transform);
    } else {
        RegisterRoot(go);
    }
    return go;
}

Entity* World::CreateObject(std::string name, Entity* parent) {
    Entity* go = NewObject(std::move(name), parent, false);
    bool parentActive = parent ? parent->m_treeActive : true;
    // Roots made by a scene builder stay inactive until BuildScene has the whole scene. Objects
    // made under them stay inactive too, through the parent's flag.
    if (m_constructing > 0 && !parent) {
        go->m_awaitingScene = true;
        m_constructed.push_back(go);
    } else {
        go->m_treeActive = parentActive && !go->m_isTemplate;
    }
    return go;
}

Entity* World::CreateTemplate(std::string name) {
    return NewObject(std::move(name), m_templateLibrary, true);
}

Entity* World::FindTemplate(std::string_view name) const {
    for (Transform* t : m_templateLibrary->transform.Children())
        if (t->entity().name == name) return &t->entity();
    return nullptr;
}

Entity* World::Clone(Entity* original, Vec3 position, Quat rotation, Entity* parent) {
    if (!original) return nullptr;
    Entity* go = Cloner::Clone(*this, original, parent);
    go->name += " (copy)";
    // The pose is set before activation so that OnCreate and OnActivate already see it.
    go->transform.SetPosition(position);
    go->transform.SetRotation(rotation);
    if (m_constructing > 0 && !parent) {
        go->m_awaitingScene = true;
        m_constructed.push_back(go);
        return go;
    }
    bool parentActive = parent ? parent->m_treeActive : true;
    if (go->m_selfActive && parentActive) ActivateTree(go);
    return go;
}

Entity* World::Clone(Entity* original, Entity* parent) {
    if (!original) return nullptr;
    // The copy takes the original's world pose, whatever the new parent's pose is.
    return Clone(original, original->transform.Position(), original->transform.Rotation(), parent);
}

// The object stays in memory until EndOfFrame; further immediate requests for it are ignored.
void World::Destroy(Entity* obj, float delay) {
    if (!obj || obj->m_destroyQueued) return;
    if (delay <= 0) {
        obj->m_destroyQueued = true;
        m_destroyQueue.push_back(obj->Handle());
        if (DoomsAtOnce()) {
            obj->m_doomRequested = true;
            SetDoomed(obj, false);
        }
        return;
    }
    double at = m_time.time + delay;
    // With a destroy pending at 5, a request for 7 is ignored. One for 3 replaces it, and the
    // entry left in the queue for 5 no longer matches m_pendingDestroyAt.
    if (obj->m_pendingDestroyAt >= 0 && obj->m_pendingDestroyAt <= at) return; // earliest wins
    obj->m_pendingDestroyAt = at;
    m_delayedDestroy.push({at, ++m_seq, obj->Handle()});
}

void World::Destroy(Component* component) {
    if (!component) return;
    if (DoomsAtOnce()) {
        component->m_doomed = true;
        component->m_removeQueued = true;
    }
    // Duplicate requests do no harm: after the first one deletes the component, the other handles
    // resolve to null.
    m_componentDestroyQueue.push_back(component->Handle());
}

// Recomputes the marks down the subtree, so it can lift them as well as set them. An object's own
// request and a component's queued removal survive when the inherited mark goes.
void World::SetDoomed(Entity* go, bool inherited) {
    const bool doomed = inherited || go->m_doomRequested;
    go->m_doomed = doomed;
    for (Component* c : go->m_components)
        c->m_doomed = doomed || c->m_removeQueued;
    for (Transform* t : go->transform.Children())
        SetDoomed(&t->entity(), doomed);
}

void World::KeepAcrossScenes(Entity* obj) {
    if (!obj) return;
    // UnloadScene looks at the flag on roots, so it has to be set at the top of the hierarchy.
    while (obj->transform.Parent())
        obj = &obj->transform.Parent()->entity();
    obj->m_persistent = true;
}

void World::RegisterRoot(Entity* go) {
    go->m_isRoot = true;
    m_roots.push_back(go);
}

void World::UnregisterRoot(Entity* go) {
    if (!go->m_isRoot) return;
    go->m_isRoot = false;
    auto it = std::find(m_roots.begin(), m_roots.end(), go);
    if (it != m_roots.end()) m_roots.erase(it);
}

// For "A/B/C" each root named "A" is tried with the rest "B/C". The root and the final object must
// be visible to lookups; objects between them are not checked here.
Entity* World::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (Entity* root : m_roots) {
        if (root->name != first || !root->IsFoundByLookups()) continue;
        if (slash == std::string_view::npos) return root;
        Transform* t = root->transform.Find(path.substr(slash + 1));
        if (t && t->entity().IsFoundByLookups()) return &t->entity();
    }
    return nullptr;
}

// ---------------------------------------------------------------- lifecycle

void World::Wake(Component* c) {
    if (c->m_created || c->m_doomed) return;
    // Set before the call, so neither re-entry nor an exception makes OnCreate run twice.
    c->m_created = true;
    ++m_waking;
    Guarded("OnCreate", [&] { c->OnCreate(); });
    --m_waking;
}

void World::ActivateTree(Entity* go) {
    go->m_treeActive = true;
    // Walks by index and rereads the size because callbacks may add components; it stops if one of
    // them deactivates the object.
    for (size_t i = 0; i < go->m_components.size() && go->m_treeActive; ++i) {
        Component* c = go->m_components[i];
        Wake(c);
        if (c->m_enabled && go->m_treeActive && !c->m_live && !c->m_doomed) {
            Guarded("OnActivate", [&] { c->OnActivate(); });
            // Checked again, since OnActivate may have disabled, deactivated or doomed the
            // component.
            if (c->m_enabled && go->m_treeActive && !c->m_live && !c->m_doomed) MakeLive(c);
        }
    }
    // Callbacks may re-parent children, so a copy is walked and each child's parent is checked
    // before it is activated.
    std::vector<Transform*> children = go->transform.Children();
    for (Transform* t : children) {
        Entity& child = t->entity();
        if (!go->m_treeActive) break;
        if (child.m_selfActive && !child.m_treeActive && t->Parent() == &go->transform) ActivateTree(&child);
    }
}

void World::DeactivateTree(Entity* go) {
    // Cleared first, so an ActivateTree still running on this object sees it and stops.
    go->m_treeActive = false;
    for (size_t i = 0; i < go->m_components.size(); ++i) {
        Component* c = go->m_components[i];
        if (c->m_live) {
            // Off the call lists before OnDeactivate, which therefore finds the component no
            // longer live.
            MakeDead(c);
            Guarded("OnDeactivate", [&] { c->OnDeactivate(); });
        }
        // Also reached by components that were not live, since those may still have routines.
        c->StopAllRoutines();
    }
    std::vector<Transform*> children = go->transform.Children();
    for (Transform* t : children) {
        Entity& child = t->entity();
        if (child.m_treeActive) DeactivateTree(&child);
    }
}

void World::MakeLive(Component* c) {
    c->m_live = true;
    const uint16_t mask = c->CallbackMask();
    for (int i = 0; i < 3; ++i) {
        // Bit i of the mask selects list i: a mask of 5 joins lists 0 and 2, Update and
        // AfterFrame.
        if (!(mask & (1 << i))) continue;
        c->m_listIndex[i] = static_cast<int>(m_lists[i].items.size());
        m_lists[i].items.push_back(c);
    }
    if (!c->m_started && !c->m_startQueued) {
        c->m_startQueued = true;
        m_startQueue.push_back(c->Handle());
    }
}

void World::MakeDead(Component* c) {
    c->m_live = false;
    for (int i = 0; i < 3; ++i) {
        int idx = c->m_listIndex[i];
        if (idx < 0) continue;
        CallList& list = m_lists[i];
        if (idx < static_cast<int>(list.items.size()) && list.items[idx] == c) {
            // Nulled in place because RunList may be walking this list; it closes the holes after
            // the outermost walk.
            list.items[idx] = nullptr;
            ++list.holes;
        }
        c->m_listIndex[i] = -1;
    }
}

void World::CompactList(CallList& list, int which) {
    size_t w = 0;
    for (Component* c : list.items) {
        if (!c) continue;
        c->m_listIndex[which] = static_cast<int>(w);
        list.items[w++] = c;
    }
    list.items.resize(w);
    list.holes = 0;
}

void World::RunStartPass() {
    if (m_startQueue.empty()) return;
    // Components queued during this pass go to the other vector and wait for the next pass.
    m_startRunning.swap(m_startQueue);
    for (HandleId id : m_startRunning) {
        auto* c = static_cast<Component*>(HandleTable::Resolve(id));
        if (!c) continue;
        // Cleared even when Start is skipped, so that a component that went inactive is queued
        // again when it next becomes live.
        c->m_startQueued = false;
        if (!c->m_live || c->m_started || c->m_doomed) continue;
        c->m_started = true;
        Guarded("Start", [&] { c->Start(); });
    }
    m_startRunning.clear();
}

void World::RunList(int which) {
    CallList& list = m_lists[which];
    ++list.walking;
    // Components added during the walk lie beyond n and get their first call in a later run.
    size_t n = list.items.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list.items[i];
        if (!c || !c->m_started || c->m_doomed) continue;
        auto call = [&] {
            if (which == 0)
                c->Update();
            else if (which == 1)
                c->PhysicsStep();
            else
                c->AfterFrame();
        };
        if (!m_profiling) {
            Guarded("frame call", call);
            continue;
        }
        ProfileEntry& entry = m_profile[std::type_index(c->TypeInfo())];
        auto t0 = std::chrono::steady_clock::now();
        Guarded("frame call", call);
        entry.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++entry.calls;
    }
    if (--list.walking == 0 && list.holes > 0) CompactList(list, which);
}

// ---------------------------------------------------------------- frame

void World::AddSystem(System* system) {
    m_systems.push_back(system);
}

void World::RemoveSystem(System* system) {
    m_systems.erase(std::remove(m_systems.begin(), m_systems.end(), system), m_systems.end());
}

void World::RunFixedSteps() {
    if (m_time.timeScale <= 0) return;
    m_fixedAccumulator += m_time.deltaTime;
    const double step = m_time.fixedDeltaTime;
    float frameDelta = m_time.deltaTime;
    // With a step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over; the next such
    // frame runs three. The 1e-7 slack keeps rounding from delaying a step that is due.
    while (m_fixedAccumulator >= step - 1e-7) {
        m_fixedAccumulator -= step;
        m_time.inFixedStep = true;
        // Component code called in the step reads the fixed step as its delta time; the frame's
        // value is put back afterwards.
        m_time.deltaTime = m_time.fixedDeltaTime;
        RunList(1);
        for (System* s : m_systems)
            s->PhysicsStep(*this, m_time.fixedDeltaTime);
        m_time.inFixedStep = false;
        m_time.deltaTime = frameDelta;
        if (m_time.timeScale <= 0) {
            m_fixedAccumulator = 0; // paused from inside a step
            break;
        }
    }
}

// A 2 second hitch at scale 0.5 adds 2 to realTime but is capped for the game: unscaled 1/3,
// deltaTime 1/6 with the default cap. Negative input counts as 0.
void World::Tick(float realDt) {
    World* prevCurrent = s_current;
    s_current = this;
    if (realDt < 0) realDt = 0;
    float unscaled = std::min(realDt, m_time.maxFrameTime);
    m_time.unscaledDeltaTime = unscaled;
    m_time.realTime += realDt;
    m_time.deltaTime = unscaled * m_time.timeScale;
    m_time.time += m_time.deltaTime;
    ++m_time.frameCount;
    const bool outerTick = m_inTick;
    m_inTick = true;

    for (System* s : m_systems)
        s->BeginFrame(*this);
    RunStartPass();
    RunFixedSteps();
    // The second pass starts what the physics steps brought to life, so those components don't
    // miss this frame's Update.
    RunStartPass();
    RunList(0);
    m_scheduler.RunDue(m_time.time, m_time.realTime, m_time.timeScale > 0);
    for (System* s : m_systems)
        s->Animate(*this, m_time.deltaTime);
    RunList(2);
    EndOfFrame();
    m_inTick = outerTick;
    for (System* s : m_systems)
        s->Render(*this);
    s_current = prevCurrent ? prevCurrent : this;
}

void World::EndOfFrame() {
    m_pool.RunDue(m_time.time);
    while (!m_delayedDestroy.empty() && m_delayedDestroy.top().at <= m_time.time) {
        DueDestroy d = m_delayedDestroy.top();
        m_delayedDestroy.pop();
        auto* go = static_cast<Entity*>(HandleTable::Resolve(d.obj));
        // The time must still match the object's pending one, which drops entries replaced by an
        // earlier request. Destroy then queues the object for the loop below.
        if (go && go->m_pendingDestroyAt == d.at) Destroy(go, 0);
    }
    // Destruction callbacks may destroy more; run until nothing is left.
    while (!m_destroyQueue.empty() || !m_componentDestroyQueue.empty()) {
        std::vector<HandleId> comps;
        // Swapped out because destruction callbacks may push into the member queues while these
        // are walked.
        comps.swap(m_componentDestroyQueue);
        for (HandleId id : comps)
            if (auto* c = static_cast<Component*>(HandleTable::Resolve(id))) DestroyComponentNow(c);
        std::vector<HandleId> objs;
        objs.swap(m_destroyQueue);
        for (HandleId id : objs)
            if (auto* go = static_cast<Entity*>(HandleTable::Resolve(id))) DestroyNow(go);
    }
    for (System* s : m_systems)
        s->EndFrame(*this);
    if (m_pendingScene >= 0) {
        int index = m_pendingScene;
        // Cleared before building, so a LoadScene call made during the build stands and is handled
        // at the next end of frame.
        m_pendingScene = -1;
        UnloadScene();
        BuildScene(index);
    }
}

void World::DestroyComponentNow(Component* c) {
    Entity* go = c->m_owner;
    if (c->m_live) {
        MakeDead(c);
        Guarded("OnDeactivate", [&] { c->OnDeactivate(); });
    }
    // OnDestroy pairs with OnCreate: a component that was never woken gets neither.
    if (c->m_created) Guarded("OnDestroy", [&] { c->OnDestroy(); });
    auto& comps = go->m_components;
    comps.erase(std::remove(comps.begin(), comps.end(), c), comps.end());
    // Bits can't be subtracted, as another component may hear the same call, so the mask is
    // rebuilt from those left.
    go->m_callsHeard = 0;
    for (Component* left : comps)
        go->m_callsHeard |= left->CallbackMask();
    delete c;
}

void World::DestroyNow(Entity* go) {
    // The whole subtree gets its OnDeactivate calls before the first OnDestroy.
    if (go->m_treeActive) DeactivateTree(go);
    // Children first, so each object's components see their children gone in order.
    while (!go->transform.m_children.empty())
        DestroyNow(&go->transform.m_children.back()->entity());
    for (Component* c : go->m_components) {
        if (c->m_live) MakeDead(c);
        if (c->m_created) Guarded("OnDestroy", [&] { c->OnDestroy(); });
    }
    m_tags.Remove(go);
    if (go->transform.m_parent)
        go->transform.DetachFromParent();
    else
        UnregisterRoot(go);
    if (go != m_templateLibrary || m_tearingDown) {
        --m_objectCount;
        delete go;
    }
}

// ---------------------------------------------------------------- scenes

void World::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
    if (buildIndex < 0) return;
    // Indexes may be registered in any order: starting with 3 leaves 0 to 2 without a builder, and
    // the load functions reject those.
    if (static_cast<int>(m_scenes.size()) <= buildIndex) m_scenes.resize(buildIndex + 1);
    m_scenes[buildIndex] = {std::move(name), std::move(builder)};
}

void World::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= SceneCount() || !m_scenes[buildIndex].build) {
        log::Warn("LoadScene: no scene at build index " + std::to_string(buildIndex));
        return;
    }
    // Takes effect in EndOfFrame; a later request in the same frame replaces this one.
    m_pendingScene = buildIndex;
}

// The old scene's objects are deleted before this returns, so pointers the caller holds to them
// become invalid.
void World::LoadSceneNow(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= SceneCount() || !m_scenes[buildIndex].build) {
        log::Warn("LoadSceneNow: no scene at build index " + std::to_string(buildIndex));
        return;
    }
    World* prev = s_current;
    s_current = this;
    UnloadScene();
    BuildScene(buildIndex);
    s_current = prev ? prev : this;
}

void World::UnloadScene() {
    // Systems are told while the objects still exist, and get EndFrame afterwards to drop what
    // went away.
    for (System* s : m_systems)
        s->SceneUnloading(*this);
    // Collected first, since DestroyNow edits m_roots.
    std::vector<Entity*> doomed;
    for (Entity* go : m_roots)
        if (!go->m_persistent) doomed.push_back(go);
    for (Entity* go : doomed)
        DestroyNow(go);
    // Requests for objects that lived on (persistent ones) still stand; the rest resolve to nothing.
    m_delayedDestroy = {};
    m_pool.Clear();
    for (System* s : m_systems)
        s->EndFrame(*this);
}

void World::BuildScene(int buildIndex) {
    m_activeScene = buildIndex;
    const bool outerBuild = m_buildingScene;
    m_buildingScene = true;
    ++m_constructing;
    // If the builder throws, the error is logged and the roots made up to then are still
    // activated.
    Guarded("scene build", [&] { m_scenes[buildIndex].build(*this); });
    // Lowered before activation, so roots created from OnCreate become active at once instead of
    // joining the waiting list.
    --m_constructing;
    std::vector<Entity*> built;
    built.swap(m_constructed);
    std::vector<HandleId> ids;
    for (Entity* go : built)
        ids.push_back(go->Handle());
    // Each root stays findable while it waits, so the creation calls of earlier roots find later ones.
    for (HandleId id : ids) {
        // Callbacks of earlier roots may have removed this one, hence handles and not pointers.
        auto* go = static_cast<Entity*>(HandleTable::Resolve(id));
        if (!go) continue;
        go->m_awaitingScene = false;
        // A root that gained a parent meanwhile is skipped here and follows its parent's
        // activation.
        if (go->m_selfActive && !go->m_treeActive && !go->transform.Parent()) ActivateTree(go);
    }
    m_buildingScene = outerBuild;
}

} // namespace engine
