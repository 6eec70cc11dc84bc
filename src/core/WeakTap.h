#pragma once

#include <memory>
#include <string_view>

#include "core/UIElement.h"
#include "engine/Delegate.h"

namespace tolvex {

// A tap handler for a page or popup that does not keep the element alive. The scene's widgets outlive the UI set
// that built the element; a handler that held it would keep it past its set. Once the element is gone the tap does
// nothing. Equal handlers are those of one element with one key.
template <class T>
engine::Delegate<> WeakTap(T* element, void (T::*operation)(), std::string_view key) {
  std::weak_ptr<UIElement> weak = element->weak_from_this();
  return engine::Delegate<>::Bind(element, key, [weak, element, operation] {
    if (const std::shared_ptr<UIElement> alive = weak.lock()) (element->*operation)();
  });
}

}  // namespace tolvex
