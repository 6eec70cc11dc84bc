#pragma once

#include <cstdint>
#include <string_view>

#include "core/EnumNames.h"

namespace tolvex::Enumerators {

// The scenes of the game. The app entry component's scene setting is one of these; the state
// service loads them by name (the last two have no scene).
enum class Scene : int32_t {
  SCENE_START_LOADING = 0,
  SCENE_TUTORIAL = 1,
  SCENE_LOADING = 2,
  SCENE_MAIN_MENU = 3,
  SCENE_PERSONAL_TRADE = 4,
  SCENE_TRADE_WHEEL = 5,
  SCENE_LEGENDS = 6,
  SCENE_IFC = 7,
  SCENE_ADMIN = 8,
  SCENE_SERVER = 9,
};

}  // namespace tolvex::Enumerators

template <>
struct tolvex::EnumNames<tolvex::Enumerators::Scene> {
  static constexpr std::string_view names[] = {
      "SCENE_START_LOADING",  "SCENE_TUTORIAL",    "SCENE_LOADING", "SCENE_MAIN_MENU", "SCENE_PERSONAL_TRADE",
      "SCENE_TRADE_WHEEL",    "SCENE_LEGENDS",     "SCENE_IFC",     "SCENE_ADMIN",     "SCENE_SERVER",
  };
};
