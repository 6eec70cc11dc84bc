/*
 * Supplies the shared promo popup with its names and buttons, and reads the link from the settings
 * on each call, empty while there is no Main.
 */
#include "net/DiscordPopUp.h"

#include "core/Main.h"

namespace tolvex {

DiscordPopUp::DiscordPopUp()
    : PromoPopUp({"DiscordPopUp", Enumerators::UIElementEnum::POPUP_DISCORD, ShowKey, "Panel_Center/Button_Discord",
                  {"Button_Close", "Button_NotNow"}, nullptr}) {}

std::string DiscordPopUp::link() const {
  const Main* main = Main::Instance();
  return main != nullptr ? main->Settings().DiscordLink : std::string();
}

}  // namespace tolvex
