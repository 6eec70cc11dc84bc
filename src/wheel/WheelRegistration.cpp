/*
 * Registers the wheel's page and popups, tying each UIElementEnum value to the class that serves
 * it, and gives BottomScroll the maker for its cards. A further wheel popup needs its own Add line
 * here under its enum value.
 */
#include "wheel/WheelRegistration.h"

#include "core/UIElementRegistry.h"
#include "player/BottomScroll.h"
#include "wheel/CantSpinNowPopUp.h"
#include "wheel/ClientInfoMessagePopUp.h"
#include "wheel/ClientInfoPopUp.h"
#include "wheel/ClientMessagePopUp.h"
#include "wheel/ClientPanel.h"
#include "wheel/FreeFCPopUp.h"
#include "wheel/HowToInvestPopUp.h"
#include "wheel/InstantReopenPopUp.h"
#include "wheel/InvestingAllPopUp.h"
#include "wheel/NewClientOpenedPopUp.h"
#include "wheel/NiceInvestingPopUp.h"
#include "wheel/SelectAccountPopUp.h"
#include "wheel/TradeWheelPage.h"
#include "wheel/VialRefillPopUp.h"

namespace tolvex {

void RegisterWheel(GameRegistry& registry) {
  using enum Enumerators::UIElementEnum;
  UIElementRegistry& ui = registry.ui;
  ui.Add<FreeFCPopUp>(POPUP_FREE_F_C);
  ui.Add<CantSpinNowPopUp>(POPUP_CANT_SPIN_NOW);
  ui.Add<ClientMessagePopUp>(POPUP_CLIENT_MESSAGE);
  ui.Add<InvestingAllPopUp>(POPUP_INVESTING_ALL);
  ui.Add<NiceInvestingPopUp>(POPUP_NICE_INVESTING);
  ui.Add<TradeWheelPage>(PAGE_TRADE_WHEEL);
  ui.Add<NewClientOpenedPopUp>(POPUP_NEW_CLIENT_OPENED);
  ui.Add<ClientInfoMessagePopUp>(POPUP_CLIENT_INFO_MESSAGE);
  ui.Add<HowToInvestPopUp>(POPUP_HOW_TO_INVEST);
  ui.Add<InstantReopenPopUp>(POPUP_INSTANT_REOPEN);
  ui.Add<VialRefillPopUp>(POPUP_VIAL_REFILL);
  ui.Add<ClientInfoPopUp>(POPUP_CLIENT_INFO);
  ui.Add<SelectAccountPopUp>(POPUP_SELECT_ACCOUNT);
  // The maker returns a ClientPanel through the BottomScroll::Card base, and the unique_ptr hands
  // its ownership to the caller. The lambda captures nothing, so it does not depend on how long
  // the registry lives.
  BottomScroll::SetCardMaker([](engine::GameObject& card, int32_t num) -> std::unique_ptr<BottomScroll::Card> {
    return std::make_unique<ClientPanel>(card, num);
  });
}

}  // namespace tolvex
