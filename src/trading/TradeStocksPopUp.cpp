/*
 * Offers the ways to trade and counts down to the end of the current contest. Show works out that
 * end time and writes the first countdown; later calls to ServerTimeUpdate rewrite it from the
 * server's clock. The contest and invest buttons both open the trade wheel in its non-client mode,
 * the client button swaps this popup for the account chooser, and the personal one changes the
 * application state.
 */
#include "trading/TradeStocksPopUp.h"

#include "core/IPlayerManager.h"
#include "core/ISoundManager.h"
#include "core/IStateManager.h"
#include "core/ITimerManager.h"
#include "core/ITradeWheelManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "engine/ui/Button.h"
#include "player/Tournament.h"
#include "trading/WeakTap.h"

namespace tolvex {

using Enumerators::ApplicationState;
using Enumerators::UIElementEnum;

void TradeStocksPopUp::Init() {
  // The reference is taken without a test, so the popup object must exist when Init runs.
  engine::GameObject& popup = *Utilites::Find("TradeStocksPopUp");
  _popup = &popup;
  _panelActualTimer = &UILookup::Child(popup, "Button_InvestAContest/Text_ActualTimer");
  _panelActualTimer->SetActive(false);
  // Pairs a button's path with its handler; it captures the popup by reference and is used only
  // within Init.
  const auto bind = [&popup](const char* path, engine::Delegate<> tap) {
    UILookup::Widget<engine::Button>(popup, path).onClick.AddListener(tap);
  };
  bind("Button_InvestAContest", WeakTap(this, &TradeStocksPopUp::OnClickButtonIvestACotest, "contest"));
  bind("Button_TradeInvest", WeakTap(this, &TradeStocksPopUp::OnClickButtonTradeIvest, "invest"));
  bind("Button_TradeClient", WeakTap(this, &TradeStocksPopUp::OnClickButtonTradeCliet, "client"));
  bind("Button_TradeMy", WeakTap(this, &TradeStocksPopUp::OnClickButtonTradeMy, "my"));
  bind("Button_Close", WeakTap(this, &TradeStocksPopUp::OnClickButtonClose, "close"));
  _textTimer = &UILookup::Widget<engine::Text>(popup, "Button_InvestAContest/Text_Timer");
  _imageClient0 = &UILookup::Child(popup, "Image_Client0");
  _imageAmazon = &UILookup::Child(popup, "Button_InvestAContest/Image_Amazon");
}

void TradeStocksPopUp::Show() {
  // The popup must be active before the countdown is written below, because ServerTimeUpdate
  // returns early while it is inactive.
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(true);
  const std::shared_ptr<Tournament> tournament = MM::PlayerManager().Tournament();
  // The end is start plus duration, read anew at each opening so that a new contest is picked up.
  // With no contest it is a default DateTime, which replaces the end of an earlier one.
  tournamentEndTime = tournament ? tournament->tournamentStart + tournament->tournamentDuration : engine::DateTime();
  // Writing the time now avoids showing an old countdown until the next server update arrives.
  ServerTimeUpdate(MM::TimerManager().ServerTime());
  if (engine::GameObject* image = _imageAmazon.Get()) image->SetActive(false);
}

void TradeStocksPopUp::Hide() {
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(false);
}

void TradeStocksPopUp::ServerTimeUpdate(engine::DateTime serverTime) {
  const engine::GameObject* popup = _popup.Get();
  engine::Text* text = _textTimer.Get();
  // Updates can arrive while the popup is hidden or before Init has found the text; both cases
  // leave the text untouched.
  if (popup == nullptr || !popup->ActiveSelf() || text == nullptr) return;
  const engine::TimeSpan span = tournamentEndTime - serverTime;
  // Zero still counts as time left. With the end at 12:00:00, a server time of 11:59:30 prints 30
  // seconds and 12:00:00 prints zero, while 12:00:01 clears the text.
  text->SetText(span >= engine::TimeSpan::Zero()
                    ? Utilites::GetTimersFormat(span, TimerTextSize, "yellow", "yellow", false, false, false)
                    : std::string());
}

// Shared by two buttons and static, since it works only through the managers. The state changes
// first, then the wheel gets its companies with no client given and is marked as not a client's.
void TradeStocksPopUp::OpenContestWheel() {
  MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press);
  MM::StateManager().ChangeApplicationState(ApplicationState::STATE_TRADE_WHEEL);
  ITradeWheelManager& wheel = MM::TradeWheelManager();
  wheel.GenerateCompanys(nullptr);
  wheel.IsClient(false);
}

void TradeStocksPopUp::OnClickButtonIvestACotest() { OpenContestWheel(); }

void TradeStocksPopUp::OnClickButtonTradeIvest() { OpenContestWheel(); }

void TradeStocksPopUp::OnClickButtonTradeCliet() {
  MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press);
  IUIManager& ui = MM::UIManager();
  // The account chooser opens before this popup is hidden.
  ui.ShowPopup(UIElementEnum::POPUP_SELECT_ACCOUNT);
  ui.HidePopup(UIElementEnum::POPUP_TRADE_STOCKS);
}

void TradeStocksPopUp::OnClickButtonTradeMy() {
  MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press);
  MM::StateManager().ChangeApplicationState(ApplicationState::STATE_PERSONAL_TRADE);
}

void TradeStocksPopUp::OnClickButtonClose() {
  MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press);
  MM::UIManager().HidePopup(UIElementEnum::POPUP_TRADE_STOCKS);
}

}  // namespace tolvex
