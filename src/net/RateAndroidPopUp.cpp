/*
 * Asks the player to rate the game and remembers when they go to do it. Init finds the popup in
 * the scene, wires its two buttons and leaves it hidden. Both buttons close it through the UI
 * manager, but only the rate button opens the store link and changes saved data.
 */
#include "net/RateAndroidPopUp.h"

#include "core/EnumeratorsUI.h"
#include "core/IDataManager.h"
#include "core/ISoundManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/Main.h"
#include "core/StorageData.h"
#include "core/UILookup.h"
#include "core/UIObjectMissing.h"
#include "core/Utilites.h"
#include "core/WeakTap.h"
#include "engine/platform/LinkOpener.h"
#include "engine/ui/Button.h"

namespace tolvex {

void RateAndroidPopUp::Init() {
  engine::GameObject* popup = Utilites::Find("RateAndroidPopUp", false);
  if (popup == nullptr) throw UIObjectMissing("RateAndroidPopUp");
  _popup = popup;
  UILookup::Widget<engine::Button>(*popup, "Button_Cancel")
      .onClick.AddListener(WeakTap(this, &RateAndroidPopUp::OnClickButtonCancel, "cancel"));
  UILookup::Widget<engine::Button>(*popup, "Button_Rate")
      .onClick.AddListener(WeakTap(this, &RateAndroidPopUp::OnClickButtonRate, "rate"));
  Hide();
}

void RateAndroidPopUp::Show() {
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(true);
}

void RateAndroidPopUp::Hide() {
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(false);
}

void RateAndroidPopUp::OnClickButtonCancel() {
  MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press);
  MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_RATE_ANDROID);
}

void RateAndroidPopUp::OnClickButtonRate() {
  MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press);
  MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_RATE_ANDROID);
  engine::LinkOpener::Current().Open(Main::GooglePlay());
  // The flag is set first and then the data is marked for saving, so the save includes it. Cancel
  // leaves the flag alone.
  MM::DataManager().StorageData().isSkipRateUs = true;
  MM::DataManager().NeedSaving(true);
}

}  // namespace tolvex
