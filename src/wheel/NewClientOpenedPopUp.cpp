/*
 * Presents a newly opened client and closes on the next press. SetClient is the way in: it fills
 * the name, level and picture, then asks the UI manager to show the popup. Show notes the current
 * press mark, and Update compares later presses with it in order to close.
 */
#include "wheel/NewClientOpenedPopUp.h"

#include <vector>

#include "core/IPlayerManager.h"
#include "core/IUIManager.h"
#include "core/UILookup.h"
#include "core/WeakTap.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "player/ActionParam.h"
#include "wheel/WheelSounds.h"

namespace tolvex {

NewClientOpenedPopUp::NewClientOpenedPopUp() : RootElement("NewClientOpenedPopUp") {}

void NewClientOpenedPopUp::Init() {
  RootElement::Init();
  _popup = Root();
  const engine::GameObject& root = *Root();
  _glow = &UILookup::Widget<engine::ParticleSystem>(root, "Image_BackFade/GlowParticle");
  _imageClient = &UILookup::Widget<engine::Image>(root, "Image_BackFade/Image_Client");
  _textName = &UILookup::Widget<engine::Text>(root, "Image_BackFade/Image_Client/Text_Name");
  _textLevel = &UILookup::Widget<engine::Text>(root, "Image_BackFade/Image_Client/Text_Level");
  // The backdrop and Update both end in OnClickClose, so closing takes the same path whichever
  // notices the tap.
  SetFadeTrigger(WeakTap(this, &NewClientOpenedPopUp::OnClickClose, "close"));
}

void NewClientOpenedPopUp::Show() {
  RootElement::Show();
  _shownAt = engine::Input::PressMark();
  if (engine::ParticleSystem* glow = _glow.Get()) glow->Play();
}

void NewClientOpenedPopUp::Update() {
  engine::GameObject* root = Root();
  // The hierarchy check also covers a hidden parent: presses made while the popup can't be seen
  // don't close it.
  if (root == nullptr || !root->ActiveInHierarchy() || !engine::Input::PressBeganSince(_shownAt)) return;
  OnClickClose();
}

// The widgets are filled before the popup is requested, so it doesn't appear with the previous
// client's details. A widget that is gone is skipped, and the popup is still requested.
void NewClientOpenedPopUp::SetClient(const std::string& name, int32_t lvl,
                                     const std::shared_ptr<engine::Sprite>& sprite) {
  if (engine::Text* text = _textName.Get()) text->SetText(name);
  if (engine::Text* text = _textLevel.Get()) text->SetText("LV " + std::to_string(lvl));
  if (engine::Image* image = _imageClient.Get()) image->SetSprite(sprite);
  // The second client's first opening brings its first bonus e-mail.
  if (lvl == 1 && name == "Margaret")
    MM::PlayerManager().ChangePlayerData("AddBonusMessage", {std::vector<int32_t>{1}});
  MM::UIManager().ShowPopup(Enumerators::UIElementEnum::POPUP_NEW_CLIENT_OPENED);
}

void NewClientOpenedPopUp::OnClickClose() {
  KeyPress();
  MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_NEW_CLIENT_OPENED);
}

}  // namespace tolvex
