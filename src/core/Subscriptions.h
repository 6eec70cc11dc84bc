#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Event.h"

namespace tolvex {

// The event subscriptions of one page, popup or service, so that "subscribes to X" and
// "unsubscribes from everything" are one call each. `Add` subscribes a handler once, however
// often it runs; `Clear` unsubscribes every handler added here. Destroying the holder does not
// unsubscribe: the game says where a page lets go (Hide or Dispose), and the events belong to
// services that may be gone by then.
class Subscriptions {
 public:
  template <class... Args>
  void Add(engine::Event<Args...>& event, const typename engine::Event<Args...>::Handler& handler) {
    if (event.Contains(handler)) return;
    event.Add(handler);
    // The holder usually owns this list, so the copy kept here must not keep the holder alive.
    const auto listed = handler.Unowned();
    _entries.push_back(Entry{[&event, listed] { event.Remove(listed); },
                             [&event, listed] { return event.Contains(listed); }});
  }

  // Unsubscribes every handler added here.
  void Clear();
  // How many of the handlers added here are still subscribed.
  std::size_t Count() const;
  bool Empty() const { return Count() == 0; }

 private:
  struct Entry {
    std::function<void()> remove;
    std::function<bool()> listed;
  };
  std::vector<Entry> _entries;
};

}  // namespace tolvex
