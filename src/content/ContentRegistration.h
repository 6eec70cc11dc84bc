#pragma once

#include "core/GameRegistry.h"

namespace tolvex {

// Registers the scene component types of the content tables: the picture lookups.
void RegisterContent(GameRegistry& registry);

}  // namespace tolvex
