#pragma once

#include "core/GameRegistry.h"

namespace tolvex {

// Registers this part's pages, popups and scene components.
void RegisterCompetitions(GameRegistry& registry);

}  // namespace tolvex
