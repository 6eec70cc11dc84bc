#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/Delegate.h"

namespace engine {

// A multicast event. Raising calls a snapshot of the listeners taken at the start of the raise,
// so a listener may subscribe or unsubscribe (itself or others) while it runs. An exception from
// a listener ends the raise and reaches the raiser, as with any multicast delegate.
//
// The listener list is shared with the raises under way and copied only when it changes during
// one, so a raise allocates nothing.
template <class... Args>
class Event {
 public:
  using Handler = Delegate<Args...>;

  void Add(const Handler& handler) {
    if (handler) writable().push_back(handler);
  }
  // Removes the most recently added equal listener; no match is no error.
  void Remove(const Handler& handler) {
    if (!Contains(handler)) return;
    auto& list = writable();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
      if (*it == handler) {
        list.erase(std::next(it).base());
        return;
      }
    }
  }
  bool Contains(const Handler& handler) const {
    if (!listeners_) return false;
    for (const auto& l : *listeners_)
      if (l == handler) return true;
    return false;
  }
  void Clear() { listeners_.reset(); }
  std::size_t Count() const { return listeners_ ? listeners_->size() : 0; }
  bool Empty() const { return Count() == 0; }

  void Raise(Args... args) const {
    if (Empty()) return;
    const std::shared_ptr<const List> snapshot = listeners_;
    for (const auto& listener : *snapshot) listener(args...);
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
  using List = std::vector<Handler>;
  List& writable() {
    if (!listeners_)
      listeners_ = std::make_shared<List>();
    else if (listeners_.use_count() > 1)
      listeners_ = std::make_shared<List>(*listeners_);
    return *listeners_;
  }

  std::shared_ptr<List> listeners_;
};

}  // namespace engine
