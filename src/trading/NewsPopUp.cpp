/*
 * Shows the story of the news item cached in the stock market manager, coloured by good or bad
 * news, with an age that is renewed once a second. The item must be cached before Show, because
 * Show and the timer both read it from the manager. Closing goes through the UI manager's
 * HidePopup, and Hide and Dispose each stop the age timer.
 */
#include "trading/NewsPopUp.h"

#include "core/ISoundManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "player/IStockMarketManager.h"
#include "trading/NewsPanel.h"
#include "trading/WeakTap.h"

namespace tolvex {

// One close delegate serves the close button, the done button and the fade. The final Hide gives
// the popup its starting state: inactive, with no age timer.
void NewsPopUp::Init() {
  engine::GameObject* popup = Utilites::Find("NewsPopUp", false);
  _popup = popup;
  _textTimer = &UILookup::Widget<engine::Text>(*popup, "Panel_ClientBuySell/Text_Timer");
  _textInfo = &UILookup::Widget<engine::Text>(*popup, "Panel_ClientBuySell/Text_Info");
  _imageArrow = &UILookup::Widget<engine::Image>(*popup, "Panel_ClientBuySell/Image_Arrow");
  _stockPanel = std::make_unique<StockPanel>(UILookup::Child(*popup, "Panel_ClientBuySell/Panel_Stock"));
  const engine::Delegate<> close = WeakTap(this, &NewsPopUp::OnClickClose, "close");
  UILookup::Widget<engine::Button>(*popup, "Panel_ClientBuySell/Button_Close").onClick.AddListener(close);
  UILookup::Widget<engine::Button>(*popup, "Panel_ClientBuySell/Panel_ButtonDone").onClick.AddListener(close);
  SetFadeTrigger(close);
  Hide();
}

void NewsPopUp::Show() {
  if (_stockPanel) _stockPanel->ShowNews();
  const New& item = MM::StockMarketManager().CachNewsData();
  const engine::Color colour = item.isGood ? engine::Color::Green() : engine::Color::Red();
  if (engine::Text* story = _textInfo.Get()) {
    story->SetText(NewsPanel::Story(item));
    story->SetColor(colour);
  }
  if (engine::Image* arrow = _imageArrow.Get()) {
    arrow->SetColor(colour);
    // Bad news turns the arrow over about its horizontal axis, so that it points down.
    arrow->transform().localEulerAngles.x = item.isGood ? 0.0f : 180.0f;
  }
  ITimerManager& timers = MM::TimerManager();
  const OnTimerHandler ago(this, &NewsPopUp::TimerAgo);
  // Stopping first keeps a second Show from leaving two timers; the direct call fills in the age
  // at once instead of a second later.
  timers.StopTimer(ago);
  TimerAgo({});
  timers.AddTimer(ago, {}, 1.0f, true);
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(true);
}

void NewsPopUp::Hide() {
  if (_stockPanel) _stockPanel->Dispose();
  MM::TimerManager().StopTimer(OnTimerHandler(this, &NewsPopUp::TimerAgo));
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(false);
}

void NewsPopUp::Dispose() {
  MM::TimerManager().StopTimer(OnTimerHandler(this, &NewsPopUp::TimerAgo));
  if (_stockPanel) _stockPanel->Dispose();
}

// The age is server time minus the item's appearTime, taken anew on each tick, so a late tick adds
// no drift.
void NewsPopUp::TimerAgo(const TimerParameters&) {
  if (engine::Text* age = _textTimer.Get())
    age->SetText(
        NewsPanel::AgeText(MM::TimerManager().ServerTime() - MM::StockMarketManager().CachNewsData().appearTime));
}

void NewsPopUp::OnClickClose() {
  MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press);
  MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_NEWS);
}

}  // namespace tolvex
