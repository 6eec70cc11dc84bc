/*
 * Sets up a whole offline game for a benchmark and takes it down again. The data directory and the
 * settings instance are set for the whole process, so two of these objects must not be alive at
 * once.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "core/ConfigurationOptions.h"
#include "engine/DataDirectory.h"
#include "engine/Engine.h"
#include "engine/FakeHttpClient.h"
#include "engine/SettingsStore.h"
#include "game/GameHost.h"

namespace bench {

// The offline game on virtual time, started in `firstScene`, in a fresh data directory that goes with it.
class OfflineGame {
 public:
  explicit OfflineGame(const std::string& firstScene,
                       std::shared_ptr<engine::HttpClient> http = std::make_shared<engine::FakeHttpClient>())
      : directory_(std::filesystem::temp_directory_path() /
                   ("tolvex-bench-" + std::to_string(std::random_device{}()))) {
    // Comes first because the settings path on the next line is asked of DataDirectory.
    engine::DataDirectory::Set(directory_.string());
    settings_ = std::make_unique<engine::SettingsStore>(engine::DataDirectory::File("settings"));
    engine::SettingsStore::SetInstance(settings_.get());
    engine::EngineOptions options;
    options.assetsDirectory = TOLVEX_ASSETS_DIR;
    engine_ = std::make_unique<engine::Engine>(options);
    tolvex::ConfigurationOptions configuration;
    configuration.offline = true;
    host_ = std::make_unique<tolvex::GameHost>(*engine_, configuration, std::move(http));
    engine_->LoadFirstScene(firstScene);
  }
  // Undoes the constructor backwards: the host goes before the engine it was given, and the shared
  // settings pointer is cleared before its store is freed. The files go last.
  ~OfflineGame() {
    host_.reset();
    engine_.reset();
    engine::SettingsStore::SetInstance(nullptr);
    settings_.reset();
    engine::DataDirectory::Set("");
    // With an error code remove_all reports a failed deletion there instead of throwing out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(directory_, ec);
  }
  OfflineGame(const OfflineGame&) = delete;
  OfflineGame& operator=(const OfflineGame&) = delete;
  engine::Engine& Engine() { return *engine_; }

 private:
  std::filesystem::path directory_;
  std::unique_ptr<engine::SettingsStore> settings_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<tolvex::GameHost> host_;
};

}  // namespace bench
