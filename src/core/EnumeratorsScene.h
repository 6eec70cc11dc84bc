#pragma once

#include <cstdint>
#include <string_view>

#include "core/EnumNames.h"

namespace tolvex::Enumerators {

// The scenes of the game. The app entry component's scene setting is one of these; the state
// service loads them by name (the last two have no scene).
#define TOLVEX_SCENE_VALUES(X) \
  X(SCENE_START_LOADING, 0)    \
  X(SCENE_TUTORIAL, 1)         \
  X(SCENE_LOADING, 2)          \
  X(SCENE_MAIN_MENU, 3)        \
  X(SCENE_PERSONAL_TRADE, 4)   \
  X(SCENE_TRADE_WHEEL, 5)      \
  X(SCENE_LEGENDS, 6)          \
  X(SCENE_IFC, 7)              \
  X(SCENE_ADMIN, 8)            \
  X(SCENE_SERVER, 9)
enum class Scene : int32_t { TOLVEX_SCENE_VALUES(TOLVEX_ENUM_VALUE) };

}  // namespace tolvex::Enumerators

TOLVEX_ENUM_NAMES(tolvex::Enumerators::Scene, TOLVEX_SCENE_VALUES)
