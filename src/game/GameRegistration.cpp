/*
 * Passes one registry object through every part of the game, so that each adds its own classes.
 */
#include "game/GameRegistration.h"

#include "competitions/CompetitionsRegistration.h"
#include "content/ContentRegistration.h"
#include "core/CoreRegistration.h"
#include "core/UIElementRegistry.h"
#include "engine/ComponentRegistry.h"
#include "home/HomeRegistration.h"
#include "net/NetRegistration.h"
#include "trading/TradingRegistration.h"
#include "wheel/WheelRegistration.h"

namespace tolvex {

void RegisterGame() {
  // Joins the two shared registries. The object is local, so a part must not keep a reference to
  // it after this call.
  GameRegistry registry{UIElementRegistry::Instance(), engine::ComponentRegistry::Instance()};
  RegisterCore(registry);
  RegisterContent(registry);
  RegisterNet(registry);
  RegisterWheel(registry);
  RegisterHome(registry);
  RegisterTrading(registry);
  RegisterCompetitions(registry);
}

}  // namespace tolvex
