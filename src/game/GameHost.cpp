/*
 * Ties the game's process-wide state to one object's lifetime.
 */
#include "game/GameHost.h"

#include "core/GameClient.h"
#include "game/GameRegistration.h"
#include "core/GameConfiguration.h"
#include "core/GameSettings.h"
#include "core/HttpService.h"
#include "engine/Engine.h"
#include "platform/CurlHttpClient.h"
#include "platform/OnDemandHttpClient.h"

namespace tolvex {

GameHost::GameHost(engine::Engine& engine, const ConfigurationOptions& options, std::shared_ptr<engine::HttpClient> http)
    : _engine(engine) {
  GameConfiguration::Apply(options, engine.Scenes().AssetsDirectory());
  // The destructor does not run for an object whose constructor throws, so the configuration
  // applied above has to be dropped here.
  try {
    RegisterGameComponents();
    // Passes a factory instead of a client, so no CurlHttpClient is made on this line.
    if (!http)
      http = std::make_shared<engine::OnDemandHttpClient>([] { return std::make_shared<engine::CurlHttpClient>(); });
    HttpService::Install(std::move(http));
  } catch (...) {
    GameConfiguration::Reset();
    throw;
  }
}

GameHost::~GameHost() {
  // Quitting comes first, while the services and the configuration still exist for code that runs
  // during the shutdown.
  _engine.Quit();
  GameClient::DestroyInstance();
  GameConfiguration::Reset();
  GameSettings::Current() = {};
}

}  // namespace tolvex
