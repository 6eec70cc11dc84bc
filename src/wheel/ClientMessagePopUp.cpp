/*
 * Drives a popup in which one client addresses the player through one of four views, picked by the
 * number in _state. The opener sets the state first and then shows the popup; CheckInfo turns the
 * state and the held copy of the client into panels, texts and a sound. After that
 * ServerTimeUpdate rewrites the countdowns against server time and closes the popup when an offer
 * or a voicemail runs out. Clients are matched by name, because _client is a copy and not the
 * object held by the player or the wheel.
 */
#include "wheel/ClientMessagePopUp.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/IPlayerManager.h"
#include "core/ISoundManager.h"
#include "core/IStateManager.h"
#include "core/ITimerManager.h"
#include "core/ITradeWheelManager.h"
#include "core/IUIManager.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "core/WeakTap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/IADManager.h"
#include "player/Player.h"
#include "wheel/AccountGraph.h"
#include "wheel/ClientCardPanel.h"
#include "wheel/InstantReopenPopUp.h"
#include "wheel/WheelSounds.h"

namespace tolvex {

namespace {

using Enumerators::ApplicationState;
using Enumerators::ClientStatus;
using Enumerators::UIElementEnum;

// The first draw takes server time, as the later ticks do, so a countdown doesn't jump between the
// two.
engine::DateTime now() { return MM::TimerManager().ServerTime(); }

// Shared by the voicemail and closed-account timers, so the first draw and the ticks after it look
// the same.
std::string redCountdown(engine::TimeSpan left) {
  return Utilites::GetTimersFormat(left, 45, "red", "red", false, false, false);
}

void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}

// An empty reference is skipped, so the views can be switched even if a panel is gone.
void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

// The sounds of the client at this position of the player's list.
const ClientSounds* soundsOf(const Client& client) {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  if (player == nullptr) return nullptr;
  const auto& sounds = MM::SoundManager().ClientsSounds();
  // A negative index would become a huge unsigned number here, fail the bounds test and give null;
  // the caller then plays no sound.
  const auto index = static_cast<std::size_t>(client.Index(player->clients));
  return index < sounds.size() ? &sounds[index] : nullptr;
}

}  // namespace

ClientMessagePopUp::ClientMessagePopUp() : RootElement("ClientMessagePopUp") {}

// Defined here, where AccountGraph is a complete type; the header only declares it, and the
// unique_ptr can't destroy its object without the definition.
ClientMessagePopUp::~ClientMessagePopUp() = default;

// One hour is 3600 s, times 0.0067 is 24.12, so 24 FC; one minute gives 0.402, which rounds to 0
// and is raised to 1. Fractions of a second are cut off first, and a negative wait is priced by
// its length.
int32_t ClientMessagePopUp::ReopenPrice(engine::TimeSpan wait) {
  const double seconds = std::abs(std::trunc(wait.TotalSeconds()));
  // nearbyint rounds a half to the even neighbour in the default rounding mode.
  const double price = std::nearbyint(seconds * ReopenFcPerSecond);
  if (price < 1.0) return 1;
  // The limit is tested on the double, since converting a value beyond the int32_t range would be
  // undefined.
  if (price > 2'147'483'647.0) return 2'147'483'647;
  return static_cast<int32_t>(price);
}

void ClientMessagePopUp::Init() {
  RootElement::Init();
  const engine::GameObject& root = *Root();
  engine::GameObject& cardObject = UILookup::Child(root, "Image_Client");
  _card = ClientCardPanel::Make(cardObject, cardObject.Parent(), true);
  _panelGraph = &UILookup::Child(root, "Panel_Graph");
  _graph = std::make_unique<AccountGraph>(*_panelGraph.Get());
  _graph->ShowEndBubble(false);
  UILookup::Child(root, "Panel_Graph/Panel_BonusChallenge").SetActive(false);
  // Hidden separately because hideViews doesn't cover the graph; the voicemail and bonus views
  // turn it on.
  _panelGraph->SetActive(false);
  _messageContainer = &UILookup::Child(root, "Message_Container");
  _voiceMail = &UILookup::Child(root, "VoiceMailContainer");
  _accountClosed = &UILookup::Child(root, "Panel_AccountClosed");
  _fired = &UILookup::Child(root, "Panel_Fired");
  // Has to follow the four lookups above: on references that are still empty it would do nothing.
  hideViews();
  _textMessage = &UILookup::Widget<engine::Text>(root, "Message_Container/Text_Mgs");
  _textBonus = &UILookup::Widget<engine::Text>(root, "Message_Container/Text_Bonus");
  _textVoiceTimer = &UILookup::Widget<engine::Text>(root, "VoiceMailContainer/Text_Timer");
  _textClosedTime = &UILookup::Widget<engine::Text>(root, "Panel_AccountClosed/Text_Time");
  _textFcScore = &UILookup::Widget<engine::Text>(root, "Panel_AccountClosed/Button_InstantReopen/Text_FcScore");

  const auto bind = [&root](const char* path, const engine::Delegate<>& handler) {
    UILookup::Widget<engine::Button>(root, path).onClick.AddListener(handler);
  };
  // The message and the voicemail share these two handlers, as their trade and close buttons do
  // the same.
  const engine::Delegate<> trade = WeakTap(this, &ClientMessagePopUp::OnClickTrade, "trade");
  const engine::Delegate<> close = WeakTap(this, &ClientMessagePopUp::OnClickClose, "close");
  bind("Message_Container/Button_Trade", trade);
  bind("VoiceMailContainer/Button_Trade", trade);
  bind("Message_Container/Button_Close", close);
  bind("VoiceMailContainer/Button_Close", close);
  bind("Panel_AccountClosed/Button_InstantReopen", WeakTap(this, &ClientMessagePopUp::OnClickInstantReopen, "reopen"));
  bind("Panel_AccountClosed/Button_WatchVideo", WeakTap(this, &ClientMessagePopUp::OnClickWatchVideo, "video"));
  bind("Panel_AccountClosed/Button_Close",
       WeakTap(this, &ClientMessagePopUp::OnClickCloseAccountClosed, "closeClosed"));
  bind("Panel_Fired/Button_Close", WeakTap(this, &ClientMessagePopUp::OnClickCloseFired, "closeFired"));
  bind("Panel_Fired/Button_Ok", WeakTap(this, &ClientMessagePopUp::OnClickOkFired, "okFired"));
}

bool ClientMessagePopUp::visible() const {
  const engine::GameObject* root = Root();
  return root != nullptr && root->ActiveSelf();
}

void ClientMessagePopUp::hideSelf() { MM::UIManager().HidePopup(UIElementEnum::POPUP_CLIENT_MESSAGE); }

void ClientMessagePopUp::hideViews() {
  setActive(_messageContainer, false);
  setActive(_voiceMail, false);
  setActive(_accountClosed, false);
  setActive(_fired, false);
}

// Opened by itself, the popup takes the wheel's current client; during ShowPanel _show is set and
// the wheel's client is left out. Both flags are cleared at the end, so neither carries over from
// an earlier opening.
void ClientMessagePopUp::Show() {
  RootElement::Show();
  if (const Client* wheelClient = MM::TradeWheelManager().Client(); wheelClient != nullptr && !_show) {
    _client = Client::CopyOf(*wheelClient);
    CheckInfo();
  }
  _block = false;
  _show = false;
}

// The order matters: _show must be set before ShowPopup, so that a Show run by it skips the
// wheel's client, and the popup must be visible before CheckInfo, because SetAccountClosed gives
// up on a hidden one.
void ClientMessagePopUp::ShowPanel(const Client& shown) {
  _show = true;
  MM::UIManager().ShowPopup(UIElementEnum::POPUP_CLIENT_MESSAGE);
  _client = shown;
  CheckInfo();
}

// While _block is set, the instant-reopen and video buttons ignore taps. The flag is stored last,
// so the argument decides whatever Show did to _block.
void ClientMessagePopUp::OpenBlock(bool flag) {
  if (!flag) MM::UIManager().ShowPopup(UIElementEnum::POPUP_CLIENT_MESSAGE);
  _block = flag;
}

// Views 2 and 3 switch the panels in their own set methods, so hideViews is called for the first
// two alone. A state outside 0 to 3 changes nothing.
void ClientMessagePopUp::CheckInfo() {
  if (!_client) return;
  switch (_state) {
    case 0:
      hideViews();
      setActive(_panelGraph, false);
      if (_card) _card->SetInfoLoose(*_client);
      setActive(_fired, true);
      break;
    case 1:
      hideViews();
      setActive(_panelGraph, false);
      SetAccountClosed();
      break;
    case 2:
      if (const ClientSounds* sounds = soundsOf(*_client)) PlaySfx(sounds->voiceEmailSound());
      setRedMessage();
      break;
    case 3:
      if (const ClientSounds* sounds = soundsOf(*_client)) PlaySfx(sounds->emailSound());
      // offerText reads both values, now and on later ticks, so they are set before the text is
      // built. A base of 50,000 becomes a target of 500,000 with a bonus level and 150,000 without
      // one.
      _defCash = _client->GetDefCash();
      _multiplier = _client->bonusLvl != 0 ? 10 : 3;
      setBonusMessage();
      break;
    default:
      break;
  }
}

// Looks the client up in the player's list before showing anything, since the held copy may be out
// of date.
void ClientMessagePopUp::SetAccountClosed() {
  if (!visible()) return;
  ITradeWheelManager& wheel = MM::TradeWheelManager();
  if (wheel.IsClient() && !_client) {
    const Client* wheelClient = wheel.Client();
    if (wheelClient == nullptr) return;
    _client = Client::CopyOf(*wheelClient);
  }
  if (!_client) return;
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  const Client* current = nullptr;
  if (player != nullptr)
    for (const Client& candidate : player->clients)
      if (candidate.name == _client->name) {
        current = &candidate;
        break;
      }
  // The status test below reads this refreshed copy. A client missing from the list, or one that
  // isn't UNAVALIABLE, closes the popup instead.
  if (current != nullptr) _client = Client::CopyOf(*current);
  if (current == nullptr || _client->status != ClientStatus::UNAVALIABLE) {
    hideSelf();
    return;
  }
  // Coming from the fired view the state is still 0; without this line ServerTimeUpdate would
  // leave the countdown and the price standing still.
  _state = 1;
  setFCReopen();
  if (_card) _card->SetInfo(*_client, true);
  setActive(_fired, false);
  setActive(_accountClosed, true);
  setText(_textClosedTime, redCountdown(_client->reopenTime - now()));
}

void ClientMessagePopUp::setFCReopen() {
  if (!_client) return;
  _fcReopen = ReopenPrice(_client->reopenTime - now());
  setText(_textFcScore, std::to_string(_fcReopen));
}

void ClientMessagePopUp::setStartAndGraph() {
  if (!_graph || !_client) return;
  // Without transactions the present cash is the start value, so front() isn't called on an empty
  // list.
  _graph->SetStartValue(_client->transactions.empty() ? _client->clientCash : _client->transactions.front());
  _graph->SetGraph(*_client);
}

void ClientMessagePopUp::setRedMessage() {
  setActive(_panelGraph, true);
  setActive(_voiceMail, true);
  setActive(_messageContainer, false);
  setActive(_fired, false);
  setActive(_accountClosed, false);
  setText(_textVoiceTimer, redCountdown(_client->redMessageTime - now()));
  if (_card) _card->SetInfo(*_client, true);
  setStartAndGraph();
}

std::string ClientMessagePopUp::offerText(engine::DateTime at) const {
  // The multiplier was chosen in CheckInfo; only the time left, measured from `at`, changes from
  // tick to tick.
  const int64_t target = _defCash * _multiplier;
  return "GET MY ACCOUNT UP \nTO <color=#66FF00><size=35>$</size><size=32>" + Utilites::FormatLargeNumbers(target) +
         "</size></color>\nIN " +
         Utilites::GetTimersFormatWithoutSpaces(_client->bonusMessageTime - at, 32, "yellow", "yellow", false, false) +
         "\nAND I'LL GIVE YOU A...";
}

void ClientMessagePopUp::setBonusMessage() {
  setActive(_panelGraph, true);
  setActive(_messageContainer, true);
  setActive(_voiceMail, false);
  setActive(_fired, false);
  setActive(_accountClosed, false);
  setText(_textMessage, offerText(now()));
  // Half of maxCashBonusInDay is promised: 1,000 there is offered as 500.
  setText(_textBonus,
          "<color=#66FF00>$" + Utilites::FormatLargeNumbers(_client->maxCashBonusInDay / 2) + "</color> BONUS!");
  if (_card) _card->SetInfo(*_client, true);
  setStartAndGraph();
}

// In states 3 and 2 a remainder of exactly zero is still drawn, and the first tick past it closes
// the popup. State 1 keeps the price in step with the wait: 1800 s left gives 12.06, so 12 FC.
void ClientMessagePopUp::ServerTimeUpdate(engine::DateTime serverTime) {
  if (!visible() || !_client) return;
  switch (_state) {
    case 3:
      if (_client->bonusMessageTime - serverTime >= engine::TimeSpan())
        setText(_textMessage, offerText(serverTime));
      else
        hideSelf();
      break;
    case 2:
      if (_client->redMessageTime - serverTime >= engine::TimeSpan())
        setText(_textVoiceTimer, redCountdown(_client->redMessageTime - serverTime));
      else
        hideSelf();
      break;
    case 1:
      setText(_textClosedTime, redCountdown(_client->reopenTime - serverTime));
      _fcReopen = ReopenPrice(_client->reopenTime - serverTime);
      setText(_textFcScore, std::to_string(_fcReopen));
      break;
    default:
      break;
  }
}

// Redraws while the wheel holds another client or none, and closes the popup if the wheel holds
// the client shown here.
void ClientMessagePopUp::CheckClose() {
  if (!_client) return;
  const Client* wheelClient = MM::TradeWheelManager().Client();
  if (wheelClient == nullptr || wheelClient->name != _client->name)
    CheckInfo();
  else if (visible())
    hideSelf();
}

void ClientMessagePopUp::OnClickTrade() {
  KeyPress();
  PlaySfx(Enumerators::SFXCode::Ticker_Scroll_Action_Button);
  if (!_client) return;
  // The local copy keeps the pointer valid and its contents fixed during the call, even if _client
  // is replaced meanwhile.
  const Client shown = *_client;
  MM::TradeWheelManager().GenerateCompanys(&shown);
  MM::StateManager().ChangeApplicationState(ApplicationState::STATE_TRADE_WHEEL);
}

void ClientMessagePopUp::OnClickClose() {
  PlaySfx(Enumerators::SFXCode::Email_info_button);
  KeyPress();
  hideSelf();
}

void ClientMessagePopUp::OnClickInstantReopen() {
  if (_block || !_client) return;
  KeyPress();
  // Passes on the price last written to the button, so the next popup gets the figure the player
  // just saw.
  if (const auto reopen = std::dynamic_pointer_cast<InstantReopenPopUp>(
          MM::UIManager().GetElement(UIElementEnum::POPUP_INSTANT_REOPEN)))
    reopen->ShowForClient(_fcReopen, _client->name);
}

void ClientMessagePopUp::OnClickWatchVideo() {
  if (_block) return;
  KeyPress();
  IADManager& ads = MM::AdManager();
  if (!ads.IsLoaded(Enumerators::AdsType::REWARDED)) {
    MM::UIManager().ShowPopup(UIElementEnum::POPUP_NO_VIDEO_AVALIABLE);
    return;
  }
  // The client's name is handed over before the ad starts, and not at all when no ad is loaded,
  // because of the return above.
  if (_client) ads.Reward({_client->name});
  ads.ShowAD(Enumerators::AdsType::REWARDED, Enumerators::AdsCaller::CLIENT_RESET);
}

void ClientMessagePopUp::OnClickCloseFired() {
  PlaySfx(Enumerators::SFXCode::Email_info_button);
  KeyPress();
  closeFiredOrClosedView();
}

void ClientMessagePopUp::OnClickCloseAccountClosed() {
  KeyPress();
  closeFiredOrClosedView();
}

void ClientMessagePopUp::closeFiredOrClosedView() {
  ITradeWheelManager& wheel = MM::TradeWheelManager();
  const Client* wheelClient = wheel.Client();
  // Leaving the wheel of the client just fired or closed: nothing is left to play there.
  if (MM::StateManager().AppState() == ApplicationState::STATE_TRADE_WHEEL && wheel.IsClient() &&
      wheelClient != nullptr && _client && wheelClient->name == _client->name)
    MM::StateManager().ChangeApplicationState(ApplicationState::STATE_MAIN_MENU);
  else
    hideSelf();
}

// Moves on from the fired view to the closed-account view, or closes the popup if the client's
// current status doesn't fit that view.
void ClientMessagePopUp::OnClickOkFired() {
  KeyPress();
  SetAccountClosed();
}

}  // namespace tolvex
