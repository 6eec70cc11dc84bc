#include "core/ErrorReport.h"

#include "core/GameClient.h"
#include "core/MM.h"
#include "engine/Log.h"
#include "core/IDebugManager.h"

namespace tolvex {

void ReportError(const std::string& line) {
  if (GameClient::Existing() != nullptr)
    MM::DebugManager().LogError(line);
  else
    engine::Log::Error(line);
}

}  // namespace tolvex
