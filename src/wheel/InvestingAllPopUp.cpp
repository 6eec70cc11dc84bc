/*
 * Wires a warning popup whose two buttons and faded backdrop share one close handler, and stores
 * its toggle's value as a skip flag in the player's saved data. Which flag is written depends on
 * the application state at the moment the toggle changes.
 */
#include "wheel/InvestingAllPopUp.h"

#include <memory>

#include "core/IDataManager.h"
#include "core/IStateManager.h"
#include "core/IUIManager.h"
#include "core/StorageData.h"
#include "core/UILookup.h"
#include "core/WeakTap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "wheel/WheelSounds.h"

namespace tolvex {

InvestingAllPopUp::InvestingAllPopUp() : RootElement("InvestingAllPopUp") {}

void InvestingAllPopUp::Init() {
  RootElement::Init();
  _popup = Root();
  const engine::Delegate<> close = WeakTap(this, &InvestingAllPopUp::OnClickClose, "close");
  UILookup::Widget<engine::Button>(*Root(), "Button_GotIt").onClick.AddListener(close);
  UILookup::Widget<engine::Button>(*Root(), "Button_Close").onClick.AddListener(close);
  SetFadeTrigger(close);
  auto& toggle = UILookup::Widget<engine::Toggle>(*Root(), "Toggle_DontShowAgain");
  // Unticked without notification, so preparing the popup can't overwrite a stored choice.
  toggle.SetIsOnWithoutNotify(false);
  // The handler holds the popup weakly: it doesn't prolong its life, and `this` is used only while
  // the lock succeeds.
  std::weak_ptr<UIElement> weak = weak_from_this();
  toggle.onValueChanged.AddListener(engine::Delegate<bool>::Bind(this, "toggle", [weak, this](bool value) {
    if (weak.lock()) OnToggleChanged(value);
  }));
}

void InvestingAllPopUp::OnClickClose() {
  KeyPress();
  MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_INVESTING_ALL);
}

void InvestingAllPopUp::OnToggleChanged(bool value) {
  using enum Enumerators::ApplicationState;
  IDataManager& data = MM::DataManager();
  const Enumerators::ApplicationState state = MM::StateManager().AppState();
  // In other states neither flag changes, though a save is still requested.
  if (state == STATE_PERSONAL_TRADE)
    data.StorageData().isSkipInvestAllPersonalTrade = value;
  else if (state == STATE_TRADE_WHEEL)
    data.StorageData().isSkipInvestAllTradeWheel = value;
  data.NeedSaving(true);
}

}  // namespace tolvex
