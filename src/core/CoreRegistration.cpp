/*
 * Ties the core's UI classes to their enum values and its scene components to text names, then
 * lets the sound and effect modules register their own.
 */
#include "core/CoreRegistration.h"

#include "core/CustomDefineTester.h"
#include "core/DeveloperDebug.h"
#include "core/EffectComponents.h"
#include "core/InfiniteScroll.h"
#include "core/LoadingPage.h"
#include "core/Main.h"
#include "core/SoundComponents.h"
#include "core/SplashController.h"
#include "core/StartLoadingPage.h"
#include "core/UIElementRegistry.h"
#include "core/WaitPopUp.h"
#include "engine/ComponentRegistry.h"

namespace tolvex {

void RegisterCore(GameRegistry& registry) {
  using enum Enumerators::UIElementEnum;
  registry.ui.Add<StartLoadingPage>(PAGE_START_LOADING);
  registry.ui.Add<LoadingPage>(PAGE_LOADING);
  registry.ui.Add<WaitPopUp>(POPUP_WAIT);

  // The name is a separate string, so renaming a class does not change the name it is registered
  // under.
  registry.components.Add<Main>("Main");
  registry.components.Add<SplashController>("SplashController");
  registry.components.Add<DeveloperDebug>("DeveloperDebug");
  registry.components.Add<CustomDefineTester>("CustomDefineTester");
  registry.components.Add<InfiniteScroll>("InfiniteScroll");
  // These two take no registry, so their entries are not added through the argument here.
  RegisterSoundComponents();
  RegisterEffectComponents();
}

}  // namespace tolvex
