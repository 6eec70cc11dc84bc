#pragma once

#include <memory>
#include <string_view>

#include "core/WeakTap.h"
#include "engine/Delegate.h"

namespace tolvex {

// A handler for a tile or row that is no UI element: `alive` lives exactly as long as the object (a member holding
// the object's own address), and once it is gone the handler does nothing.
template <class T>
engine::Delegate<> WhileAlive(const std::shared_ptr<T*>& alive, void (T::*operation)(), std::string_view key) {
  std::weak_ptr<T*> weak = alive;
  return engine::Delegate<>::Bind(*alive, key, [weak, operation] {
    if (const std::shared_ptr<T*> object = weak.lock()) ((*object)->*operation)();
  });
}

}  // namespace tolvex
