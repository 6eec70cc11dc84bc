/*
 * Shows or hides a popup according to the network service's play verdict. Init subscribes to the
 * verdict event, whose handler reads IsCanPlay and asks the UI manager to show or hide the popup.
 * A press on the button starts a short timer that sends a new check, and its verdict is handled
 * through the same event.
 */
#include "net/AnotherGameStartedPopUp.h"

#include "core/EnumeratorsUI.h"
#include "core/INetworkManager.h"
#include "core/ISoundManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "engine/ui/Text.h"

namespace tolvex {

void AnotherGameStartedPopUp::Init() {
  _canvas = engine::GameObject::Find("Canvas");
  engine::GameObject* popup = Utilites::Find("AnotherGameStartedPopUp", false);
  _popup = popup;
  if (popup != nullptr) {
    _buttonReconnect = &UILookup::Widget<engine::Button>(*popup, "Button_Okay");
    _buttonReconnect->onClick.AddListener(engine::Delegate<>(this, &AnotherGameStartedPopUp::OnClickTryAgain));
    UILookup::Widget<engine::Text>(*popup, "Text_Info").SetText(InfoText);
    _buttonReconnect->gameObject().transform().localPosition = engine::Vector3(0, -180, 0);
  }
  // Subscribed even when the scene object is not found; Show and Hide then do nothing.
  _subs.Add(MM::NetworkManager().Event_CheckIsCanPlay(),
            engine::Delegate<>(this, &AnotherGameStartedPopUp::OnEvent_CheckIsCanPlay));
  Hide();
}

void AnotherGameStartedPopUp::Show() {
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(true);
}

void AnotherGameStartedPopUp::Hide() {
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(false);
}

void AnotherGameStartedPopUp::Dispose() {
  _subs.Clear();
  // A retry still waiting on its timer would otherwise call into this object after it is disposed.
  MM::TimerManager().StopTimer(OnTimerHandler(this, &AnotherGameStartedPopUp::OnClickTryAgainCont));
  // The scene's button may outlive this popup.
  if (engine::Button* button = _buttonReconnect.Get())
    button->onClick.RemoveListener(engine::Delegate<>(this, &AnotherGameStartedPopUp::OnClickTryAgain));
}

void AnotherGameStartedPopUp::OnEvent_CheckIsCanPlay() {
  IUIManager& ui = MM::UIManager();
  if (MM::NetworkManager().IsCanPlay())
    ui.HidePopup(Enumerators::UIElementEnum::POPUP_ANOTHER_GAME_STARTED);
  else
    ui.ShowPopup(Enumerators::UIElementEnum::POPUP_ANOTHER_GAME_STARTED);
}

void AnotherGameStartedPopUp::OnClickTryAgain() {
  MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press);
  // The request goes out 0.2 s after the press, and Dispose can stop it until then by naming the
  // same handler.
  MM::TimerManager().AddTimer(OnTimerHandler(this, &AnotherGameStartedPopUp::OnClickTryAgainCont), {},
                              RetryDelaySeconds);
}

void AnotherGameStartedPopUp::OnClickTryAgainCont(const TimerParameters&) {
  MM::NetworkManager().Request_CheckIsCanPlay(true, std::nullopt);
}

}  // namespace tolvex
