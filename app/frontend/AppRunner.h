#pragma once

#include <iosfwd>

#include "AppOptions.h"

namespace tolvex {

// Runs the game as the `tolvex` executable does: the data directory and settings store, an engine
// on virtual time over the game's assets, the start scene, and the text front-end reading
// commands from `in` (`interactive` when a person types them at a terminal). Returns the exit
// status: 0, 2 for a malformed script command, 1 when the game cannot start (reason on `err`).
int RunApp(const AppOptions& options, std::istream& in, bool interactive, std::ostream& out, std::ostream& err);

}  // namespace tolvex
