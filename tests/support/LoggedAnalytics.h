#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/EnumeratorsAnalyticEvents.h"
#include "platform/AnalyticsSdk.h"

namespace testsupport {

// The game's analytics events as the analytics SDK stand-in logged them, oldest first, read live: what a test
// looks at instead of any state of the game's own. The SDK's app-open event is left out.
class LoggedAnalytics {
 public:
  using Event = tolvex::Enumerators::AnalyticEvents;

  const std::vector<Event>& events() const {
    const std::vector<std::string>& logged = engine::AnalyticsSdk::Current().Logged();
    if (logged.size() < _read) {
      _events.clear();
      _read = 0;
    }
    for (; _read < logged.size(); ++_read)
      if (const auto event = tolvex::EnumFromName<Event>(logged[_read])) _events.push_back(*event);
    return _events;
  }
  std::vector<Event>::const_iterator begin() const { return events().begin(); }
  std::vector<Event>::const_iterator end() const { return events().end(); }
  std::size_t size() const { return events().size(); }
  bool empty() const { return events().empty(); }
  const Event& operator[](std::size_t index) const { return events()[index]; }
  const Event& back() const { return events().back(); }

 private:
  mutable std::vector<Event> _events;
  mutable std::size_t _read = 0;
};

}  // namespace testsupport
