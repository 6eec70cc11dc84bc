#pragma once

#include "core/IService.h"
#include "net/INotificationManager.h"

namespace tolvex {

// The push service.
class NotificationManager : public INotificationManager, public IService {};

}  // namespace tolvex
