#pragma once

#include <string>

#include "core/IService.h"
#include "core/INotificationManager.h"

namespace tolvex {

// The push service.
class NotificationManager : public INotificationManager, public IService {
 public:
  const std::string& Token() const override { return _token; }

 private:
  std::string _token;
};

}  // namespace tolvex
