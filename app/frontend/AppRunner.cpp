#include "AppRunner.h"

#include <ostream>

#include "TextFrontEnd.h"
#include "game/GameHost.h"
#include "engine/DataDirectory.h"
#include "engine/Engine.h"
#include "engine/SettingsStore.h"
#include "engine/video/VideoPlayer.h"

namespace tolvex {

namespace {

// Installs the settings store for the run and takes it away on every way out.
class SettingsInstance {
 public:
  explicit SettingsInstance(engine::SettingsStore& store) { engine::SettingsStore::SetInstance(&store); }
  ~SettingsInstance() { engine::SettingsStore::SetInstance(nullptr); }
  SettingsInstance(const SettingsInstance&) = delete;
  SettingsInstance& operator=(const SettingsInstance&) = delete;
};

}  // namespace

int RunApp(const AppOptions& options, std::istream& in, bool interactive, std::ostream& out, std::ostream& err,
           std::shared_ptr<engine::HttpClient> http) {
  try {
    engine::DataDirectory::Configure("tolvex", "TOLVEX_DATA_DIR");
    if (!options.dataDirectory.empty()) engine::DataDirectory::Set(options.dataDirectory);
    // Found only at the end, a run's progress would be lost with nothing said; so the start stops.
    engine::DataDirectory::RequireWritable();
    engine::SettingsStore settings(engine::DataDirectory::File("settings"));
    SettingsInstance installed(settings);

    engine::EngineOptions engineOptions;
    engineOptions.assetsDirectory = TOLVEX_ASSETS_DIR;
    engineOptions.virtualTime = !options.realTime;
    if (options.localTime) engineOptions.virtualLocalStart = *options.localTime;
    engine::Engine eng(engineOptions);
    GameHost host(eng, options.configuration, std::move(http));
    eng.LoadFirstScene(options.scene);

    FrontEndOptions frontEnd;
    frontEnd.settleSeconds = options.settleSeconds;
    frontEnd.quiet = options.quiet;
    frontEnd.interactive = interactive;
    // A touch during a full-screen movie ends the movie and reaches no control.
    frontEnd.onTap = [] { return engine::VideoPlayer::Current().Skip(); };
    TextFrontEnd game(eng, frontEnd);
    const int status = game.Run(in, out, err);
    settings.Save();
    return status;
  } catch (const std::exception& e) {
    err << "tolvex: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace tolvex
