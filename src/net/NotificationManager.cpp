/*
 * Passes a push registration token on to the game server once a player with an id exists.
 * Subscribe routes the SDK's two callbacks to the main thread. The first token starts a repeating
 * timer, whose ticks compare the current id and token with the pair last sent. An incoming message
 * is only logged.
 */
#include "net/NotificationManager.h"

#include <vector>

#include "content/ContentTables.h"
#include "core/ErrorReport.h"
#include "core/INetworkManager.h"
#include "core/IPlayerManager.h"
#include "core/MM.h"
#include "engine/platform/PrintableText.h"
#include "platform/PushSdk.h"
#include "platform/SdkThread.h"
#include "player/Player.h"

namespace tolvex {

void NotificationManager::Subscribe() {
  engine::SdkThread& sdk = engine::SdkThread::Current();
  // weak_from_this yields an empty pointer unless a shared_ptr already owns this object, so
  // ownership must come before Subscribe.
  engine::PushSdk::Current().Subscribe(
      sdk.ToMainThread<const std::string&>(weak_from_this(), [this](const std::string& token) { OnTokenReceived(token); }),
      sdk.ToMainThread<const std::string&>(weak_from_this(),
                                           [this](const std::string& sender) { OnMessageReceived(sender); }));
}

void NotificationManager::OnTokenReceived(const std::string& token) {
  ReportInfo("A push registration token arrived");
  _token = token;
  // A later token only replaces _token; the running timer picks it up on its next tick, without a
  // second timer.
  if (_isChecking) return;
  _isChecking = true;
  MM::TimerManager().AddTimer(OnTimerHandler(this, &NotificationManager::TimerToSendNotification), {}, 1.0f, true);
}

void NotificationManager::TimerToSendNotification(const TimerParameters&) {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  if (!player || !player->uniqID || player->uniqID->empty()) return;
  auto key = std::make_pair(*player->uniqID, _token);
  if (_sentFor == key) return;
  // Recorded before the request goes out, so later ticks skip this pair whatever the answer.
  _sentFor = std::move(key);
  MM::NetworkManager().Request_SendNotification(
      false, std::vector<std::string>{*player->uniqID, _token, std::to_string(RePermissionKind),
                                      std::to_string(ContentTables::Shared().playerDefaults.RePermissionPopUpMilliseconds)});
}

void NotificationManager::OnMessageReceived(const std::string& sender) {
  ReportInfo("Received a new message from: " + engine::PrintableText(sender));
}

}  // namespace tolvex
