#pragma once

namespace tolvex {

// Analytics events.
class IAnalyticManager {
 public:
  virtual ~IAnalyticManager() = default;
};

}  // namespace tolvex
