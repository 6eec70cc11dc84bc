/*
 * Fills the registry with the home screens: pages and popups go into the UI table under their
 * element ids, scene components into the component table under string names.
 */
#include "home/HomeRegistration.h"

#include "core/UIElementRegistry.h"
#include "engine/ComponentRegistry.h"
#include "home/ChristmasArtShower.h"
#include "home/MainMenuPage.h"
#include "home/MainPopUp.h"
#include "home/MessagesPage.h"
#include "home/SettingsPopUp.h"
#include "home/ShowVideo.h"
#include "home/TutorPopup.h"
#include "home/TutorialPage.h"
#include "home/TutorialSHRPopUp.h"

namespace tolvex {

void RegisterHome(GameRegistry& registry) {
  using enum Enumerators::UIElementEnum;
  UIElementRegistry& ui = registry.ui;
  ui.Add<TutorPopup>(POPUP_TUTOR);
  ui.Add<TutorialSHRPopUp>(POPUP_TUTORIAL_S_H_R);
  ui.Add<MessagesPage>(PAGE_MESSAGES);
  ui.Add<TutorialPage>(PAGE_TUTORIAL);
  ui.Add<MainMenuPage>(PAGE_MAIN_MENU);
  ui.Add<MainPopUp>(POPUP_MAIN);
  ui.Add<SettingsPopUp>(POPUP_SETTINGS);
  registry.components.Add<ChristmasArtShower>("ChristmasArtShower");
  registry.components.Add<ShowVideo>("ShowVideo");
  // The quoted names stand apart from the method pointers, so renaming a method in C++ leaves the
  // registered operation name as it was. The component is added before its operations.
  registry.components.AddOperation<ShowVideo>("ShowVideo", "PlayVideo0", &ShowVideo::PlayVideo0);
  registry.components.AddOperation<ShowVideo>("ShowVideo", "PlayVideo1", &ShowVideo::PlayVideo1);
  registry.components.AddOperation<ShowVideo>("ShowVideo", "PlayVideo2", &ShowVideo::PlayVideo2);
  registry.components.AddOperation<ShowVideo>("ShowVideo", "PlayVideo3", &ShowVideo::PlayVideo3);
}

}  // namespace tolvex
