/*
 * Shows one of three explanation headers in a shared popup. Init collects the headers by their
 * numbered names, and SetToOpen switches them by that same number, so the array order and the
 * scene names must agree.
 */
#include "wheel/ClientInfoMessagePopUp.h"

#include <string>

#include "core/IUIManager.h"
#include "core/UILookup.h"
#include "core/WeakTap.h"
#include "engine/ui/Button.h"
#include "wheel/WheelSounds.h"

namespace tolvex {

ClientInfoMessagePopUp::ClientInfoMessagePopUp() : RootElement("ClientInfoMessagePopUp") {}

void ClientInfoMessagePopUp::Init() {
  RootElement::Init();
  _popup = Root();
  const engine::GameObject& root = *Root();
  const engine::Delegate<> close = WeakTap(this, &ClientInfoMessagePopUp::OnClickClose, "close");
  UILookup::Widget<engine::Button>(root, "Panel_Container/Button_Close").onClick.AddListener(close);
  UILookup::Widget<engine::Button>(root, "Panel_Container/Button_OK").onClick.AddListener(close);
  SetFadeTrigger(close);
  for (std::size_t i = 0; i < _headers.size(); ++i)
    _headers[i] = &UILookup::Child(root, "Panel_Container/Container_Header" + std::to_string(i));
}

void ClientInfoMessagePopUp::SetToOpen(int n) {
  MM::UIManager().ShowPopup(Enumerators::UIElementEnum::POPUP_CLIENT_INFO_MESSAGE);
  // Every header is set on each call, which clears the one shown before: n = 1 leaves
  // Container_Header1 on and the others off. An n outside 0..2 hides all three.
  for (std::size_t i = 0; i < _headers.size(); ++i)
    if (engine::GameObject* header = _headers[i].Get()) header->SetActive(static_cast<int>(i) == n);
}

void ClientInfoMessagePopUp::OnClickClose() {
  KeyPress();
  MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_CLIENT_INFO_MESSAGE);
}

}  // namespace tolvex
