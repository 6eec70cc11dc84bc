#include "net/NetworkManager.h"

#include "core/GameSettings.h"
#include "core/MM.h"
#include "engine/platform/DeviceInfo.h"

namespace tolvex {

void NetworkManager::Init() {
  _isConnected = false;
  if (!GameSettings::Current().isUseServer) _isCanPlay = true;
}

void NetworkManager::StopClient() {
  if (_isConnected) {
    MM::DebugManager().Log("Client was stopped");
    _isConnected = false;
  } else {
    MM::DebugManager().Log("Client doesn't running");
  }
}

std::string NetworkManager::Device() const { return engine::DeviceInfo::Current().Model(); }

// The server link is not built yet: a login can only be dropped, and with a server that is logged.
void NetworkManager::Request_LogIn(bool, std::vector<std::optional<std::string>>) {
  if (GameSettings::Current().isUseServer) MM::DebugManager().Log("C_LogInUid_S not sent: no server link");
}

void NetworkManager::Request_LogInOldId(bool, std::vector<std::optional<std::string>>) {
  if (GameSettings::Current().isUseServer) MM::DebugManager().Log("C_LogInOldID_S not sent: no server link");
}

}  // namespace tolvex
