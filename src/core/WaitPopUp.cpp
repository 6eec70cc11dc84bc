/*
 * Drives the wait popup through references that Init looks up once and the other methods test
 * before each use. The active flag, set by Show and cleared by Hide, gates the spin in Update.
 */
#include "core/WaitPopUp.h"

#include "core/MM.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "core/IUIManager.h"

namespace tolvex {

void WaitPopUp::Init() {
  engine::GameObject* popup = Utilites::Find("WaitPopUp", false);
  _popup = popup;
  _imageRotate = &UILookup::Widget<engine::Image>(*popup, "Image_Rotate");
  _textWait = &UILookup::Widget<engine::Text>(*popup, "Text_Label");
  // Last, because Hide reaches the object through _popup.
  Hide();
}

void WaitPopUp::Update() {
  if (!_isActive) return;
  if (engine::Image* image = _imageRotate.Get()) image->transform().localEulerAngles.z += TurnPerFrame;
}

void WaitPopUp::Show() {
  engine::GameObject* popup = _popup.Get();
  if (popup == nullptr) return;
  popup->SetActive(true);
  _isActive = true;
  if (engine::Text* text = _textWait.Get()) text->SetText(DefaultText);
}

void WaitPopUp::Hide() {
  _isActive = false;
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(false);
}

void WaitPopUp::ShowText(const std::string& s) {
  MM::UIManager().ShowPopup(Enumerators::UIElementEnum::POPUP_WAIT);
  // Comes after the popup call because Show writes DefaultText, which would replace `s`.
  if (engine::Text* text = _textWait.Get()) text->SetText(s);
}

}  // namespace tolvex
