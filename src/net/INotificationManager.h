#pragma once

namespace tolvex {

// Push notifications.
class INotificationManager {
 public:
  virtual ~INotificationManager() = default;
};

}  // namespace tolvex
