#include "trading/BreakNewsNowPopUp.h"

#include "core/INetworkManager.h"
#include "core/IPlayerManager.h"
#include "core/ISoundManager.h"
#include "core/ITimerManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "net/IADManager.h"
#include "net/PaidAction.h"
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

std::string BreakNewsNowPopUp::breakKey(engine::DateTime due) { return "news break " + std::to_string(due.Ticks()); }

bool BreakNewsNowPopUp::BreakOnItsWay(engine::DateTime due) {
  // Due already, the news loop breaks the item at its next run; its own break or a paid or watched one may be on
  // the link, which a new record or a reconnect does not take back.
  if (due <= MM::TimerManager().ServerTime()) return true;
  if (PaidAction::InFlight(breakKey(due))) return true;
  const std::string dueText = ActionParam(due).Text();
  return PaidAction::LinkHolds([&](const SyncData& action) {
    if (action.actionToInvoke == "AddNew") return true;
    return action.actionToInvoke == "ChangeNew" && action.actionParams && action.actionParams->size() > 1 &&
           (*action.actionParams)[1] == dueText;
  });
}

void BreakNewsNowPopUp::Show() {
  setButtons(!BreakOnItsWay(newDue));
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
  if (!mayBreak(player.get()) || BreakOnItsWay(newDue)) {
    setButtons(false);
    return;
  }
  if (player->fc < BreakPrice) {
    MM::UIManager().ShowPopup(UIElementEnum::POPUP_STORE);
    return;
  }
  // One payment per break: the buttons stay off until the echo closes the popup, since the FC shown are those of
  // the last applied change and a second tap would pay again.
  setButtons(false);
  PaidAction::Send(breakKey(newDue),
                   {{"ChangeFC", ActionParam::Texts({BreakPrice, false})},
                    {"ChangeNew", ActionParam::Texts({newNum, newDue})}});
}

void BreakNewsNowPopUp::OnClickButtonWatchAD() {
  keyPress();
  if (!mayBreak(MM::PlayerManager().Player().get()) || BreakOnItsWay(newDue)) {
    setButtons(false);
    return;
  }
  IADManager& ads = MM::AdManager();
  if (!ads.IsLoaded(Enumerators::AdsType::REWARDED)) {
    MM::UIManager().ShowPopup(UIElementEnum::POPUP_NO_VIDEO_AVALIABLE);
    return;
  }
  // One break per video: the pending row stays inert until it is filled again, and so do the buttons here.
  for (const engine::Ref<engine::Button>* row : {&buttonNews, &buttonTapToBreak})
    if (engine::Button* button = row->Get()) button->onClick.RemoveAllListeners();
  setButtons(false);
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
