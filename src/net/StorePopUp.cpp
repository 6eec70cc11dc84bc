/*
 * Sells packs and offers a rewarded video from a row of panels. Init fills them once: the first is
 * the video panel, the others each hold a pack index that OnClickButtonBuy hands to the in-app
 * store. Show hides the last panel when the player no longer sees ads, and listens for player data
 * changes until Hide.
 */
#include "net/StorePopUp.h"

#include <memory>

#include "content/ContentTables.h"
#include "core/EnumeratorsUI.h"
#include "core/IPlayerManager.h"
#include "core/ISoundManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "core/WeakTap.h"
#include "net/IADManager.h"
#include "platform/InAppStore.h"
#include "player/Player.h"

namespace tolvex {

namespace {

using Enumerators::UIElementEnum;

void keyPress() { MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press); }

}  // namespace

void StorePopUp::BuyPanel::Find(engine::GameObject& panel, bool hasRewardText) {
  _panel = &panel;
  engine::GameObject& buy = UILookup::Child(panel, "Button_Buy");
  button = buy.GetComponent<engine::Button>();
  if (button.Get() == nullptr) throw UIObjectMissing(buy.Path() + " (its widget)");
  if (hasRewardText) _rewardText = &UILookup::Widget<engine::Text>(panel, "Text_Score");
  // Panels with a reward text keep their button label under another name, and that label holds
  // either the video caption or the price.
  _label = &UILookup::Widget<engine::Text>(buy, hasRewardText ? "Text_NameBtn" : "Text_Price");
}

void StorePopUp::BuyPanel::SetDataVdeo(const std::string& reward) {
  if (engine::Text* text = _rewardText.Get()) text->SetText(reward);
  if (engine::Text* label = _label.Get()) label->SetText(WatchVideoLabel);
}

void StorePopUp::BuyPanel::SetData(int packIndex) {
  pack = packIndex;
  const auto& defaults = ContentTables::Shared().playerDefaults.purchasesDefaultPricesTexts;
  // The store's price wins; an absent or empty one falls back to the default at the same index.
  // With three defaults and no store prices, pack 2 still gets a text but pack 3 an empty label.
  std::string price = engine::InAppStore::Current().LocalizedPrice(packIndex).value_or(std::string());
  if (price.empty() && packIndex >= 0 && static_cast<std::size_t>(packIndex) < defaults.size())
    price = defaults[static_cast<std::size_t>(packIndex)];
  if (engine::Text* label = _label.Get()) label->SetText(price);
}

void StorePopUp::BuyPanel::HidePurchase() {
  if (engine::GameObject* panel = _panel.Get()) panel->SetActive(false);
}

void StorePopUp::Init() {
  engine::GameObject* popup = Utilites::Find("StorePopUp", false);
  if (popup == nullptr) throw UIObjectMissing("StorePopUp");
  _popup = popup;
  for (std::size_t i = 0; i < PanelCount; ++i) {
    engine::GameObject& panel = UILookup::Child(*popup, "ContainerParent/ButtonsContainer/Button_Buy_" + std::to_string(i));
    _panels[i].Find(panel, i == 0 || i + 1 == PanelCount);
  }
  _panels[0].SetDataVdeo("1");
  _panels[0].button->onClick.AddListener(WeakTap(this, &StorePopUp::OnClickButtonWatchVideo, "video"));
  for (std::size_t i = 1; i < PanelCount; ++i) {
    // Panel 0 sells nothing, so packs lag by one: panel 1 gets pack 0 and the last panel gets
    // PanelCount - 2.
    _panels[i].SetData(static_cast<int>(i) - 1);
    // Lets a tap on a button that outlives the popup do nothing. The popup must already be owned
    // by a shared_ptr here, or the weak pointer is empty and the taps are ignored.
    std::weak_ptr<UIElement> weak = weak_from_this();
    _panels[i].button->onClick.AddListener(engine::Delegate<>::Bind(this, "buy" + std::to_string(i), [weak, this, i] {
      if (weak.lock()) OnClickButtonBuy(i);
    }));
  }
  UILookup::Widget<engine::Button>(*popup, "Button_Close")
      .onClick.AddListener(WeakTap(this, &StorePopUp::OnClickButtonClose, "close"));
  popup->SetActive(false);
}

void StorePopUp::Show() {
  hideNoAdsWhenOff();
  _subscriptions.Add(MM::PlayerManager().SyncPlayerDataEvent(), ChangedMethod(this, &StorePopUp::OnSyncPlayerDataEvent));
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(true);
}

void StorePopUp::Hide() {
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(false);
  _subscriptions.Clear();
}

void StorePopUp::hideNoAdsWhenOff() {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  // With no player yet the panel is left as it is.
  if (player && !player->isShowADS) _panels.back().HidePurchase();
}

void StorePopUp::OnSyncPlayerDataEvent(const std::string& action) {
  // Removes the panel while the popup is open, without waiting for the next Show.
  if (action == "RemoveADS") hideNoAdsWhenOff();
}

void StorePopUp::OnClickButtonWatchVideo() {
  keyPress();
  IADManager& ads = MM::AdManager();
  if (ads.IsLoaded(Enumerators::AdsType::REWARDED))
    ads.ShowAD(Enumerators::AdsType::REWARDED, Enumerators::AdsCaller::SHOP_FREEDOM_CREDIT);
  else
    MM::UIManager().ShowPopup(UIElementEnum::POPUP_NO_VIDEO_AVALIABLE);
}

void StorePopUp::OnClickButtonBuy(std::size_t panel) {
  keyPress();
  engine::InAppStore::Current().Purchase(_panels[panel].pack);
}

void StorePopUp::OnClickButtonClose() {
  keyPress();
  MM::UIManager().HidePopup(UIElementEnum::POPUP_STORE);
}

}  // namespace tolvex
