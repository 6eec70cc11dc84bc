#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "core/UIElement.h"
#include "engine/Delegate.h"
#include "engine/GameObject.h"
#include "engine/ui/EventTrigger.h"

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

// The same for a handler that takes a value, such as a slider's.
template <class T, class Arg>
engine::Delegate<Arg> WeakTap(T* element, void (T::*operation)(Arg), std::string_view key) {
  std::weak_ptr<UIElement> weak = element->weak_from_this();
  return engine::Delegate<Arg>::Bind(element, key, [weak, element, operation](Arg value) {
    if (const std::shared_ptr<UIElement> alive = weak.lock()) (element->*operation)(value);
  });
}

// Makes a tap on an object that is no button (a picture, a text, a background) run `action`.
inline void AddTapTrigger(engine::GameObject& object, engine::Delegate<> action) {
  auto* trigger = object.GetComponent<engine::EventTrigger>();
  if (trigger == nullptr) trigger = object.AddComponent<engine::EventTrigger>();
  trigger->Add(engine::EventTriggerType::PointerClick,
               [action = std::move(action)](const engine::PointerEventData&) { action(); });
}

}  // namespace tolvex
