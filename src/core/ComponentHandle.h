#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace tolvex {

// A weak handle to a component of type T that its holder may keep without knowing T: the holder
// sets it from a plain engine::Component, and only the code that reads it (which knows T) needs
// T's definition. It tests as absent once the component is gone, or when it is not a T.
template <class T>
class ComponentHandle {
 public:
  void Set(engine::Component* component) { _component = component; }
  void Reset() { _component.Reset(); }

  T* Get() const { return dynamic_cast<T*>(_component.Get()); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  engine::Ref<engine::Component> _component;
};

}  // namespace tolvex
