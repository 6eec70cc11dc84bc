#pragma once

#include "core/GameRegistry.h"

namespace tolvex {

// Registers the application core's pages, popups and scene components.
void RegisterCore(GameRegistry& registry);

}  // namespace tolvex
