#pragma once

#include <iosfwd>
#include <memory>

#include "AppOptions.h"

namespace engine {
class HttpClient;
}

namespace tolvex {

// Runs the game as the `tolvex` executable does: the data directory and settings store, an engine
// on virtual time (or on the wall clock, `realTime`) over the game's assets, the start scene, and
// the text front-end reading commands from `in` (`interactive` when a person types them at a
// terminal). Returns the exit status: 0, 2 for a malformed script command, 1 when the game cannot
// start (reason on `err`).
// The game's HTTP requests go to `http` when given (tests), else to the real client.
int RunApp(const AppOptions& options, std::istream& in, bool interactive, std::ostream& out, std::ostream& err,
           std::shared_ptr<engine::HttpClient> http = nullptr);

}  // namespace tolvex
