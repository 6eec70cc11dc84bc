#pragma once

#include <string>

namespace tolvex {

// Push notifications.
class INotificationManager {
 public:
  virtual ~INotificationManager() = default;

  // The push registration token; empty until the push back-end reports one.
  virtual const std::string& Token() const = 0;
  // Listens to the push back-end's token and message reports.
  virtual void Subscribe() = 0;
};

}  // namespace tolvex
