/*
 * Shows the contest rules with their figures taken from the player defaults in the content tables.
 * Init finds the three texts and gives the background and both buttons one close handler; Show
 * then writes the starting cash, the spins and the daily addition. Init has to come first, as Show
 * silently skips a text whose reference is empty.
 */
#include "competitions/GameRulesPopUp.h"

#include <string>

#include "content/ContentTables.h"
#include "core/IUIManager.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "core/WeakTap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "wheel/WheelSounds.h"

namespace tolvex {

GameRulesPopUp::GameRulesPopUp() : RootElement("GameRulesPopUp", false) {}

void GameRulesPopUp::Init() {
  RootElement::Init();
  _popup = Root();
  const engine::GameObject& root = *Root();
  const engine::Delegate<> close = WeakTap(this, &GameRulesPopUp::OnClickButtonClose, "close");
  SetFadeTrigger(close);
  UILookup::Widget<engine::Button>(root, "Panel_Back/Button_OK").onClick.AddListener(close);
  UILookup::Widget<engine::Button>(root, "Panel_Back/Button_Close").onClick.AddListener(close);
  _textStart = &UILookup::Widget<engine::Text>(root, "Panel_Back/Text_StartValue");
  _textSpin = &UILookup::Widget<engine::Text>(root, "Panel_Back/Text_Spin");
  _textEachDay = &UILookup::Widget<engine::Text>(root, "Panel_Back/Text_EachDay");
}

void GameRulesPopUp::Show() {
  RootElement::Show();
  // Read at each opening instead of in Init, so the texts follow the defaults held at that moment.
  const PlayerDefaults& defaults = ContentTables::Shared().playerDefaults;
  if (engine::Text* text = _textStart.Get())
    text->SetText("$ " + Utilites::FormatLargeNumbers(defaults.defaultContestCash, false, 1, 0));
  // The color tags are part of the string and need a text widget that reads rich text. A default
  // of 10 spins gives a yellow 10.
  if (engine::Text* text = _textSpin.Get())
    text->SetText("<color=#FFFF00>" + std::to_string(defaults.defaultContestSpins) + "</color>");
  if (engine::Text* text = _textEachDay.Get())
    text->SetText("PLUS AN ADDITIONAL <color=#FFFF00>$" +
                  Utilites::FormatLargeNumbers(defaults.addEachDayContestCash, false, 1, 0) +
                  "</color> GETS ADDED EACH DAY");
}

void GameRulesPopUp::OnClickButtonClose() {
  KeyPress();
  // The popup is registered under POPUP_RULES, a key that differs from its root name.
  MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_RULES);
}

}  // namespace tolvex
