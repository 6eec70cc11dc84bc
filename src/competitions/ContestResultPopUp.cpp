/*
 * Shows how a finished contest ended for the player and lets a winner claim the prize. SetInfo
 * takes either a result or a claim message and opens at most one of four panels: no win, win,
 * claimed or code. A tap on claim sends the payment and the claim record as one paid action; the
 * claimed panel follows when the player data reports AddClaimMessage. ServerTimeUpdate keeps the
 * countdowns and the claim button in step with the server's clock. The result, its prize and the
 * end of the claim window are kept between these calls.
 */
#include "competitions/ContestResultPopUp.h"

#include <vector>

#include "competitions/ContestTexts.h"
#include "core/IPlayerManager.h"
#include "core/IStateManager.h"
#include "core/ITimerManager.h"
#include "core/ITradeWheelManager.h"
#include "core/IUIManager.h"
#include "core/Main.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "core/WeakTap.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/LinkOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/PaidAction.h"
#include "player/ActionParam.h"
#include "player/ClaimMessage.h"
#include "player/Player.h"
#include "player/Tournament.h"
#include "player/TournamentMessage.h"
#include "wheel/WheelSounds.h"

namespace tolvex {

namespace {

using Enumerators::TournamentPrizeType;
using Enumerators::UIElementEnum;

void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* widget = text.Get()) widget->SetText(value);
}

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* target = object.Get()) target->SetActive(active);
}

bool activeInHierarchy(const engine::Ref<engine::GameObject>& object) {
  const engine::GameObject* target = object.Get();
  return target != nullptr && target->ActiveInHierarchy();
}

// A redeem link from the server opens only as a secure web page with a host.
bool isSecureWebLink(const std::string& url) {
  // The prefix is 8 characters long, so url[8] is the first character of the host and exists only
  // past that length; a third slash in that place means there is no host, and the link is refused.
  return url.starts_with("https://") && url.size() > 8 && url[8] != '/' && engine::LinkOpener::IsWebLink(url);
}

}  // namespace

void ContestResultPopUp::PrizeTexts::Bind(const engine::GameObject& panel) {
  place = &UILookup::Widget<engine::Text>(panel, "Panel_Prize/Text_Place");
  info = &UILookup::Widget<engine::Text>(panel, "Panel_Prize/Text_PrizeInfo");
  card = &UILookup::Widget<engine::Image>(panel, "Panel_Prize/Image_Card");
  score = &UILookup::Widget<engine::Text>(panel, "Panel_Prize/Image_Card/Text_Score");
}

void ContestResultPopUp::PrizeTexts::Show(const std::string& rank, const std::optional<TournamentPrize>& prize) {
  setText(place, ContestTexts::PlaceText(rank));
  // Without a prize only the place is written; score, info and card keep what they showed before.
  if (!prize) return;
  setText(score, ContestTexts::ScoreText(*prize));
  setText(info, ContestTexts::PrizeInfoText(*prize));
  if (engine::Image* image = card.Get()) image->SetSprite(ContestTexts::PrizeSprite(*prize));
}

ContestResultPopUp::ContestResultPopUp() : RootElement("ContestResultPopUp") {}

void ContestResultPopUp::Init() {
  RootElement::Init();
  _popup = Root();
  const engine::GameObject& root = *Root();
  const engine::Delegate<> close = WeakTap(this, &ContestResultPopUp::OnClickButtonClose, "close");
  SetFadeTrigger(close);
  UILookup::Widget<engine::Button>(root, "Button_Close").onClick.AddListener(close);
  UILookup::Widget<engine::Button>(root, "PrizeClaimedContainer/Button_OK").onClick.AddListener(close);
  UILookup::Widget<engine::Button>(root, "Button_OfficialRules")
      .onClick.AddListener(WeakTap(this, &ContestResultPopUp::OnClickButtonOfficialRules, "rules"));
  _textEndDate = &UILookup::Widget<engine::Text>(root, "Text_EndDate");
  _noWin = &UILookup::Child(root, "Panel_NoWin");
  _win = &UILookup::Child(root, "WinContainer");
  _claimed = &UILookup::Child(root, "PrizeClaimedContainer");
  _claimedInfo = &UILookup::Child(root, "PrizeClaimedContainer/Text_Info");
  _code = &UILookup::Child(root, "CodeRecievedContainer");

  const engine::GameObject& noWin = *_noWin.Get();
  const engine::Delegate<> play = WeakTap(this, &ContestResultPopUp::OnClickButtonInvestAContest, "play");
  UILookup::Widget<engine::Button>(noWin, "Button_TradeClient").onClick.AddListener(play);
  UILookup::Widget<engine::Button>(noWin, "Button_InvestAContest").onClick.AddListener(play);
  _textRank = &UILookup::Widget<engine::Text>(noWin, "Text_Unranked");
  _textNoWinTimer = &UILookup::Widget<engine::Text>(noWin, "Button_InvestAContest/Text_Timer");

  const engine::GameObject& win = *_win.Get();
  _winPrize.Bind(win);
  _textWinTimer = &UILookup::Widget<engine::Text>(win, "Text_Timer");
  _buttonClaim = &UILookup::Widget<engine::Button>(win, "Button_Claim");
  _buttonClaim->onClick.AddListener(WeakTap(this, &ContestResultPopUp::OnClickButtonClaim, "claim"));

  const engine::GameObject& code = *_code.Get();
  _codePrize.Bind(code);
  _textCode = &UILookup::Widget<engine::Text>(code, "CodePanel1/Text_Code");
  _textLink = &UILookup::Widget<engine::Text>(code, "CodePanel1/Text_Link");
  UILookup::Widget<engine::Button>(code, "CodePanel1/Text_Link")
      .onClick.AddListener(WeakTap(this, &ContestResultPopUp::OnClickLink, "link"));
  UILookup::Widget<engine::Button>(code, "Button_Copy")
      .onClick.AddListener(WeakTap(this, &ContestResultPopUp::OnClickButtonCopy, "copy"));
  if (const Main* main = Main::Instance()) {
    // The link from the settings stands until a claim message brings its own.
    _link = main->Settings().GiftCardLink;
    setText(_textLink, _link);
  }

  IPlayerManager& players = MM::PlayerManager();
  _subs.Add(players.SyncPlayerDataEvent(), ChangedMethod(this, &ContestResultPopUp::PlayerDataWasChanged));
  _subs.Add(players.SetTournamentEvent(), SetTournamentHandler(this, &ContestResultPopUp::ChangeTournament));
  Hide();
}

void ContestResultPopUp::Dispose() { _subs.Clear(); }

// This is the end of the manager's current contest, not of the finished one in the message: start
// plus duration, so a start on the 1st with 7 days gives the 8th. Without a contest it is a
// default DateTime.
engine::DateTime ContestResultPopUp::ContestEnd() {
  const std::shared_ptr<Tournament> tournament = MM::PlayerManager().Tournament();
  if (tournament == nullptr) return engine::DateTime();
  return tournament->tournamentStart + tournament->tournamentDuration;
}

void ContestResultPopUp::HideAllPanels() {
  setActive(_noWin, false);
  setActive(_win, false);
  setActive(_claimed, false);
  setActive(_code, false);
}

// With update set, the contents are refreshed without opening the popup, which is how
// ChangeTournament calls it.
void ContestResultPopUp::SetInfo(const std::shared_ptr<TournamentMessage>& tm, bool update) {
  if (tm == nullptr) return;
  setText(_textEndDate, ContestTexts::EndDateLine(tm->DateEnded));
  _tm = tm;
  HideAllPanels();
  _prize = tm->AndroidPrize;
  // While a claim for this result is on its way none of the branches applies, and the four panels
  // stay hidden until PlayerDataWasChanged brings up the claimed one; the win panel would offer
  // the prize a second time.
  if (!_prize) {
    setActive(_noWin, true);
    _noWinEnd = ContestEnd();
    const std::string rank = tm->Rank.value_or("UNRANKED");
    setText(_textRank, rank == "UNRANKED" ? "<color=red>UNRANKED</color>" : "RANK <color=cyan>#" + rank + "</color>");
  } else if (tm->IsRewardClaimed) {
    ClaimedPrize();
  } else if (!PaidAction::InFlight(claimKey(*tm))) {
    ShowWinPanel();
  }
  if (!update) MM::UIManager().ShowPopup(UIElementEnum::POPUP_CONTEST_RESULT);
  // Timers are written only on panels that are visible, so this has to follow ShowPopup; the texts
  // are then right without waiting for a later update.
  ServerTimeUpdate(MM::TimerManager().ServerTime());
}

void ContestResultPopUp::ShowWinPanel() {
  setActive(_win, true);
  // The claim window runs until the contest that follows the finished one ends.
  _winEnd = ContestEnd();
  _winPrize.Show(_tm->Rank.value_or(""), _prize);
  // OnClickButtonClaim turns the button off, so showing a win has to turn it on again;
  // ServerTimeUpdate then turns it off if the window has closed.
  if (engine::Button* claim = _buttonClaim.Get()) claim->SetInteractable(true);
}

// The claim message brings its own place, prize and code; _tm and _prize stay as the last result
// left them.
void ContestResultPopUp::SetInfo(const std::shared_ptr<ClaimMessage>& cm) {
  if (cm == nullptr) return;
  setText(_textEndDate, ContestTexts::EndDateLine(cm->DateEnded));
  _cm = cm;
  MM::UIManager().ShowPopup(UIElementEnum::POPUP_CONTEST_RESULT);
  HideAllPanels();
  _codePrize.Show(cm->Rank.value_or(""), cm->Prize);
  setText(_textCode, cm->Code.value_or(""));
  _link = cm->Url.value_or("");
  setText(_textLink, _link);
  setActive(_code, true);
}

void ContestResultPopUp::ServerTimeUpdate(engine::DateTime serverTime) {
  if (activeInHierarchy(_noWin))
    setText(_textNoWinTimer, Utilites::GetTimersFormat(_noWinEnd - MM::TimerManager().ServerTime(), 32, "yellow",
                                                       "yellow", false, false, false));
  // The button is updated only while the win panel is visible, so OnClickButtonClaim checks the
  // time itself. Both count the exact moment of _winEnd as closed.
  if (activeInHierarchy(_win)) {
    setText(_textWinTimer, " Time left to claim prize:\n" +
                               Utilites::GetTimersFormat(_winEnd - serverTime, 40, "red", "red", false, false, false));
    // Once the claim window has closed the prize can no longer be claimed.
    if (engine::Button* claim = _buttonClaim.Get()) claim->SetInteractable(serverTime < _winEnd);
  }
}

void ContestResultPopUp::PlayerDataWasChanged(const std::string& methodName) {
  // Currency prizes and gift cards both send this action with their claim, so its arrival is the
  // sign to switch panels; other changes leave them alone.
  if (methodName != "AddClaimMessage") return;
  ClaimedPrize();
}

void ContestResultPopUp::ChangeTournament(const std::shared_ptr<Tournament>&) {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  if (player == nullptr) return;
  const auto results = player->globalMassagesPack.GetMessagesPack(Enumerators::GlobalMessageType::TOURNAMENT_MESSAGE);
  if (results.empty()) return;
  // The event's tournament is not used; the result comes from the mailbox. A front message of
  // another type casts to null, which SetInfo ignores.
  SetInfo(std::dynamic_pointer_cast<TournamentMessage>(results.front()), true);
}

void ContestResultPopUp::ClaimedPrize() {
  if (!_prize) return;
  // This is set for each claimed prize, since an earlier one may have left the info line in the
  // other state.
  setActive(_claimedInfo, _prize->prizeType == TournamentPrizeType::GiftCard);
  HideAllPanels();
  setActive(_claimed, true);
}

void ContestResultPopUp::OnClickButtonClose() {
  KeyPress();
  MM::UIManager().HidePopup(UIElementEnum::POPUP_CONTEST_RESULT);
}

void ContestResultPopUp::OnClickButtonOfficialRules() {
  KeyPress();
  if (const Main* main = Main::Instance()) engine::LinkOpener::Current().Open(main->Settings().OfficialRules);
}

void ContestResultPopUp::OnClickButtonInvestAContest() {
  KeyPress();
  MM::StateManager().ChangeApplicationState(Enumerators::ApplicationState::STATE_TRADE_WHEEL);
  ITradeWheelManager& wheel = MM::TradeWheelManager();
  wheel.GenerateCompanys(nullptr);
  // BonusItemPopUp asks IsClient as well: with it off, a Tolvex bonus without an amount of its own
  // pays the fixed 1000 instead of a share of the client's cash.
  wheel.IsClient(false);
}

void ContestResultPopUp::OnClickButtonClaim() {
  KeyPress();
  // One claim per contest: a claimed one, one whose claim is on its way, or one past its window claims nothing.
  if (_tm == nullptr || !_prize || _tm->IsRewardClaimed) return;
  const std::string key = claimKey(*_tm);
  if (PaidAction::InFlight(key) || MM::TimerManager().ServerTime() >= _winEnd) return;
  const TournamentPrize prize = *_prize;
  // Stays null for a gift card, which pays no currency, and for a kind not listed here.
  const char* change = nullptr;
  switch (prize.prizeType) {
    case TournamentPrizeType::FC: change = "ChangeFC"; break;
    case TournamentPrizeType::TolvexCash: change = "ChangeTolvexCash"; break;
    case TournamentPrizeType::Vials: change = "ChangeVials"; break;
    default: break;
  }
  if (engine::Button* claim = _buttonClaim.Get()) claim->SetInteractable(false);
  setActive(_win, false);
  std::vector<SyncData> actions;
  if (change != nullptr) {
    // Payment and claim record go out together: an FC prize sends ChangeFC with its value, then
    // AddClaimMessage with the prize.
    actions.push_back({change, ActionParam::Texts({prize.value, true})});
    actions.push_back({"AddClaimMessage", ActionParam::Texts({std::optional<TournamentPrize>(prize), false})});
  } else if (prize.prizeType == TournamentPrizeType::GiftCard) {
    actions.push_back(
        {"AddClaimMessage", ActionParam::Texts({std::optional<TournamentPrize>(prize), true, _tm->DateEnded})});
  } else {
    // A prize of a kind this game does not know pays nothing.
    return;
  }
  PaidAction::Send(key, std::move(actions));
}

// The end date identifies the contest, so SetInfo and OnClickButtonClaim arrive at the same key
// for one result, and results with different end dates do not block each other.
std::string ContestResultPopUp::claimKey(const TournamentMessage& tm) {
  return "contest prize " + std::to_string(tm.DateEnded.Ticks());
}

void ContestResultPopUp::OnClickButtonCopy() {
  KeyPress();
  if (const engine::Text* code = _textCode.Get()) engine::Clipboard::Current().SetText(code->PlainText());
}

void ContestResultPopUp::OnClickLink() {
  // The link may come from a server message, so it is checked at each tap; a tap on a refused link
  // does nothing.
  if (!isSecureWebLink(_link)) return;
  engine::LinkOpener::Current().Open(_link);
}

}  // namespace tolvex
