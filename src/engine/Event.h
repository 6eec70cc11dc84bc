#pragma once

#include <cstddef>
#include <vector>

#include "engine/Delegate.h"

namespace engine {

// A multicast event. Raising calls a snapshot of the listeners taken at the start of the raise,
// so a listener may subscribe or unsubscribe (itself or others) while it runs. An exception from
// a listener ends the raise and reaches the raiser, as with any multicast delegate.
template <class... Args>
class Event {
 public:
  using Handler = Delegate<Args...>;

  void Add(const Handler& handler) {
    if (handler) listeners_.push_back(handler);
  }
  // Removes the most recently added equal listener; no match is no error.
  void Remove(const Handler& handler) {
    for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
      if (*it == handler) {
        listeners_.erase(std::next(it).base());
        return;
      }
    }
  }
  bool Contains(const Handler& handler) const {
    for (const auto& l : listeners_)
      if (l == handler) return true;
    return false;
  }
  void Clear() { listeners_.clear(); }
  std::size_t Count() const { return listeners_.size(); }
  bool Empty() const { return listeners_.empty(); }

  void Raise(Args... args) const {
    if (listeners_.empty()) return;
    const std::vector<Handler> snapshot = listeners_;
    for (const auto& listener : snapshot) listener(args...);
  }

  Event& operator+=(const Handler& handler) {
    Add(handler);
    return *this;
  }
  Event& operator-=(const Handler& handler) {
    Remove(handler);
    return *this;
  }

 private:
  std::vector<Handler> listeners_;
};

}  // namespace engine
