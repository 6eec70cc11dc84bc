#pragma once

#include "core/Enumerators.h"

namespace tolvex {

// Analytics events.
class IAnalyticManager {
 public:
  virtual ~IAnalyticManager() = default;

  // Logs the event under its name, without parameters.
  virtual void SendEvent(Enumerators::AnalyticEvents eventType) = 0;
};

}  // namespace tolvex
