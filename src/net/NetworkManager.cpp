#include "net/NetworkManager.h"

#include "core/GameSettings.h"
#include "core/MM.h"
#include "core/Main.h"
#include "engine/platform/DeviceInfo.h"
#include "core/IDebugManager.h"

namespace tolvex {

void NetworkManager::Init() {
  _isConnected = false;
  if (!GameSettings::Current().isUseServer) _isCanPlay = true;
  if (Main* main = Main::Instance()) main->GetLocation();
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

}  // namespace tolvex
