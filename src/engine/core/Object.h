#pragma once
#include "engine/core/Handle.h"

namespace engine {

/// Base of everything a Ref can point at. Owns its handle slot.
class Object {
  public:
    Object() : m_handle(HandleTable::Allocate(this)) {}
    /// Copies get a slot of their own; the cloner may rebind a reserved slot instead.
    Object(const Object&) : m_handle(HandleTable::Allocate(this)) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { HandleTable::Release(m_handle); }
    HandleId Handle() const { return m_handle; }

  protected:
    friend class Cloner;
    void AdoptHandle(HandleId reserved) {
        HandleTable::Release(m_handle);
        m_handle = reserved;
        HandleTable::Rebind(reserved, this);
    }

  private:
    HandleId m_handle;
};

template <class T> Ref<T>::Ref(T* obj) : m_id(obj ? static_cast<const Object*>(obj)->Handle() : HandleId{}) {}

} // namespace engine
