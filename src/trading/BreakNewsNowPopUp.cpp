#include "trading/BreakNewsNowPopUp.h"

#include "core/INetworkManager.h"
#include "core/IPlayerManager.h"
#include "core/ISoundManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "net/IADManager.h"
#include "player/ActionParam.h"
#include "player/Player.h"
#include "trading/WeakTap.h"

namespace tolvex {

namespace {

using Enumerators::UIElementEnum;

void keyPress() { MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press); }

// Breaking is for a market that is open and may be played.
bool mayBreak(const Player* player) {
  return player != nullptr && MM::NetworkManager().IsCanPlay() && player->isCanTrade;
}

}  // namespace

void BreakNewsNowPopUp::Init() {
  engine::GameObject* popup = Utilites::Find("BreakNewsNowPopUp", false);
  _popup = popup;
  _buttonInstant = &UILookup::Widget<engine::Button>(*popup, "Panel_Center/Button_InstantRefill");
  _buttonWatchAD = &UILookup::Widget<engine::Button>(*popup, "Panel_Center/Button_WatchVideo");
  _buttonClose = &UILookup::Widget<engine::Button>(*popup, "Panel_Center/Button_Close");
  _buttonInstant->onClick.AddListener(WeakTap(this, &BreakNewsNowPopUp::OnClickButtonInstant, "instant"));
  _buttonWatchAD->onClick.AddListener(WeakTap(this, &BreakNewsNowPopUp::OnClickButtonWatchAD, "video"));
  const engine::Delegate<> close = WeakTap(this, &BreakNewsNowPopUp::OnClickClose, "close");
  _buttonClose->onClick.AddListener(close);
  SetFadeTrigger(close);
  Hide();
}

void BreakNewsNowPopUp::Show() {
  setButtons(true);
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(true);
  _subscriptions.Add(MM::PlayerManager().SyncPlayerDataEvent(),
                     ChangedMethod(this, &BreakNewsNowPopUp::OnSyncPlayerDataEvent));
}

void BreakNewsNowPopUp::Hide() {
  if (engine::GameObject* popup = _popup.Get()) popup->SetActive(false);
  Dispose();
}

void BreakNewsNowPopUp::Dispose() {
  _subscriptions.Clear();
  resetStatics();
}

void BreakNewsNowPopUp::resetStatics() {
  buttonNews = nullptr;
  buttonTapToBreak = nullptr;
  newNum = 0;
  newDue = engine::DateTime();
}

void BreakNewsNowPopUp::setButtons(bool interactable) {
  if (engine::Button* instant = _buttonInstant.Get()) instant->SetInteractable(interactable);
  if (engine::Button* video = _buttonWatchAD.Get()) video->SetInteractable(interactable);
}

void BreakNewsNowPopUp::OnClickButtonInstant() {
  keyPress();
  IPlayerManager& players = MM::PlayerManager();
  const std::shared_ptr<Player> player = players.Player();
  if (!mayBreak(player.get())) return;
  if (player->fc < BreakPrice) {
    MM::UIManager().ShowPopup(UIElementEnum::POPUP_STORE);
    return;
  }
  // One payment per break: the buttons stay off until the echo closes the popup, since the FC shown are those of
  // the last applied change and a second tap would pay again.
  setButtons(false);
  players.ChangePlayerData("ChangeFC", {BreakPrice, false});
  players.ChangePlayerData("ChangeNew", {newNum, newDue});
}

void BreakNewsNowPopUp::OnClickButtonWatchAD() {
  keyPress();
  if (!mayBreak(MM::PlayerManager().Player().get())) return;
  IADManager& ads = MM::AdManager();
  if (!ads.IsLoaded(Enumerators::AdsType::REWARDED)) {
    MM::UIManager().ShowPopup(UIElementEnum::POPUP_NO_VIDEO_AVALIABLE);
    return;
  }
  ads.Reward(ActionParam::Texts({newNum, newDue}));
  ads.ShowAD(Enumerators::AdsType::REWARDED, Enumerators::AdsCaller::BREAKING_NEWS);
}

void BreakNewsNowPopUp::OnClickClose() {
  keyPress();
  MM::UIManager().HidePopup(UIElementEnum::POPUP_BREAK_NEWS_NOW);
}

void BreakNewsNowPopUp::OnSyncPlayerDataEvent(const std::string& action) {
  if (action == "ChangeNew") MM::UIManager().HidePopup(UIElementEnum::POPUP_BREAK_NEWS_NOW);
}

}  // namespace tolvex
