/*
 * Shows a season notice once and remembers that in the settings store; the OK button, the close
 * button and the fade all end in the same handler.
 */
#include "competitions/NextSeasonPopUp.h"

#include "core/IUIManager.h"
#include "core/UILookup.h"
#include "core/WeakTap.h"
#include "engine/SettingsStore.h"
#include "engine/ui/Button.h"
#include "wheel/WheelSounds.h"

namespace tolvex {

namespace {
constexpr const char* kShownKey = "isShowNextSeason";
}

NextSeasonPopUp::NextSeasonPopUp() : RootElement("NextSeasonPopUp") {}

void NextSeasonPopUp::Init() {
  RootElement::Init();
  _popup = Root();
  const engine::GameObject& root = *Root();
  const engine::Delegate<> close = WeakTap(this, &NextSeasonPopUp::OnClickButtonOK, "ok");
  SetFadeTrigger(close);
  UILookup::Widget<engine::Button>(root, "Panel_Center/Button_Close").onClick.AddListener(close);
  UILookup::Widget<engine::Button>(root, "Panel_Center/Button_OK").onClick.AddListener(close);
}

void NextSeasonPopUp::ShowOnce() {
  engine::SettingsStore& settings = engine::SettingsStore::Instance();
  // A missing key reads as 0, which lets the notice through; any other value stops it.
  if (settings.GetInt(kShownKey, 0) != 0) return;
  MM::UIManager().ShowPopup(Enumerators::UIElementEnum::POPUP_NEXT_SEASON);
  // The mark is set on showing and not on closing, so a notice that was never dismissed still
  // counts as shown.
  settings.SetInt(kShownKey, 1);
  // Stored at once, so a game that ends before a normal quit does not show the notice again.
  settings.Save();
}

void NextSeasonPopUp::OnClickButtonOK() {
  KeyPress();
  MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_NEXT_SEASON);
}

}  // namespace tolvex
