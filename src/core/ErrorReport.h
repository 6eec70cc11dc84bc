#pragma once

#include <string>

namespace tolvex {

// The one way game code reports a failure. The line always reaches the engine's log, so nothing is
// lost before the services exist or with the debug setting off; once the debug service runs, an
// error also becomes a red line of the developer page.
void ReportError(const std::string& line);
// A fault of the scene data or the assets (a missing widget, a clip that names no code): the
// engine's log only, since the developer page is the game's own log.
void ReportWarning(const std::string& line);
// A line of the engine's own log that is no failure (a platform SDK's progress), whatever the debug setting.
void ReportInfo(const std::string& line);

}  // namespace tolvex
