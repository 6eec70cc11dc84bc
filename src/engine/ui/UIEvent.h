#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/FreshOnCopy.h"
#include "engine/ui/PersistentListener.h"

namespace engine {

class Component;

// The event of a UI widget (a click, a value change): listeners named in scene data, which run
// first, then listeners added by code. A copy of a widget (a template instance) keeps the scene
// data's listeners and starts without the code's, as the code binds each copy itself.
template <class... Args>
class UIEvent {
 public:
  using Handler = Delegate<Args...>;

  UIEvent() = default;
  UIEvent(const UIEvent& other) = default;
  UIEvent& operator=(const UIEvent& other) {
    persistent_ = other.persistent_;
    runtime_.Value().Clear();
    return *this;
  }
  // Moving (a widget's entry list growing) keeps every listener.
  UIEvent(UIEvent&&) noexcept = default;
  UIEvent& operator=(UIEvent&&) noexcept = default;

  void AddListener(const Handler& handler) { runtime_.Value().Add(handler); }
  // A listener that cannot be removed on its own (RemoveAllListeners still drops it).
  void AddListener(std::function<void(Args...)> fn) {
    runtime_.Value().Add(Handler::Bind(this, "listener#" + std::to_string(++anonymous_.Value()), std::move(fn)));
  }
  void RemoveListener(const Handler& handler) { runtime_.Value().Remove(handler); }
  // Drops the listeners added by code; those named in scene data stay.
  void RemoveAllListeners() { runtime_.Value().Clear(); }
  std::size_t ListenerCount() const { return runtime_.Value().Count(); }

  const std::vector<PersistentListener>& PersistentListeners() const { return persistent_; }
  void SetPersistentListeners(std::vector<PersistentListener> listeners) { persistent_ = std::move(listeners); }

  // `owner` is the widget raising the event; scene-data targets are found from its object.
  void Invoke(const Component& owner, Args... args) const {
    CallPersistentListeners(persistent_, owner);
    runtime_.Value().Raise(args...);
  }

 private:
  std::vector<PersistentListener> persistent_;
  // Listeners added at run time belong to this object alone.
  FreshOnCopy<Event<Args...>> runtime_;
  FreshOnCopy<int> anonymous_;
};

}  // namespace engine
