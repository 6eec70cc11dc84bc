/*
 * Sends each report to the engine log at its own level; errors go on to the debug service once a
 * locator exists.
 */
#include "core/ErrorReport.h"

#include "core/GameClient.h"
#include "core/IDebugManager.h"
#include "core/MM.h"
#include "engine/Log.h"

namespace tolvex {

namespace {

void toDeveloperPage(const std::string& line) {
  // Existing() only looks, so this test never creates the locator.
  if (GameClient::Existing() != nullptr) MM::DebugManager().LogError(line);
}

}  // namespace

void ReportError(const std::string& line) {
  engine::Log::Error(line);
  toDeveloperPage(line);
}

void ReportWarning(const std::string& line) { engine::Log::Warning(line); }

void ReportInfo(const std::string& line) { engine::Log::Info(line); }

}  // namespace tolvex
