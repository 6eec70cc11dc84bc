#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/INotificationManager.h"
#include "core/IService.h"
#include "core/ITimerManager.h"

namespace tolvex {

// The push service: it keeps the registration token the push SDK reports and asks the game server for the
// reminder of kind 5 for the player. The request goes once for each pair of token and player id: a one-second
// check waits for a player with an id, and a renewed token or another player asks again.
class NotificationManager : public INotificationManager, public IService {
 public:
  static constexpr int32_t RePermissionKind = 5;

  const std::string& Token() const override { return _token; }
  void Subscribe() override;

 private:
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const std::string& sender);
  void TimerToSendNotification(const TimerParameters&);

  std::string _token;
  bool _isChecking = false;
  // The player id and token the last request went for.
  std::optional<std::pair<std::string, std::string>> _sentFor;
};

}  // namespace tolvex
