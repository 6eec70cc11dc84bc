/*
 * Sends the player to the store in two steps: the tap plays the sound and starts a timer, and the
 * timer's handler opens the page. Init() looks the popup up in the scene and hides it; when it is
 * not found, Show() and Hide() do nothing.
 */
#include "net/FailVarsionPopUp.h"

#include "core/ISoundManager.h"
#include "core/MM.h"
#include "core/Main.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "engine/platform/LinkOpener.h"

namespace tolvex {

void FailVarsionPopUp::Init() {
  engine::GameObject* popup = Utilites::Find("FailVersionPopUp", false);
  _popup = popup;
  if (popup != nullptr) {
    _buttonCollect = &UILookup::Widget<engine::Button>(*popup, "Button_Update");
    _buttonCollect->onClick.AddListener(engine::Delegate<>(this, &FailVarsionPopUp::OnClickButtonCollect));
  }
  Hide();
}

void FailVarsionPopUp::Show() {
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(true);
}

void FailVarsionPopUp::Hide() {
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(false);
}

void FailVarsionPopUp::Dispose() {
  // A tap just before disposal leaves a timer waiting with a delegate to this object, so it is
  // stopped here. The delegate names the same object and method as the one given to AddTimer().
  MM::TimerManager().StopTimer(OnTimerHandler(this, &FailVarsionPopUp::OnClickButtonCollectCont));
  // The scene's button may outlive this popup.
  if (engine::Button* button = _buttonCollect.Get())
    button->onClick.RemoveListener(engine::Delegate<>(this, &FailVarsionPopUp::OnClickButtonCollect));
}

void FailVarsionPopUp::OnClickButtonCollect() {
  MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press);
  MM::TimerManager().AddTimer(OnTimerHandler(this, &FailVarsionPopUp::OnClickButtonCollectCont), {},
                              StoreDelaySeconds);
}

void FailVarsionPopUp::OnClickButtonCollectCont(const TimerParameters&) {
  engine::LinkOpener::Current().Open(Main::GooglePlay());
}

}  // namespace tolvex
