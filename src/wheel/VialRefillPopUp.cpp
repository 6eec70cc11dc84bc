/*
 * Links the popup to the player object and server time. Init finds the widgets once and binds the
 * taps; from Show until Hide, player syncs and server-time ticks lead to SetData, which redraws
 * from the player's current state and keeps no copy of it. SetData also closes the popup, once the
 * player has no vial cooldown left. The two refill buttons change no vials themselves: one hands
 * over to the instant reopen popup, the other starts a rewarded ad.
 */
#include "wheel/VialRefillPopUp.h"

#include <memory>

#include "content/ContentTables.h"
#include "core/CooldownElement.h"
#include "core/IPlayerManager.h"
#include "core/ITimerManager.h"
#include "core/IUIManager.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "core/WeakTap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/IADManager.h"
#include "player/Player.h"
#include "wheel/InstantReopenPopUp.h"
#include "wheel/WheelSounds.h"

namespace tolvex {

using Enumerators::UIElementEnum;

VialRefillPopUp::VialRefillPopUp() : RootElement("VialRefillPopUp") {}

void VialRefillPopUp::Init() {
  RootElement::Init();
  _popup = Root();
  const engine::GameObject& root = *Root();
  _blockAD = &UILookup::Child(root, "Panel_Center/Image_BlockADButton");
  _blockAD->SetActive(false);
  _textCount = &UILookup::Widget<engine::Text>(root, "Panel_Center/Panel_Vial/Image_Vial/Text_VialsCount");
  _textTimer = &UILookup::Widget<engine::Text>(root, "Panel_Center/Text_VialRefillTimer");
  _textPrice = &UILookup::Widget<engine::Text>(root, "Panel_Center/Button_InstantRefill/Text_FCPrice");
  UILookup::Widget<engine::Button>(root, "Panel_Center/Button_InstantRefill")
      .onClick.AddListener(WeakTap(this, &VialRefillPopUp::OnClickInstantRefill, "instant"));
  UILookup::Widget<engine::Button>(root, "Panel_Center/Button_WatchVideo")
      .onClick.AddListener(WeakTap(this, &VialRefillPopUp::OnClickWatchVideo, "video"));
  const engine::Delegate<> close = WeakTap(this, &VialRefillPopUp::OnClickClose, "close");
  UILookup::Widget<engine::Button>(root, "Panel_Center/Button_Close").onClick.AddListener(close);
  // The fade shares the close button's delegate, so both ways out run OnClickClose.
  SetFadeTrigger(close);
}

void VialRefillPopUp::Show() {
  RootElement::Show();
  _subs.Add(MM::PlayerManager().SyncPlayerDataEvent(), ChangedMethod(this, &VialRefillPopUp::OnSyncPlayerDataEvent));
  _subs.Add(MM::TimerManager().ServerTimeUpdate(), DateTimeUpdate(this, &VialRefillPopUp::OnServerTimeUpdate));
  // Draws at once instead of waiting for the first event. If no cooldown is running, this call
  // already asks the UI manager to hide the popup.
  SetData();
}

void VialRefillPopUp::Hide() {
  // Show adds both handlers every time, so they have to be dropped here or a second Show would
  // register them twice.
  _subs.Clear();
  RootElement::Hide();
}

void VialRefillPopUp::Dispose() { _subs.Clear(); }

void VialRefillPopUp::SetData() {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  if (player == nullptr) return;
  const uint32_t maxVials = ContentTables::Shared().playerDefaults.maxVials;
  if (engine::Text* count = _textCount.Get())
    count->SetText(std::to_string(player->vials) + "/" + std::to_string(maxVials));
  // Runs on every redraw, so the block raised by OnClickWatchVideo lasts until the next sync or
  // time event.
  if (engine::GameObject* block = _blockAD.Get()) block->SetActive(false);
  // A null cooldown means no refill is running. The return also protects the countdown below,
  // which dereferences it.
  if (player->vialCooldown == nullptr) {
    MM::UIManager().HidePopup(UIElementEnum::POPUP_VIAL_REFILL);
    return;
  }
  if (engine::Text* timer = _textTimer.Get())
    timer->SetText(Utilites::GetTimersFormat(player->vialCooldown->OverTime - MM::TimerManager().ServerTime(), 36,
                                             "#FFFFFFFF", "#FFFFFFFF", false, false, false));
  // The price equals the number of missing vials: with three missing it reads 3.
  if (engine::Text* price = _textPrice.Get()) price->SetText(std::to_string(player->MissingVials()));
}

void VialRefillPopUp::OnSyncPlayerDataEvent(const std::string&) { SetData(); }

void VialRefillPopUp::OnServerTimeUpdate(engine::DateTime) { SetData(); }

void VialRefillPopUp::OnClickInstantRefill() {
  KeyPress();
  IUIManager& ui = MM::UIManager();
  ui.HidePopup(UIElementEnum::POPUP_VIAL_REFILL);
  const auto reopen = std::dynamic_pointer_cast<InstantReopenPopUp>(ui.GetElement(UIElementEnum::POPUP_INSTANT_REOPEN));
  if (reopen == nullptr) return;
  // The reopen popup is set up for vials before it is shown.
  reopen->ShowForVials();
  ui.ShowPopup(UIElementEnum::POPUP_INSTANT_REOPEN);
}

void VialRefillPopUp::OnClickWatchVideo() {
  KeyPress();
  IADManager& ads = MM::AdManager();
  if (!ads.IsLoaded(Enumerators::AdsType::REWARDED)) {
    // With no ad loaded only the notice opens, and this popup stays up behind it.
    MM::UIManager().ShowPopup(UIElementEnum::POPUP_NO_VIDEO_AVALIABLE);
    return;
  }
  if (engine::GameObject* block = _blockAD.Get()) block->SetActive(true);
  ads.ShowAD(Enumerators::AdsType::REWARDED, Enumerators::AdsCaller::VIAL_REFILL);
}

void VialRefillPopUp::OnClickClose() {
  KeyPress();
  MM::UIManager().HidePopup(UIElementEnum::POPUP_VIAL_REFILL);
}

}  // namespace tolvex
