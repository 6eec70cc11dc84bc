/*
 * Keeps the bar's texts in step with the player's data and decides when the cash and the rank
 * trade places. Init finds the widgets and subscribes to data events that stay connected until
 * Dispose, while the server clock is followed just between Show and Hide. Update holds the swap
 * clock and hands each turn to a cross-fade, which runs on its own repeating timer. A collection
 * takes a longer path: SetDegCash notes the cash, the sync event computes the gain, and after a
 * delay a timer counts the text up. The flag for whose turn it is, the swap clock and the tap lock
 * are shared by Update, GetCash and the cash tap.
 */
#include "home/MainPopUp.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "competitions/LegendsPage.h"
#include "content/ContentTables.h"
#include "content/MoneySpawner.h"
#include "core/CooldownElement.h"
#include "core/INetworkManager.h"
#include "core/IPlayerManager.h"
#include "core/ISoundManager.h"
#include "core/IStateManager.h"
#include "core/ITimerManager.h"
#include "core/ITradeWheelManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "core/WeakTap.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "home/CrossFade.h"
#include "player/Player.h"

namespace tolvex {

namespace {

using Enumerators::ApplicationState;
using Enumerators::SFXCode;
using Enumerators::UIElementEnum;

// Does nothing when the object is gone or already in the wanted state, so callers may repeat it
// freely without setting an object active twice.
void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get(); o != nullptr && o->ActiveSelf() != active) o->SetActive(active);
}

bool isActive(const engine::Ref<engine::GameObject>& object) {
  const engine::GameObject* o = object.Get();
  return o != nullptr && o->ActiveSelf();
}

void setText(const engine::Ref<engine::Text>& text, std::string value) {
  if (engine::Text* t = text.Get()) t->SetText(std::move(value));
}

void setAlpha(const engine::Ref<engine::CanvasGroup>& group, float alpha) {
  if (engine::CanvasGroup* g = group.Get()) g->SetAlpha(alpha);
}

// A missing group reads as fully transparent, so a fade-out that tests this value counts as
// finished.
float alphaOf(const engine::Ref<engine::CanvasGroup>& group) {
  const engine::CanvasGroup* g = group.Get();
  return g != nullptr ? g->Alpha() : 0.0f;
}

std::string amount(uint64_t value) { return Utilites::FormatLargeNumbers(value, false, 1, 0); }

ApplicationState appState() { return MM::StateManager().AppState(); }

uint32_t maxVials() { return ContentTables::Shared().playerDefaults.maxVials; }

void keyPress() { MM::SoundManager().PlaySound(SFXCode::UI_keyboard_press); }

}  // namespace

// Spreads the count over about one second for amounts up to 10 and two seconds above, at one unit
// a step: 10 gives 0.1 s, 1000 gives 0.002 s. Zero is answered first because it would divide by
// zero.
float MainPopUp::CountUpPeriod(uint64_t amount) {
  if (amount == 0) return 0.0f;
  return (amount > 10 ? 2.0f : 1.0f) / static_cast<float>(amount);
}

// Caps the count at roughly 58 steps, since very short periods can't be kept at one step a frame.
// 58 still moves by 1, while 1000 moves by 17 (17.24 cut down) and takes 59 steps. The result is
// at least 1, so a count can't stall.
uint64_t MainPopUp::CountUpStep(uint64_t amount) {
  if (amount < 59) return 1;
  return static_cast<uint64_t>(static_cast<float>(amount) / 58.0f);
}

// ---- Life cycle ------------------------------------------------------------------------------

void MainPopUp::Init() {
  // The result is dereferenced unchecked, so the scene object must exist before Init runs.
  engine::GameObject& root = *Utilites::Find("MainPopUp");
  _root = &root;
  _panelTolvex = &UILookup::Child(root, "Panel_TolvexCash");
  _panelPlayer = &UILookup::Child(root, "Panel_PlayerRank");
  _panelCrown = &UILookup::Child(root, "Panel_Crown");
  _panelTrillionairesCrown = &UILookup::Child(root, "Panel_Trillionaires");
  _groupTolvex = &UILookup::Widget<engine::CanvasGroup>(root, "Panel_TolvexCash");
  _groupPlayer = &UILookup::Widget<engine::CanvasGroup>(root, "Panel_PlayerRank");
  // Read once: the layout choices below hold for the state in which Init ran, whereas later
  // methods ask for the current state each time.
  const ApplicationState state = appState();

  // The cash panel's background belongs to the competition screen's layout.
  UILookup::Child(*_panelTolvex, "Image").SetActive(state == ApplicationState::STATE_IFC);
  setActive(_panelCrown, state == ApplicationState::STATE_MAIN_MENU || state == ApplicationState::STATE_MESSAGE);

  // Each button gets its own key along with its handler; the path is looked up below the given
  // object, not from the scene's root.
  const auto bind = [&](const engine::GameObject& under, std::string_view path, void (MainPopUp::*handler)(),
                        std::string_view key) {
    UILookup::Widget<engine::Button>(under, path).onClick.AddListener(WeakTap(this, handler, key));
  };
  bind(*_panelTolvex, "Button", &MainPopUp::OnClickTolvex, "tolvex");
  bind(root, "Panel_FC/Panel_GetFC", &MainPopUp::OnClickButtonGetFC, "getFC");
  bind(root, "Panel_Vials/Button_GetVials/Button_Plus", &MainPopUp::OnClickButtonPlusVials, "plusVials");
  bind(*_panelCrown, "Button_GetCrown/Button_Plus", &MainPopUp::OnClickButtonCrown, "crown");
  bind(*_panelTrillionairesCrown, "Button_GetTrillionaires/Button_Plus", &MainPopUp::OnClickButtonTrillionairesCrown,
       "trillionaires");
  bind(*_panelPlayer, "Panel_Back/Button_Standings/RulesButton", &MainPopUp::OnClickButtonStandings, "standings");
  _buttonPlusVials = &UILookup::Child(root, "Panel_Vials/Button_GetVials/Button_Plus");
  setActive(_buttonPlusVials, false);

  textTolvexCashCount = &UILookup::Widget<engine::Text>(*_panelTolvex, "Panel_CashCount/Text_TolvexCashCount");
  _textNumber = &UILookup::Widget<engine::Text>(*_panelPlayer, "Panel_Back/Text_Number");
  _textCrownCount = &UILookup::Widget<engine::Text>(*_panelCrown, "Button_GetCrown/Image_Back/Text_CrownCount");
  _textTrillionairesCount =
      &UILookup::Widget<engine::Text>(*_panelTrillionairesCrown, "Button_GetTrillionaires/Image_Back/Text_CrownCount");
  _textFCCount = &UILookup::Widget<engine::Text>(root, "Panel_FC/Panel_GetFC/Text_FCCount");
  _textVialsCount = &UILookup::Widget<engine::Text>(root, "Panel_Vials/Button_GetVials/Image_Back/Text_VialCount");
  _textVialsCounter = &UILookup::Widget<engine::Text>(root, "Panel_Vials/Text_VialsCounter");

  if (state == ApplicationState::STATE_MAIN_MENU)
    showTrillionairesPanel();
  else
    setActive(_panelTrillionairesCrown, false);

  // Subscribing comes before the rank request below, so a rank event raised in answer can't arrive
  // unheard. These subscriptions outlive Hide, which keeps the texts current while the bar is
  // hidden.
  IPlayerManager& players = MM::PlayerManager();
  _subscriptions.Add(players.SyncPlayerDataEvent(),
                     engine::Delegate<const std::string&>(this, &MainPopUp::OnSyncPlayerDataEvent));
  _subscriptions.Add(players.ChangeMyStocksRankEvent(),
                     engine::Delegate<int32_t>(this, &MainPopUp::OnChangeMyStocksRankEvent));
  requestRank();
  setActive(_root, false);
}

void MainPopUp::Show() {
  INetworkManager& network = MM::NetworkManager();
  if (!network.IsCanPlay()) network.Request_CheckIsCanPlay(true, std::nullopt);

  ITimerManager& timers = MM::TimerManager();
  // Called once by hand so the vial countdown is right at once instead of waiting for the next
  // clock event. It may switch the plus button off, which is why the vial check further down has
  // to come after it.
  OnServerTimeUpdate(timers.ServerTime());
  _clockSubscription.Add(timers.ServerTimeUpdate(), DateTimeUpdate(this, &MainPopUp::OnServerTimeUpdate));

  writeCash();
  writeCrowns();
  writeFCAndVials();
  UpdateRank(MM::PlayerManager().MyStocksRank());
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  // Offers the refill for any shortfall, even when no cooldown is running and the countdown is
  // therefore hidden.
  if (player != nullptr && player->vials < maxVials()) setActive(_buttonPlusVials, true);

  setActive(_root, true);
  // Drops a pin left by an earlier GetCash: the next turn is a full SwapSeconds away and taps on
  // the cash work again.
  _waitTime = 0;
  _timer = 0;
  _tolvex = true;
  _stopClick = false;

  // Here the bar starts with neither panel. Update then makes no turns until GetCash brings the
  // cash in.
  if (appState() == ApplicationState::STATE_IFC) {
    setAlpha(_groupTolvex, 0);
    setAlpha(_groupPlayer, 0);
    setActive(_panelTolvex, false);
    setActive(_panelPlayer, false);
  } else {
    ShowTolvex();
  }
}

void MainPopUp::Update() {
  _timer += engine::Time::DeltaTime();
  // The clock keeps growing while both panels are inactive, so a turn would be due at once when
  // one appears; GetCash avoids that by setting the clock itself.
  if (_timer < _time || (!isActive(_panelTolvex) && !isActive(_panelPlayer))) return;
  _timer = 0;
  // The flag names the panel whose turn is ending. While the wheel plays a client the cash's turn
  // ends without a fade, so the cash stays up, yet the flag still flips and the next turn fades to
  // the cash again.
  if (_tolvex) {
    _stopClick = false;
    if (appState() == ApplicationState::STATE_IFC)
      HideTolvex();
    else if (!wheelPlaysClient())
      ShowRank();
  } else {
    ShowTolvex();
  }
  _tolvex = !_tolvex;
}

// Leaves running fades and counts alone; their timers are stopped in Dispose.
void MainPopUp::Hide() {
  setActive(_root, false);
  _clockSubscription.Clear();
}

void MainPopUp::Dispose() {
  _subscriptions.Clear();
  _clockSubscription.Clear();
  stopTimers();
}

// Covers the four handlers this class hands to the timer manager. They are bound to this object,
// so none may remain once it is disposed of.
void MainPopUp::stopTimers() {
  ITimerManager& timers = MM::TimerManager();
  timers.StopTimer(OnTimerHandler(this, &MainPopUp::CounterTolvexCash));
  timers.StopTimer(OnTimerHandler(this, &MainPopUp::StartCounterTolvexCash));
  timers.StopTimer(OnTimerHandler(this, &MainPopUp::WaitActivate));
  timers.StopTimer(OnTimerHandler(this, &MainPopUp::WaitHide));
}

// ---- What other pages ask of the bar -----------------------------------------------------------

void MainPopUp::SetDegCash() {
  if (const std::shared_ptr<Player> player = MM::PlayerManager().Player()) defCash = player->tolvexCash;
}

// Hiding takes both crown panels away, but showing brings back the trillionaires panel on the main
// menu alone, and there just for a non-zero count.
void MainPopUp::ActivateCrown(bool value) {
  setActive(_panelCrown, value);
  if (!value)
    setActive(_panelTrillionairesCrown, false);
  else if (appState() == ApplicationState::STATE_MAIN_MENU)
    showTrillionairesPanel();
}

// Pins the cash for a count-up. Starting the clock at -2 puts the next turn 6 s away instead of 4,
// and taps are ignored until that turn ends. The wait value stays pinned until the next Show, so a
// later tap also gives the rank 6 s.
void MainPopUp::GetCash() {
  _waitTime = PinnedTimer;
  _timer = PinnedTimer;
  _tolvex = true;
  _stopClick = true;
  ShowTolvex();
}

engine::GameObject* MainPopUp::CashText() {
  engine::Text* text = textTolvexCashCount.Get();
  return text != nullptr ? &text->gameObject() : nullptr;
}

// Ranks count from zero, so rank 0 is shown as place 1. Widening before the addition keeps the
// largest 32-bit rank from overflowing.
void MainPopUp::UpdateRank(int32_t rank) {
  setText(_textNumber, "#" + Utilites::FormatLargeNumbers(static_cast<int64_t>(rank) + 1, false, 1, 0));
}

// ---- Events ------------------------------------------------------------------------------------

void MainPopUp::OnChangeMyStocksRankEvent(int32_t rank) { UpdateRank(rank); }

void MainPopUp::OnServerTimeUpdate(engine::DateTime time) {
  engine::Text* counter = _textVialsCounter.Get();
  if (counter == nullptr) return;
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  // The countdown's own active state serves as the memory of whether a cooldown was running. The
  // plus button is thus switched just when a cooldown starts or ends, and what Show or a vial
  // change set in between is left alone.
  if (player != nullptr && player->vialCooldown != nullptr) {
    if (!counter->gameObject().ActiveSelf()) {
      counter->gameObject().SetActive(true);
      setActive(_buttonPlusVials, true);
    }
    counter->SetText(Utilites::GetTimersFormat(player->vialCooldown->OverTime - time, 14, true, false));
  } else if (counter->gameObject().ActiveSelf()) {
    counter->gameObject().SetActive(false);
    setActive(_buttonPlusVials, false);
  }
}

void MainPopUp::OnSyncPlayerDataEvent(const std::string& action) {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  // Also guards collect, which uses the player without a check of its own.
  if (player == nullptr) return;
  if (action == "AddCrown") {
    writeCrowns();
    if (appState() == ApplicationState::STATE_MAIN_MENU) showTrillionairesPanel();
    requestRank();
  }
  // A collection must not write the new cash here, or the text would jump to the end before the
  // count-up begins.
  if (action == "GetTolvexCash")
    collect();
  else
    writeCash();
  writeFCAndVials();
  if (action == "ChangeVials") setActive(_buttonPlusVials, player->vials < maxVials());
}

// A collection's echo: bills fly from the dollar icon tapped first to the cash, which then counts up from the
// amount noted at the tap. Cash that fell meanwhile (a trade, say) or nothing collected shows the cash at once:
// there is nothing to count up to.
void MainPopUp::collect() {
  MM::SoundManager().PlaySound(SFXCode::collecting_tolvex_main);
  const uint64_t cash = MM::PlayerManager().Player()->tolvexCash;
  // The comparison comes first because the values are unsigned: cash of 900 against a note of 1000
  // would otherwise wrap to a huge gain.
  razn = cash > defCash ? cash - defCash : 0;

  // This is the wheel manager's own list, not a copy. Destroyed icons are dropped first, then one
  // icon is used up per echo, even when nothing is counted, so that later echoes stay matched to
  // later taps.
  std::vector<engine::Ref<engine::GameObject>>& icons = MM::TradeWheelManager().Transforms();
  std::erase_if(icons, [](const engine::Ref<engine::GameObject>& icon) { return icon.Get() == nullptr; });
  engine::GameObject* icon = icons.empty() ? nullptr : icons.front().Get();
  if (!icons.empty()) icons.erase(icons.begin());

  if (razn == 0) {
    writeCash();
    return;
  }
  engine::GameObject* target = CashText();
  if (icon != nullptr && target != nullptr) MoneySpawner::SpawnMoney(*icon, *target, razn, 0.15f, 15.0f, true);
  // Runs even if no bills could fly, so the text still reaches the new amount.
  MM::TimerManager().AddTimer(OnTimerHandler(this, &MainPopUp::StartCounterTolvexCash), {}, CountUpDelay);
}

// ---- Taps --------------------------------------------------------------------------------------

void MainPopUp::OnClickTolvex() {
  if (wheelPlaysClient() || _stopClick) return;
  keyPress();
  // Does by hand what Update does at the end of the cash's turn: the flag says the rank is up and
  // the clock restarts, so the next turn brings the cash back.
  _tolvex = false;
  _timer = _waitTime;
  ShowRank();
}

void MainPopUp::OnClickButtonGetFC() {
  MM::SoundManager().PlaySound(SFXCode::UI_Sound_1_V2);
  MM::UIManager().ShowPopup(UIElementEnum::POPUP_STORE);
}

void MainPopUp::OnClickButtonPlusVials() {
  keyPress();
  MM::UIManager().ShowPopup(UIElementEnum::POPUP_VIAL_REFILL);
}

void MainPopUp::OnClickButtonCrown() {
  keyPress();
  MM::StateManager().ChangeApplicationState(ApplicationState::STATE_LEGENDS);
}

void MainPopUp::OnClickButtonTrillionairesCrown() {
  keyPress();
  // Set before the state change so that it is already in place when the legends state begins.
  LegendsPage::isShowTrillionaires = true;
  MM::StateManager().ChangeApplicationState(ApplicationState::STATE_LEGENDS);
}

void MainPopUp::OnClickButtonStandings() {
  keyPress();
  MM::UIManager().ShowPopup(UIElementEnum::POPUP_MY_STOCKS_STANDINGS);
}

// ---- Cross-fades -------------------------------------------------------------------------------

void MainPopUp::ShowTolvex() { startFade(true); }

void MainPopUp::ShowRank() { startFade(false); }

void MainPopUp::startFade(bool toCash) {
  // Both panels have to be active during the fade, as one is still fading out while the other
  // fades in.
  setActive(_panelTolvex, true);
  setActive(_panelPlayer, true);
  _fadeToCash = toCash;
  ITimerManager& timers = MM::TimerManager();
  // A fade-out of the cash still running would hide the panel this fade brings in.
  timers.StopTimer(OnTimerHandler(this, &MainPopUp::WaitHide));
  // Stopping first leaves a single fade timer, whichever direction the previous fade had; a
  // reversed fade goes on from the present opacities.
  timers.StopTimer(OnTimerHandler(this, &MainPopUp::WaitActivate));
  timers.AddTimer(OnTimerHandler(this, &MainPopUp::WaitActivate), {}, FadePeriod, true);
}

void MainPopUp::HideTolvex() {
  setActive(_panelTolvex, true);
  ITimerManager& timers = MM::TimerManager();
  timers.StopTimer(OnTimerHandler(this, &MainPopUp::WaitHide));
  timers.AddTimer(OnTimerHandler(this, &MainPopUp::WaitHide), {}, FadePeriod, true);
}

// Picks the pair anew on each tick from the direction startFade stored, and ends its own timer
// once the step reports that the fade is done.
void MainPopUp::WaitActivate(const TimerParameters&) {
  engine::CanvasGroup* in = (_fadeToCash ? _groupTolvex : _groupPlayer).Get();
  engine::CanvasGroup* out = (_fadeToCash ? _groupPlayer : _groupTolvex).Get();
  if (StepCrossFade(in, out, FadeSpeed, FadeInStart::SameTick))
    MM::TimerManager().StopTimer(OnTimerHandler(this, &MainPopUp::WaitActivate));
}

void MainPopUp::WaitHide(const TimerParameters&) {
  if (_groupTolvex.Get() == nullptr) {
    MM::TimerManager().StopTimer(OnTimerHandler(this, &MainPopUp::WaitHide));
    return;
  }
  // Scaled by frame time, so the speed doesn't depend on the tick rate: a 0.02 s frame takes off
  // 0.08, and a full fade lasts about a quarter of a second.
  setAlpha(_groupTolvex, alphaOf(_groupTolvex) - FadeSpeed * engine::Time::DeltaTime());
  if (alphaOf(_groupTolvex) > 0) return;
  setAlpha(_groupTolvex, 0);
  // Deactivated only at zero opacity; an inactive cash panel is also part of what lets Update
  // rest.
  setActive(_panelTolvex, false);
  MM::TimerManager().StopTimer(OnTimerHandler(this, &MainPopUp::WaitHide));
}

// ---- Count-up ----------------------------------------------------------------------------------

void MainPopUp::StartCounterTolvexCash(const TimerParameters&) {
  GetCash();
  ITimerManager& timers = MM::TimerManager();
  // A second collection goes on from where the first one's count stands, at its own pace.
  timers.StopTimer(OnTimerHandler(this, &MainPopUp::CounterTolvexCash));
  // The gain is shared with collect, so a later echo that found nothing to count may have cleared
  // it during the delay.
  if (razn == 0) {
    writeCash();
    return;
  }
  timers.AddTimer(OnTimerHandler(this, &MainPopUp::CounterTolvexCash), {}, CountUpPeriod(razn), true);
}

void MainPopUp::CounterTolvexCash(const TimerParameters&) {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  if (textTolvexCashCount.Get() == nullptr || player == nullptr) {
    MM::TimerManager().StopTimer(OnTimerHandler(this, &MainPopUp::CounterTolvexCash));
    return;
  }
  // For a note of 1000 and new cash of 1500 the gain is 500 and the step 8. After 63 steps the
  // count stands at 1504, past the target, and the exact 1500 is written instead.
  const uint64_t step = CountUpStep(razn);
  // Stops at the largest value instead of wrapping round to a small one, which would start the
  // count again from near zero.
  defCash = defCash > std::numeric_limits<uint64_t>::max() - step ? std::numeric_limits<uint64_t>::max()
                                                                  : defCash + step;
  setText(textTolvexCashCount, amount(defCash));
  // Compared with the player's present cash, not the amount at the start: cash spent meanwhile
  // ends the count early, and cash gained extends it at the same step.
  if (defCash < player->tolvexCash) return;
  MM::TimerManager().StopTimer(OnTimerHandler(this, &MainPopUp::CounterTolvexCash));
  writeCash();
}

// ---- Texts -------------------------------------------------------------------------------------

void MainPopUp::writeCash() {
  if (const std::shared_ptr<Player> player = MM::PlayerManager().Player())
    setText(textTolvexCashCount, amount(player->tolvexCash));
}

void MainPopUp::writeCrowns() {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  if (player == nullptr) return;
  setText(_textCrownCount, amount(player->crown));
  setText(_textTrillionairesCount, amount(player->trillionairesCrown));
}

void MainPopUp::writeFCAndVials() {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  if (player == nullptr) return;
  setText(_textFCCount, amount(player->fc));
  setText(_textVialsCount, std::to_string(player->vials) + "/" + std::to_string(maxVials()));
}

// Rechecked after each crown change, so the panel appears with the first such crown and goes when
// the count is back at zero.
void MainPopUp::showTrillionairesPanel() {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  const bool any = player != nullptr && player->trillionairesCrown != 0;
  setActive(_panelTrillionairesCrown, any);
  if (player != nullptr) setText(_textTrillionairesCount, amount(player->trillionairesCrown));
}

// The list holds one entry in every case, an empty string standing in when there is no player or
// no id. The text itself changes when the rank event calls UpdateRank.
void MainPopUp::requestRank() {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  MM::NetworkManager().Request_GetMyStocksRank(
      false, std::vector<std::string>{player != nullptr ? player->uniqID.value_or("") : std::string()});
}

// The state is tested first, so the wheel is asked about a client only while its page is the
// current one.
bool MainPopUp::wheelPlaysClient() const {
  return appState() == ApplicationState::STATE_TRADE_WHEEL && MM::TradeWheelManager().IsClient();
}

}  // namespace tolvex
