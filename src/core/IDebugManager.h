#pragma once

#include <string>

namespace tolvex {

// The game's diagnostic messages; both operations write only while the debug setting is on.
class IDebugManager {
 public:
  virtual ~IDebugManager() = default;

  // One line in red, stamped with the local time and the calling thread's number, on the
  // developer page only.
  virtual void LogError(const std::string& errorMessage) = 0;
  // One plain line, to the engine's log and to the developer page.
  virtual void Log(const std::string& message) = 0;
  // Whether lines are written now, so that a caller on a busy path can leave unbuilt a line nobody reads.
  virtual bool IsOn() const = 0;
};

}  // namespace tolvex
