#pragma once
// The world owns every scene object and runs the frame:
//  1. systems' BeginFrame (platform events, input)
//  2. Start of newly live components; then for each whole 0.02 s of game time: PhysicsStep on every
//     live component, the systems' PhysicsStep (simulation and contacts). Nothing steps at scale 0.
//  3. Start of components that became live since the last frame
//  4. Update
//  5. due delayed/repeating calls and routine resumptions
//  6. systems' Animate (animators, tweens)
//  7. AfterFrame
//  8. due pool returns and delayed destructions, end-of-frame destruction, scene loads; EndFrame
//  9. systems' Render
// Frame time is real time times the time scale, real time capped at 1/3 s per frame.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/core/System.h"
#include "engine/core/TagIndex.h"
#include "engine/core/Time.h"

namespace engine {

class World {
  public:
    using SceneBuilder = std::function<void(World&)>;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world the static helpers (Time, Entity::Find, ...) use: the most recent one alive.
    static World* Current() { return s_current; }

    // ---- objects ----
    /// A new scene root (or child of `parent`). Active; components added later wake at once.
    Entity* CreateObject(std::string name, Entity* parent = nullptr);
    /// A new template root in the inactive template library: never created, never found by lookups,
    /// kept across scene loads.
    Entity* CreateTemplate(std::string name);
    /// The template root named `name`, or null. Content code builds templates that refer to each other
    /// in dependency order and finds them by name.
    Entity* FindTemplate(std::string_view name) const;
    /// Copies a hierarchy with every field value; references inside it point at the copies.
    /// The copy is named "<name> (copy)"; it wakes inside this call when active.
    Entity* Clone(Entity* original, Vec3 position, Quat rotation, Entity* parent = nullptr);
    Entity* Clone(Entity* original, Entity* parent = nullptr);
    /// Destroys at the end of this frame, or after `delay` game seconds; the earliest request wins.
    void Destroy(Entity* obj, float delay = 0);
    /// Removes one component at the end of this frame.
    void Destroy(Component* component);
    /// Destroys every object now, persistent ones and templates included (shutdown: run it while the
    /// modules the objects talk to still exist). Never from inside a frame.
    void DestroyAllObjects();
    /// Keeps a root object across scene loads.
    void KeepAcrossScenes(Entity* obj);

    /// First active root-level match of a name path such as "System/Light 2D". Name and tag lookups
    /// made while a scene is built (its builder and the creation calls that wake it) also find what
    /// the build has made so far and will switch on.
    Entity* Find(std::string_view path) const;
    Entity* FindByTag(std::string_view tag) const { return m_tags.First(tag); }
    void FindAllByTag(std::string_view tag, std::vector<Entity*>& out) const { m_tags.Collect(tag, out); }
    TagIndex& Tags() { return m_tags; }
    const std::deque<Entity*>& Roots() const { return m_roots; }

    // ---- scenes ----
    void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
    /// Loads at the end of this frame: destroys every non-persistent object, then builds the scene;
    /// all its OnCreate/OnActivate calls run before any of its Start calls.
    void LoadScene(int buildIndex);
    /// Loads at once (start-up and tests; never from inside a frame).
    void LoadSceneNow(int buildIndex);
    int ActiveSceneIndex() const { return m_activeScene; }
    int SceneCount() const { return static_cast<int>(m_scenes.size()); }

    // ---- time and frame ----
    TimeState& time() { return m_time; }
    const TimeState& time() const { return m_time; }
    /// Runs one frame of `realDt` real seconds.
    void Tick(float realDt);
    void AddSystem(System* system);
    void RemoveSystem(System* system);
    void RequestQuit() { m_quit = true; }
    bool QuitRequested() const { return m_quit; }

    /// Engine modules publish themselves here (physics world, renderer, input, audio...), so that
    /// components reach them without globals. The world does not own them.
    template <class T> void SetService(T* service) { m_services[std::type_index(typeid(T))] = service; }
    template <class T> T* Service() const {
        auto it = m_services.find(std::type_index(typeid(T)));
        return it == m_services.end() ? nullptr : static_cast<T*>(it->second);
    }

    Scheduler& scheduler() { return m_scheduler; }
    ObjectPool& pool() { return m_pool; }
    Random& random() { return m_random; }

    size_t ObjectCount() const { return m_objectCount; }

    /// Per component type: frame, physics-step and after-frame calls and the time they took.
    struct ProfileEntry {
        long long calls = 0;
        double seconds = 0;
    };
    /// Times every frame call by component type while on (costs a clock read per call).
    void SetProfiling(bool on) { m_profiling = on; }
    const std::unordered_map<std::type_index, ProfileEntry>& Profile() const { return m_profile; }

  private:
    friend class Entity;
    friend class Component;
    friend class Transform;
    friend class ObjectPool;
    friend class Cloner;
    struct Scene {
        std::string name;
        SceneBuilder build;
    };
    struct CallList {
        std::vector<Component*> items;
        int holes = 0;
        int walking = 0;
    };
    struct DueDestroy {
        double at;
        uint64_t seq;
        HandleId obj;
        bool operator>(const DueDestroy& o) const { return at != o.at ? at > o.at : seq > o.seq; }
    };

    Entity* NewObject(std::string name, Entity* parent, bool isTemplate);
    void RegisterRoot(Entity* go);
    void UnregisterRoot(Entity* go);
    void ActivateTree(Entity* go);
    void DeactivateTree(Entity* go);
    void MakeLive(Component* c);
    /// Marks `go` and its subtree as doomed (or not) after a destroy request or a re-parenting.
    void SetDoomed(Entity* go, bool inherited);
    /// Requests made inside a frame or a creation call cut the object off at once; ones made between
    /// frames (start-up, tests) let it run the next frame before it goes.
    bool DoomsAtOnce() const { return m_inTick || m_waking > 0; }
    void MakeDead(Component* c);
    void Wake(Component* c);
    void RunStartPass();
    void RunList(int which);
    void CompactList(CallList& list, int which);
    void RunFixedSteps();
    void EndOfFrame();
    void DestroyNow(Entity* go);
    void DestroyComponentNow(Component* c);
    void UnloadScene();
    void BuildScene(int buildIndex);

    static World* s_current;
    World* m_previous = nullptr;

    TimeState m_time;
    double m_fixedAccumulator = 0;
    Scheduler m_scheduler;
    ObjectPool m_pool{*this};
    Random m_random;
    TagIndex m_tags;
    // A deque: teardown unregisters roots from the front, which a vector would make quadratic.
    std::deque<Entity*> m_roots;
    Entity* m_templateLibrary = nullptr;
    CallList m_lists[3];
    std::vector<HandleId> m_startQueue, m_startRunning;
    std::vector<HandleId> m_destroyQueue;
    std::vector<HandleId> m_componentDestroyQueue;
    std::priority_queue<DueDestroy, std::vector<DueDestroy>, std::greater<DueDestroy>> m_delayedDestroy;
    uint64_t m_seq = 0;
    std::vector<System*> m_systems;
    std::unordered_map<std::type_index, void*> m_services;
    std::vector<Scene> m_scenes;
    int m_activeScene = -1;
    int m_pendingScene = -1;
    int m_constructing = 0;
    bool m_inTick = false;
    int m_waking = 0;
    bool m_buildingScene = false; // from a scene build's first creation until its last root woke
    std::vector<Entity*> m_constructed;
    size_t m_objectCount = 0;
    bool m_quit = false;
    bool m_profiling = false;
    std::unordered_map<std::type_index, ProfileEntry> m_profile;
    bool m_tearingDown = false;
};

} // namespace engine
