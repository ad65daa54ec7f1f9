#pragma once
// Weak handles: every engine object owns a slot; a Ref reads empty once its slot's generation moves on.
#include <cassert>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Object;

/// A slot index plus the generation it was issued with. Index 0 is never issued.
struct HandleId {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool operator==(const HandleId&) const = default;
};

/// Process-wide slot table. Not thread-safe: the whole engine runs on the main thread.
class HandleTable {
  public:
    static HandleId Allocate(Object* obj);
    /// Frees the slot; every handle to it reads empty from now on.
    static void Release(HandleId id);
    static void Rebind(HandleId id, Object* obj);
    static Object* Resolve(HandleId id) {
        auto& s = Slots();
        if (id.index == 0 || id.index >= s.size()) return nullptr;
        const Slot& slot = s[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }

  private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    static std::vector<Slot>& Slots();
    static std::vector<uint32_t>& FreeList();
};

/// While a hierarchy is copied, references into the copied hierarchy are redirected to the copies.
class RefRemap {
  public:
    /// The remap in force on this thread, or null.
    static const std::unordered_map<uint32_t, HandleId>* Active() { return s_active; }

    /// Installs `map` for the lifetime of the scope.
    class Scope {
      public:
        explicit Scope(const std::unordered_map<uint32_t, HandleId>* map) : m_prev(s_active) {
            s_active = map;
        }
        ~Scope() { s_active = m_prev; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        const std::unordered_map<uint32_t, HandleId>* m_prev;
    };

    static HandleId Apply(HandleId id) {
        if (!s_active || id.index == 0) return id;
        auto it = s_active->find(id.index);
        return (it != s_active->end() && HandleTable::Resolve(id)) ? it->second : id;
    }

  private:
    static thread_local const std::unordered_map<uint32_t, HandleId>* s_active;
};

/// Weak reference to an engine object (an Entity or a component). Reads as empty (null) once the
/// target is destroyed. Never hold raw pointers across frames; hold Refs.
template <class T> class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* obj);
    Ref(const Ref& o) : m_id(RefRemap::Apply(o.m_id)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o) : m_id(RefRemap::Apply(o.Id())) {}
    Ref& operator=(const Ref& o) {
        m_id = RefRemap::Apply(o.m_id);
        return *this;
    }
    Ref& operator=(T* obj) { return *this = Ref(obj); }

    /// The target, or null when it never was or is gone.
    T* Get() const { return static_cast<T*>(HandleTable::Resolve(m_id)); }
    T* operator->() const {
        T* p = Get();
        assert(p && "dereferencing an empty Ref");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    // Comparing with a raw pointer or nullptr goes through the conversion to T*.
    HandleId Id() const { return m_id; }

  private:
    HandleId m_id;
};

} // namespace engine
