#include "home/MainMenuPage.h"

#include "core/ISoundManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/UILookup.h"
#include "engine/ui/Button.h"

namespace tolvex {

MainMenuPage::MainMenuPage() : RootElement("MainMenuPage") {}

void MainMenuPage::Init() {
  RootElement::Init();
  _bottomScroll = std::make_unique<BottomScroll>(UILookup::Child(*Root(), "Panel_BtmInfo/ScrollRect_BtmInfo"));
  const std::weak_ptr<UIElement> alive = weak_from_this();
  UILookup::Widget<engine::Button>(*Root(), "Button_BuySellInvest")
      .onClick.AddListener(engine::Delegate<>::Bind(this, "buySellInvest", [alive] {
        if (!alive.lock()) return;
        MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press);
        MM::UIManager().ShowPopup(Enumerators::UIElementEnum::POPUP_TRADE_STOCKS);
      }));
}

void MainMenuPage::Show() {
  RootElement::Show();
  MM::TimerManager().AddTimer(OnTimerHandler(this, &MainMenuPage::TimerToStartBottomScroll), {},
                              BottomScrollStartDelay);
}

void MainMenuPage::Dispose() {
  MM::TimerManager().StopTimer(OnTimerHandler(this, &MainMenuPage::TimerToStartBottomScroll));
  if (_bottomScroll) _bottomScroll->Dispose();
}

void MainMenuPage::TimerToStartBottomScroll(const TimerParameters&) {
  if (_bottomScroll) _bottomScroll->DoMove(true);
}

}  // namespace tolvex
