/*
 * Builds one run of the game, plays commands through it and takes it down again. AppSession sets
 * up the settings store, engine, host, first scene and front-end in that order, and tears them
 * down in reverse. Both RunApp forms go through runSession, which turns an exception into a
 * message and status 1, and differ only in where the commands come from.
 */
#include "AppRunner.h"

#include <ostream>

#include "CommandInput.h"
#include "game/GameHost.h"
#include "engine/DataDirectory.h"
#include "engine/Engine.h"
#include "engine/SettingsStore.h"
#include "engine/video/VideoPlayer.h"

namespace tolvex {

namespace {

std::unique_ptr<engine::SettingsStore> openSettings(const AppOptions& options) {
  engine::DataDirectory::Configure("tolvex", "TOLVEX_DATA_DIR");
  // The chosen directory must be set before it is checked and before the settings path is asked
  // for, or both would use the default one.
  if (!options.dataDirectory.empty()) engine::DataDirectory::Set(options.dataDirectory);
  // Found only at the end, a run's progress would be lost with nothing said; so the start stops.
  engine::DataDirectory::RequireWritable();
  auto settings = std::make_unique<engine::SettingsStore>(engine::DataDirectory::File("settings"));
  // The global instance is a plain pointer to the store that the session owns, so it has to be
  // cleared before the store goes.
  engine::SettingsStore::SetInstance(settings.get());
  return settings;
}

}  // namespace

AppSession::AppSession(const AppOptions& options, bool interactive, std::shared_ptr<engine::HttpClient> http)
    : _settings(openSettings(options)) {
  // A constructor that throws gets no destructor call, so the catch block does the same teardown
  // itself. The front-end is made last and needs no reset there.
  try {
    engine::EngineOptions engineOptions;
    engineOptions.assetsDirectory = TOLVEX_ASSETS_DIR;
    engineOptions.virtualTime = !options.RunsOnRealTime(interactive);
    if (options.localTime) engineOptions.virtualLocalStart = *options.localTime;
    _engine = std::make_unique<engine::Engine>(engineOptions);
    _host = std::make_unique<GameHost>(*_engine, options.configuration, std::move(http));
    _engine->LoadFirstScene(options.scene);

    FrontEndOptions frontEnd;
    frontEnd.settleSeconds = options.settleSeconds;
    frontEnd.quiet = options.quiet;
    frontEnd.interactive = interactive;
    frontEnd.changesOnly = options.changesOnly.value_or(interactive);
    // A touch during a full-screen movie ends the movie and reaches no control.
    frontEnd.onTap = [] { return engine::VideoPlayer::Current().Skip(); };
    _frontEnd = std::make_unique<TextFrontEnd>(*_engine, frontEnd);
  } catch (...) {
    _host.reset();
    _engine.reset();
    engine::SettingsStore::SetInstance(nullptr);
    throw;
  }
}

AppSession::~AppSession() {
  _frontEnd.reset();
  _host.reset();
  _engine.reset();
  engine::SettingsStore::SetInstance(nullptr);
}

// Saving comes after End, so settings changed while the front-end ends are kept too.
int AppSession::Finish(std::ostream& out) {
  const int status = _frontEnd->End(out);
  _settings->Save();
  return status;
}

namespace {

// One whole run: the session, its commands played by `play`, the settings kept.
template <class Play>
int runSession(const AppOptions& options, bool interactive, std::ostream& out, std::ostream& err,
               std::shared_ptr<engine::HttpClient> http, Play play) {
  try {
    // An exception from the start or from a command skips Finish, and with it the save there.
    AppSession session(options, interactive, std::move(http));
    play(session);
    return session.Finish(out);
  } catch (const std::exception& e) {
    err << "tolvex: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace

int RunApp(const AppOptions& options, std::istream& in, bool interactive, std::ostream& out, std::ostream& err,
           std::shared_ptr<engine::HttpClient> http) {
  return runSession(options, interactive, out, err, std::move(http),
                    [&](AppSession& session) { session.FrontEnd().Run(in, out, err); });
}

int RunApp(const AppOptions& options, int fd, bool interactive, std::ostream& out, std::ostream& err) {
  return runSession(options, interactive, out, err, nullptr, [&](AppSession& session) {
    // Made inside the callback because it needs the clock of the session's engine, which exists
    // only by then.
    DescriptorInput input(fd, session.Engine().GetClock());
    session.FrontEnd().Run(input, out, err);
  });
}

}  // namespace tolvex
