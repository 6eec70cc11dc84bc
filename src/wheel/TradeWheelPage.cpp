/*
 * Runs the wheel screen: binds its scene widgets, lets the player turn the wheel by hand, and
 * plays a spin from the Invest tap to the shown result. One looping timer at a time drives the
 * motion through WindUp, Fast, Braking, the two vibration phases and Settling, and _phase tells
 * the rest of the page where it stands. The slot is fixed in _posN when braking ends, and the
 * settlement, the flashes, the bonus and the resting angle all follow from it. Stakes, draw,
 * client copy and the spin flag live in the trade wheel manager, while _block holds off turning by
 * hand. After settlement, ShowWin() or SetContestCash() starts the delayed chain WaitWin, then
 * WaitBonus. Init() must come before Show(), and Dispose() has to stop the timers bound to this
 * page.
 */
#include "wheel/TradeWheelPage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "content/Client.h"
#include "content/ContentTables.h"
#include "content/SpriteContainer.h"
#include "core/EnumNames.h"
#include "core/IAnalyticManager.h"
#include "core/ErrorReport.h"
#include "core/IDataManager.h"
#include "core/INetworkManager.h"
#include "core/IPlayerManager.h"
#include "core/IScenePanel.h"
#include "core/ISoundManager.h"
#include "core/IStateManager.h"
#include "core/ITradeWheelManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/Main.h"
#include "core/StorageData.h"
#include "core/UILookup.h"
#include "core/UIObjectMissing.h"
#include "core/Utilites.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/MainCamera.h"
#include "engine/platform/PlatformRandom.h"
#include "engine/platform/ScreenHitTest.h"
#include "engine/platform/WorldRect.h"
#include "net/IBonusItemView.h"
#include "player/ActionParam.h"
#include "player/IStockMarketManager.h"
#include "player/LogoCompany.h"
#include "player/Player.h"
#include "wheel/CantSpinNowPopUp.h"
#include "wheel/NiceInvestingPopUp.h"
#include "wheel/PanelTap.h"
#include "wheel/WheelWidgets.h"

namespace tolvex {

namespace {

using Enumerators::AnalyticEvents;
using Enumerators::ApplicationState;
using Enumerators::BonusNames;
using Enumerators::ClientMod;
using Enumerators::SFXCode;
using Enumerators::UIElementEnum;
using namespace WheelWidgets;

// Degrees in one radian, for the result of atan2.
constexpr float Degrees = 57.29578f;
const engine::Color RedFlash{1, 0, 0, 0.5f};
const engine::Color GreenFlash{0, 1, 0, 0.5f};
const engine::Color HiddenIcon{1, 1, 1, 0};
// On reaching the ceiling the spin counter falls back by 1000 to CounterPinned, so the increment
// can never overflow and the counter never returns to the small values that trigger analytics
// events.
constexpr int32_t CounterCeiling = 2147483647;
constexpr int32_t CounterPinned = 2147482647;

// The widget may have gone with its scene, so the reference is resolved once and a null is passed
// on instead of being dereferenced.
template <class T>
engine::GameObject* objectOf(const engine::Ref<T>& widget) {
  T* w = widget.Get();
  return w != nullptr ? w->Owner() : nullptr;
}

}  // namespace

// ---- Life cycle ------------------------------------------------------------------------------------------------

void TradeWheelPage::Init() {
  // Nothing below can be bound without the root, so a missing page stops Init with an exception
  // rather than leaving a half-built one.
  engine::GameObject* root = Utilites::Find("TradeWheelPage", false);
  if (root == nullptr) throw UIObjectMissing("TradeWheelPage");
  _page = root;
  // Gives an empty pointer unless a shared_ptr already owns the page, so Init() cannot be called
  // from a constructor.
  const std::weak_ptr<UIElement> self = weak_from_this();

  // The flashes and the marker are looked up by paths that run through the wheel. This must happen
  // before WaitSetParent() moves them out from under it.
  engine::GameObject& wheel = UILookup::Child(*root, "SpinningWheelParent/SpinningWheel");
  _panelSpinningWheel = &wheel;
  _panelInnerFlash = &UILookup::Widget<engine::Image>(*root, "SpinningWheelParent/SpinningWheel/FlashParent/InnerFlash");
  _panelOuterFlash = &UILookup::Widget<engine::Image>(*root, "SpinningWheelParent/SpinningWheel/FlashParent/OuterFlash");
  _panelFullscreenTutorial = &UILookup::Child(*root, "FullscreenTutorial");
  _panelWheelMarker = &UILookup::Child(*root, "SpinningWheelParent/SpinningWheel/WheelMarker");
  _buttonTrade = &UILookup::Widget<engine::Button>(*root, "Panel_MyStoks/Button_Trade");
  engine::GameObject& stocks = UILookup::Child(*root, "Panel_MyStoks");
  _panelTradingHalted = &UILookup::Child(*root, "Panel_TradingHalted");
  engine::Button& go = UILookup::Widget<engine::Button>(*root, "Panel_TradingHalted/Button_Go");
  _buttonInvest = &UILookup::Widget<engine::Button>(*root, "InvestButtonParent/Button_Invest");
  _animatorButton = &UILookup::Widget<engine::Animator>(*root, "InvestButtonParent/Button_Invest");
  _buttonHomeButtonParent = &UILookup::Widget<engine::Button>(*root, "HomeButtonParent/HomeButton");
  engine::Button& fullPrize = UILookup::Widget<engine::Button>(*root, "WheelContestPanel/Button_FullPrize");
  engine::Button& standings =
      UILookup::Widget<engine::Button>(*root, "WheelContestPanel/Panel_AccValue/Panel_Rank/Button_Standings");
  _textCount = &UILookup::Widget<engine::Text>(*root, "InvestButtonParent/Button_Invest/Text_Count");
  _textWheelState = &UILookup::Widget<engine::Text>(*root, "SpinningWheelParent/Text_WheelState");
  // Index k means the same slot in both image arrays, in the player's wheelBonuses and in the
  // manager's WheelCompanys.
  for (std::size_t k = 0; k < SlotCount; ++k) {
    _itemBonus[k] = &UILookup::Widget<engine::Image>(wheel, "Image_Bonus" + std::to_string(k));
    _itemStock[k] = &UILookup::Widget<engine::Image>(wheel, "Image_Stock" + std::to_string(k));
  }
  engine::GameObject& clientRoot = UILookup::Child(*root, "WheelClientPanel");
  _animatorClientCard = &UILookup::Widget<engine::Animator>(clientRoot, "ClientCardParent");

  wheel.SetActive(true);
  _panelWheelMarker->SetActive(true);
  SetShown(objectOf(_panelInnerFlash), false);
  SetShown(objectOf(_panelOuterFlash), false);
  _panelFullscreenTutorial->SetActive(false);
  _panelTradingHalted->SetActive(false);
  _buttonTrade->onClick.AddListener(PanelTap(self, this, &TradeWheelPage::OnClickButtonTrade, "trade"));
  go.onClick.AddListener(PanelTap(self, this, &TradeWheelPage::OnClickButtonTrade, "go"));
  _buttonInvest->onClick.AddListener(PanelTap(self, this, &TradeWheelPage::OnClickButtonInvest, "invest"));
  _buttonHomeButtonParent->onClick.AddListener(
      PanelTap(self, this, &TradeWheelPage::OnClickButtonHomeButtonParent, "home"));
  fullPrize.onClick.AddListener(PanelTap(self, this, &TradeWheelPage::OnClickButtonPrizeList, "prizes"));
  standings.onClick.AddListener(PanelTap(self, this, &TradeWheelPage::OnClickButtonbuttonStandings, "standings"));

  // The my-stocks tile's class belongs to the trading part: the scene puts it on the tile's root.
  if (auto* tile = stocks.GetComponent<IScenePanel>()) {
    // Kept as a component reference so that Dispose() can find out whether the tile still exists;
    // it casts back to IScenePanel there.
    _stockPanel = dynamic_cast<engine::Component*>(tile);
    tile->Build();
  } else {
    ReportError("The trade wheel page's my-stocks tile " + stocks.Path() + " carries no tile component");
  }

  ITimerManager& timers = MM::TimerManager();
  timers.AddTimer(OnTimerHandler(this, &TradeWheelPage::WaitSetParent), {}, 0.1f);

  // Read once for the Goldie panel and the rank subscription, which keep the mode the page was
  // built in. Show() and the spin code ask the manager again each time.
  const bool isClient = MM::TradeWheelManager().IsClient();
  for (std::size_t i = 0; i < _logoPanel.size(); ++i)
    _logoPanel[i] = std::make_unique<LogoPanel>(UILookup::Child(*root, "Panel_Logo" + std::to_string(i)),
                                                static_cast<int32_t>(i), self);
  _prefabClientInvestment = std::make_unique<ClientInvestmentPanel>(UILookup::Child(*root, "Panel_ClientInvestment"), self);
  _prefabWheelClientPanel = std::make_unique<WheelClientPanelPanel>(clientRoot);
  _prefabWheelContestPanel.Create(UILookup::Child(*root, "WheelContestPanel"), self);
  _prefabGoldiePanel = std::make_unique<GoldiePanelPanel>(UILookup::Child(*root, "GoldiePanel"), self, isClient);
  _prefabFreeTolvexCashDisplayParent =
      std::make_unique<FreeTolvexCashDisplayParentPanel>(UILookup::Child(*root, "FreeTolvexCashDisplayParent"), self);
  _bottomScroll = std::make_unique<BottomScroll>(UILookup::Child(*root, "Panel_BtmInfo/ScrollRect_BtmInfo"));

  // Rank belongs to contest play. The subscription comes before the request so that the answer
  // cannot arrive unheard.
  if (!isClient) {
    _subs.Add(MM::PlayerManager().ChangePlayerRankEvent(),
              engine::Delegate<int32_t>(this, &TradeWheelPage::OnChangePlayerRankEvent));
    if (Main::IsUseSever()) MM::NetworkManager().Request_GetRank(false, std::nullopt);
  }
  _subs.Add(MM::StockMarketManager().CanBuyNewItemEvent(),
            engine::Delegate<>(this, &TradeWheelPage::OnCanBuyNewItemEvent));
  // The page stays hidden until Show(), which fills in the changing parts before play.
  root->SetActive(false);
}

void TradeWheelPage::Show() {
  engine::GameObject* root = _page.Get();
  if (root == nullptr) return;
  root->SetActive(true);
  IDataManager& data = MM::DataManager();
  if (!data.StorageData().isShowTutorPanels) CheckTutor();
  MM::SoundManager().PlayMusic(Enumerators::MusicCode::vantor_maintheme_01, true, 0);
  CheckBuyNextItem();
  ITradeWheelManager& wheel = MM::TradeWheelManager();
  if (wheel.IsClient()) {
    StorageData& storage = data.StorageData();
    // The full-screen tutorial appears on the first client visit only: the flag is set as soon as
    // it is shown, so the next Show() takes the other branch.
    if (storage.isGameTutorComplete) {
      SetShown(_panelFullscreenTutorial.Get(), false);
    } else {
      SetShown(_panelFullscreenTutorial.Get(), true);
      storage.isGameTutorComplete = true;
    }
    // Takes the present level as already announced, so showChallengeBonus() reacts only to a level
    // gained from here on.
    if (const Client* client = wheel.Client()) _bonusLvl = client->bonusLvl;
    if (_prefabWheelClientPanel) _prefabWheelClientPanel->ShowPanel();
  } else {
    _prefabWheelContestPanel.ShowPanel();
  }
  // Redraws everything that depends on the current play: stakes first, then tile animation, logos
  // and bonus icons. _block is lifted only after that.
  SetCompanys(false, true);
  SetAnimators(false, false, false);
  SetWheel();
  SetBonuses();
  _block = false;
  MM::TimerManager().AddTimer(OnTimerHandler(this, &TradeWheelPage::TimerToStartBottomScroll), {}, 1.0f);
  wheel.IsSpin(false);
  writeWheelState();
}

void TradeWheelPage::Hide() {
  SetShown(_page.Get(), false);
  stopTimers({&TradeWheelPage::SpinActivate, &TradeWheelPage::WaitWin, &TradeWheelPage::WaitBonus});
}

void TradeWheelPage::Dispose() {
  // Stopped before the scroll is disposed, because its callback checks only that _bottomScroll is
  // non-null, which stays true after Dispose().
  stopTimers({&TradeWheelPage::TimerToStartBottomScroll});
  if (_bottomScroll) _bottomScroll->Dispose();
  _subs.Clear();
  if (auto* tile = dynamic_cast<IScenePanel*>(_stockPanel.Get())) tile->Dispose();
  if (_prefabGoldiePanel) _prefabGoldiePanel->Dispose();
  // The handlers are bound to this object, so a timer left running would call into a page that is
  // being torn down.
  stopTimers({&TradeWheelPage::WaitSetParent, &TradeWheelPage::SpinActivate, &TradeWheelPage::WaitWin,
              &TradeWheelPage::WaitBonus, &TradeWheelPage::WaitBonusCash, &TradeWheelPage::WaitHideFlash,
              &TradeWheelPage::Vibrate});
  MM::TradeWheelManager().StopTimers();
}

// Each stop builds a new handler from the same object and method. This relies on the timer manager
// treating it as equal to the one that was added.
void TradeWheelPage::stopTimers(std::initializer_list<void (TradeWheelPage::*)(const TimerParameters&)> callbacks) {
  ITimerManager& timers = MM::TimerManager();
  for (auto callback : callbacks) timers.StopTimer(OnTimerHandler(this, callback));
}

void TradeWheelPage::Update() {
  if (_page.Get() == nullptr) return;
  Swipe();
  if (_prefabFreeTolvexCashDisplayParent) _prefabFreeTolvexCashDisplayParent->Update();
  // SetWheel() is polled, so a new draw or sprites that become available later show up without an
  // event. The timer restarts from zero, which makes the gap at least LogoCheckSeconds.
  timer += engine::Time::DeltaTime();
  if (timer > LogoCheckSeconds) {
    timer = 0.0f;
    SetWheel();
  }
}

// Moves both flashes and the marker from the wheel to the wheel's parent, so that they stay still
// while the wheel turns beneath them.
void TradeWheelPage::WaitSetParent(const TimerParameters&) {
  engine::GameObject* wheel = _panelSpinningWheel.Get();
  if (wheel == nullptr || wheel->Parent() == nullptr) return;
  for (engine::GameObject* object : {objectOf(_panelInnerFlash), objectOf(_panelOuterFlash), _panelWheelMarker.Get()})
    if (object != nullptr) object->SetParent(wheel->Parent(), true);
}

void TradeWheelPage::TimerToStartBottomScroll(const TimerParameters&) {
  if (_bottomScroll) _bottomScroll->DoMove(true);
}

// A key that was never stored reads as 0, so the tutorial popup appears until something sets it;
// this method does not write the key.
void TradeWheelPage::CheckTutor() {
  if (engine::SettingsStore::Instance().GetInt("isShowTutorPop", 0) == 0)
    MM::UIManager().ShowPopup(UIElementEnum::POPUP_TUTOR);
}

// Offers the next item once. The early returns for a missing popup, no next item or too little
// money leave the flag unset, so the CanBuyNewItem event can try again.
void TradeWheelPage::CheckBuyNextItem() {
  if (isNextItemWasShown) return;
  IUIManager& ui = MM::UIManager();
  const auto popup = ui.GetUIClass<NiceInvestingPopUp>(UIElementEnum::POPUP_NICE_INVESTING);
  IPlayerManager& players = MM::PlayerManager();
  const Item* next = players.NextItem();
  if (!popup || next == nullptr || !players.CanBuyNewItem()) return;
  if (NiceInvestingPopUp::isShow) {
    popup->SetInfo(*next);
    ui.ShowPopup(UIElementEnum::POPUP_NICE_INVESTING);
  }
  // Set even when isShow kept the popup closed: the offer then counts as made and later calls
  // return at once.
  isNextItemWasShown = true;
}

void TradeWheelPage::OnCanBuyNewItemEvent() { CheckBuyNextItem(); }

void TradeWheelPage::OnChangePlayerRankEvent(int32_t rank) {
  _prefabWheelContestPanel.UpdateRank(rank);
  _prefabWheelContestPanel.UpdateContestPanel();
}

// ---- Drawing ---------------------------------------------------------------------------------------------------

float TradeWheelPage::WheelAngle() const {
  const engine::GameObject* wheel = _panelSpinningWheel.Get();
  return wheel != nullptr ? wheel->transform().RotationZ() : 0.0f;
}

// While the wheel moves, the line names the stage of the spin. At rest it gives the angle, the
// slot under the marker and that slot's company. Swipe() and the spin loop call it on each change
// of state, not on each frame.
void TradeWheelPage::writeWheelState() {
  engine::Text* text = _textWheelState.Get();
  if (text == nullptr) return;
  const char* phase = nullptr;
  switch (_phase) {
    case Phase::WindUp:
    case Phase::Fast: phase = "SPINNING"; break;
    case Phase::Braking: phase = "BRAKING"; break;
    case Phase::VibrateForward:
    case Phase::VibrateBack:
    case Phase::Settling: phase = "STOPPING"; break;
    case Phase::Idle: break;
  }
  if (phase != nullptr) {
    text->SetText(std::string("WHEEL ") + phase);
    return;
  }
  const float angle = WheelAngle();
  const int32_t slot = WheelPageRules::SlotAt(angle);
  const std::optional<ITradeWheelManager::Slots>& slots = MM::TradeWheelManager().WheelCompanys();
  std::string company;
  // The company part stays blank without a draw, and a company that has no name is written as a
  // question mark.
  if (slots) company = std::string(EnumName((*slots)[static_cast<std::size_t>(slot)]).value_or("?"));
  // snprintf cuts a longer text to 95 characters and a terminator, so a long company name cannot
  // overrun the buffer.
  char line[96];
  std::snprintf(line, sizeof line, "WHEEL AT %.1f: SLOT %d %s", static_cast<double>(angle), static_cast<int>(slot),
                company.c_str());
  text->SetText(line);
}

void TradeWheelPage::SetWheel() {
  const std::optional<ITradeWheelManager::Slots>& slots = MM::TradeWheelManager().WheelCompanys();
  const SpriteContainer* s = Sprites();
  if (!slots || s == nullptr) return;
  for (std::size_t k = 0; k < SlotCount; ++k) {
    engine::Image* image = _itemStock[k].Get();
    if (image == nullptr) continue;
    const SpritePtr logo = s->GetLogo((*slots)[k]);
    // The conditional yields a temporary string in both cases, and binding it to a const reference
    // keeps it alive to the end of the loop body.
    const std::string& wanted = logo ? logo->Name() : std::string();
    // SetWheel() runs again and again from Update(), so a sprite is assigned only when its name
    // differs.
    if (image->Sprite() != wanted) image->SetSprite(logo);
  }
}

// The one rule for whether a slot carries a bonus: negative means none, and a free spin does not
// count in client play. The icons, the win sound and the award all ask here, so they cannot
// disagree.
bool TradeWheelPage::bonusCounts(int32_t bonus) const {
  return bonus >= 0 && !(bonus == static_cast<int32_t>(BonusNames::FreeSpin) && MM::TradeWheelManager().IsClient());
}

void TradeWheelPage::SetBonuses() {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  const SpriteContainer* s = Sprites();
  for (std::size_t k = 0; k < SlotCount; ++k) {
    engine::Image* icon = _itemBonus[k].Get();
    if (icon == nullptr) continue;
    // With no player, or a bonus list shorter than the wheel, the slot is treated as having no
    // bonus.
    const int32_t bonus = player && k < player->wheelBonuses.size() ? player->wheelBonuses[k] : -1;
    if (!bonusCounts(bonus)) {
      // The icon is made transparent rather than inactive, so showing it again only needs its
      // color set back to white.
      icon->SetColor(HiddenIcon);
      continue;
    }
    if (s != nullptr && static_cast<std::size_t>(bonus) < s->bonuses.size())
      icon->SetSprite(s->bonuses[static_cast<std::size_t>(bonus)]);
    icon->SetColor(engine::Color::White());
  }
}

// Counts the companies with a stake, not the money: stakes of 50, 0 and 20 give 2. A spin costs
// one vial for each of them.
int32_t TradeWheelPage::stakedCount() const {
  int32_t staked = 0;
  for (const LogoCompany& company : MM::TradeWheelManager().LogoCompany())
    if (company.invest > 0) ++staked;
  return staked;
}

// Brings the Invest button, the logo tiles, Goldie and the vial count in line with the stakes. A
// tile learns about its own company and also whether there is any stake at all.
void TradeWheelPage::SetCompanys(bool isCheckWin, bool isNeedUpdateState) {
  const int32_t staked = stakedCount();
  const bool any = staked > 0;
  if (engine::Animator* animator = _animatorButton.Get()) animator->SetBool("Active", any);
  ITradeWheelManager::Companies& companies = MM::TradeWheelManager().LogoCompany();
  for (std::size_t i = 0; i < _logoPanel.size(); ++i)
    if (_logoPanel[i]) _logoPanel[i]->SetInfo(companies[i], any);
  if (_prefabGoldiePanel) _prefabGoldiePanel->SetGoldie(any, isCheckWin, isNeedUpdateState);
  // OnClickButtonInvest() reads this number back as the count of vials to charge, so the text has
  // to stay a plain integer.
  if (engine::Text* count = _textCount.Get()) count->SetText(std::to_string(staked));
}

void TradeWheelPage::SetAnimators(bool activate, bool getPrize, bool isInvest) {
  for (const auto& tile : _logoPanel)
    if (tile) tile->SetAnimState(activate, getPrize, isInvest);
}

// ---- Turning by hand -------------------------------------------------------------------------------------------

float TradeWheelPage::pointerAngle() const {
  // The wheel is used without a null check here; Swipe() tests it before calling.
  const engine::GameObject* wheel = _panelSpinningWheel.Get();
  const engine::Vector2 centre = engine::MainCamera::WorldToScreenPoint(engine::WorldRect::PivotOf(*wheel));
  const engine::Vector2 pointer = engine::Input::MousePosition();
  // The angle on the screen from the wheel's pivot to the pointer, between -180 and 180 degrees. A
  // pointer 100 further in x and 100 further in y gives 45.
  return std::atan2(pointer.y - centre.y, pointer.x - centre.x) * Degrees;
}

// Turns the wheel with the pointer while nothing blocks it, or, during a spin, takes a press on
// the wheel as the order to stop.
void TradeWheelPage::Swipe() {
  engine::GameObject* wheel = _panelSpinningWheel.Get();
  if (wheel == nullptr || !wheel->ActiveInHierarchy()) return;
  const bool pressed = engine::Input::GetMouseButtonDown(0);
  const bool held = engine::Input::GetMouseButton(0);
  // Checked before the hit test, so letting go outside the wheel still ends the drag.
  if (_dragging && !held) {
    _dragging = false;
    writeWheelState();
  }
  if (!pressed && !held) return;
  // Leaving the wheel's rectangle pauses the drag without ending it. If the pointer returns while
  // still held, the wheel follows it again from the same base angle.
  if (!engine::ScreenHitTest::RectContainsScreenPoint(*wheel, engine::Input::MousePosition())) return;
  if (_block) {
    // Only a fresh press counts, and only until stopSpin is set; holding the button does not
    // restart the braking on each frame.
    if (pressed && MM::TradeWheelManager().IsSpin() && !stopSpin) TapToStop();
    return;
  }
  if (pressed) {
    // The wheel's right axis, as seen on the screen.
    _baseAngle = pointerAngle() - wheel->transform().WorldRotationZ();
    _dragging = true;
  }
  if (held && _dragging) {
    const engine::GameObject* parent = wheel->Parent();
    const float parentTurn = parent != nullptr ? parent->transform().WorldRotationZ() : 0.0f;
    // The base keeps the grabbed point under the pointer, and the parent's turn is taken off
    // because the rotation set is local. Grabbing at 30 with the wheel at 10 gives base 20; moving
    // to 50 under a parent turned by 5 sets 25, which is 30 in the world.
    wheel->transform().SetRotationZ(pointerAngle() - _baseAngle - parentTurn);
  }
}

// ---- Investing and spinning ------------------------------------------------------------------------------------

void TradeWheelPage::ShowInvestment() {
  if (_prefabClientInvestment) _prefabClientInvestment->ShowPanel();
  if (_prefabGoldiePanel) _prefabGoldiePanel->OpenInvestmen();
  // The wheel cannot be turned by hand while stakes are being chosen; redrawPlay() lifts the
  // block.
  _block = true;
}

bool TradeWheelPage::showCantSpin(bool isNoSpins) {
  const auto notice = MM::UIManager().GetUIClass<CantSpinNowPopUp>(UIElementEnum::POPUP_CANT_SPIN_NOW);
  if (!notice) return false;
  notice->SetInfo(isNoSpins);
  return true;
}

// Returns false when the popup is not available, so that callers can leave the bonus unclaimed or
// unannounced instead of marking it as done.
bool TradeWheelPage::showBonusPopup(BonusNames bonus, int64_t amount) {
  const auto popup = MM::UIManager().GetUIClass<IBonusItemView>(UIElementEnum::POPUP_BONUS_ITEM);
  if (!popup) return false;
  popup->ShowInfo(bonus, amount);
  return true;
}

// Checks run from the cheapest refusal to the costliest step: a spin in progress, the contest
// notices, vials, money. Spins and vials are charged only after all of them have passed.
void TradeWheelPage::OnClickButtonInvest() {
  KeyPress();
  ITradeWheelManager& wheel = MM::TradeWheelManager();
  IPlayerManager& players = MM::PlayerManager();
  const std::shared_ptr<Player> player = players.Player();
  if (!player) return;
  // From the spin to the settled result, the only thing Invest does is stop the wheel early.
  if (wheel.IsSpin() || _phase != Phase::Idle) {
    // During late braking, vibration and settling stopSpin is already set, so the tap does
    // nothing.
    if (wheel.IsSpin() && !stopSpin) TapToStop();
    return;
  }
  const bool isClient = wheel.IsClient();
  if (!isClient) {
    if (!MM::UIManager().GetUIClass<CantSpinNowPopUp>(UIElementEnum::POPUP_CANT_SPIN_NOW)) return;
    if (player->contestSpins == 0)
      showCantSpin(true);
    else if (player->contestCash == 0)
      showCantSpin(false);
  }
  const int32_t staked = stakedCount();
  // One vial per staked company: two stakes with one vial left open the refill popup and start no
  // spin.
  if (player->vials < static_cast<uint32_t>(staked)) {
    MM::UIManager().ShowPopup(UIElementEnum::POPUP_VIAL_REFILL);
    return;
  }
  const engine::GameObject* outer = objectOf(_panelOuterFlash);
  // An active outer flash means the last result is still on display, which also rules out a new
  // spin until WaitHideFlash() has run.
  if (!wheel.CheckInvestMoney() || (outer != nullptr && outer->ActiveSelf()) || wheel.IsSpin()) return;
  if (!isClient) {
    if (player->contestSpins == 0) {
      showCantSpin(true);
      return;
    }
    // Contest play gives up one contest spin here; client play passes over this branch.
    players.ChangePlayerData("ChangeContestSpins", {1, false});
  }
  _block = true;
  // No stake changes while the wheel turns: the panel closes with the spin.
  if (_prefabClientInvestment) _prefabClientInvestment->Hide();
  MM::UIManager().HidePopup(UIElementEnum::POPUP_INVESTING_ALL);
  MM::SoundManager().PlaySound(SFXCode::Release_and_Spin_Start);
  if (engine::Animator* animator = _animatorButton.Get()) animator->SetBool("Active", false);
  Spin();
  int32_t vials = 0;
  // Taken from the button's text, which SetCompanys() last wrote, and read before the text is
  // reset to 0 below.
  if (const engine::Text* count = _textCount.Get()) vials = std::atoi(count->GetText().c_str());
  players.ChangePlayerData("ChangeVials", {vials, false});
  if (engine::Text* count = _textCount.Get()) count->SetText("0");
  const ITradeWheelManager::Companies& companies = wheel.LogoCompany();
  for (std::size_t i = 0; i < _logoPanel.size(); ++i) {
    // Tiles without a stake change their look for the length of the spin; the staked ones are left
    // for CheckWin().
    if (companies[i].invest > 0 || !_logoPanel[i]) continue;
    _logoPanel[i]->SetAnimState(true, false, false);
    _logoPanel[i]->SetFrame(false, Yellow);
  }
}

// Counts the spin, reports milestones, draws the random speeds and times, and starts the wind-up.
void TradeWheelPage::Spin() {
  IDataManager& data = MM::DataManager();
  StorageData& storage = data.StorageData();
  ++storage.wheelSpinsCounter;
  if (storage.wheelSpinsCounter == CounterCeiling) storage.wheelSpinsCounter = CounterPinned;
  data.NeedSaving(true);
  IAnalyticManager& analytics = MM::AnalyticManager();
  // Tested by equality, so each event goes out just as the counter reaches 1 or 100.
  if (storage.wheelSpinsCounter == 1) analytics.SendEvent(AnalyticEvents::spin_wheel_first_time);
  if (storage.wheelSpinsCounter == 100) analytics.SendEvent(AnalyticEvents::spin_wheel_hundred_times);
  ITradeWheelManager& wheel = MM::TradeWheelManager();
  if (!wheel.IsClient()) {
    const std::shared_ptr<Player> player = MM::PlayerManager().Player();
    // The start of a tournament is recognised by contest cash that still equals its default
    // amount.
    if (player && player->contestCash == ContentTables::Shared().playerDefaults.defaultContestCash)
      analytics.SendEvent(AnalyticEvents::start_play_in_tournament);
  }
  engine::PlatformRandom& random = engine::PlatformRandom::Current();
  // Speeds are in degrees per second, as turn() receives speed times frame time. _stopSpeed is the
  // floor that brake() does not go below, and _timeStop is the length of the Braking phase.
  _startSpeed = random.Int(800, 1001);
  _time = FastSeconds;
  _stopSpeed = random.Int(100, 201);
  _timeStop = random.Float(1.0f, 2.0f);
  wheel.IsSpin(true);
  _speed = WindUpSpeed;
  _timer = WindUpSeconds;
  spinSound = 0.0f;
  spintSoundTime = FastSoundPeriod;
  stopSpin = false;
  // Comes last, so that the loop's first tick finds speed, timers and stopSpin already set for
  // this spin.
  restart(&TradeWheelPage::SpinActivate, Phase::WindUp);
}

// Stops both loops before adding one, so SpinActivate() and Vibrate() never turn the wheel
// together. The phase travels with the timer as an int; the callbacks unpack it with
// any_cast<int>, which throws for any other type.
void TradeWheelPage::restart(void (TradeWheelPage::*loop)(const TimerParameters&), Phase phase) {
  ITimerManager& timers = MM::TimerManager();
  timers.StopTimer(OnTimerHandler(this, &TradeWheelPage::SpinActivate));
  timers.StopTimer(OnTimerHandler(this, &TradeWheelPage::Vibrate));
  _phase = phase;
  timers.AddTimer(OnTimerHandler(this, loop), {static_cast<int>(phase)}, 0.0f, true);
  writeWheelState();
}

// Skips what is left of the wind-up or the fast phase. The speed drops straight to the new floor,
// so brake() holds it constant there until _timeStop runs out.
void TradeWheelPage::TapToStop() {
  stopSpin = true;
  engine::PlatformRandom& random = engine::PlatformRandom::Current();
  _timeStop = static_cast<float>(random.Int(1, 3));
  _stopSpeed = random.Int(200, 260);
  _timer = _timeStop;
  _speed = static_cast<float>(_stopSpeed);
  restart(&TradeWheelPage::SpinActivate, Phase::Braking);
}

// Loses a third of the start speed per second down to the floor. A start of 900 loses 300 a second
// and reaches a floor of 150 after 2.5 seconds.
void TradeWheelPage::brake(float dt) {
  _speed -= dt * static_cast<float>(_startSpeed) / 3.0f;
  if (_speed <= static_cast<float>(_stopSpeed)) _speed = static_cast<float>(_stopSpeed);
}

void TradeWheelPage::turn(float degrees) {
  if (engine::GameObject* wheel = _panelSpinningWheel.Get())
    wheel->transform().SetRotationZ(wheel->transform().RotationZ() + degrees);
}

// One tick of the spin. _timer counts down here, and the loop sound is played again each time
// spinSound runs out, in its fast or slow form depending on the phase.
void TradeWheelPage::SpinActivate(const TimerParameters& parameters) {
  if (_page.Get() == nullptr) return;
  const auto phase = static_cast<Phase>(parameters.empty() ? 0 : std::any_cast<int>(parameters[0]));
  const float dt = engine::Time::DeltaTime();
  _timer -= dt;
  spinSound -= dt;
  if (spinSound <= 0.0f) {
    MM::SoundManager().PlaySound(phase == Phase::WindUp || phase == Phase::Fast ? SFXCode::Wheel_Spin_Loop
                                                                                : SFXCode::Wheel_Spin_Loop_Slow);
    spinSound = spintSoundTime;
  }
  switch (phase) {
    case Phase::WindUp:
      if (_timer <= 0.0f) {
        _speed = static_cast<float>(_startSpeed);
        _timer = static_cast<float>(_time);
        restart(&TradeWheelPage::SpinActivate, Phase::Fast);
        return;
      }
      // The wind-up adds its turn while Fast and Braking subtract theirs, so with a positive
      // WindUpSpeed the wheel draws back before it spins.
      turn(_speed * dt);
      return;
    case Phase::Fast:
      if (_timer <= 0.0f) {
        restart(&TradeWheelPage::SpinActivate, Phase::Braking);
        MM::SoundManager().StopCertainSound(SFXCode::Wheel_Spin_Loop);
        // Zeroed so that the slow loop sound starts on the next tick rather than after the rest of
        // the fast period.
        spinSound = 0.0f;
        spintSoundTime = SlowSoundPeriod;
        _timer = _timeStop;
        return;
      }
      brake(dt);
      turn(-_speed * dt);
      return;
    case Phase::Braking:
      if (_timer <= 0.0f) {
        // The slot is read before the vibration moves the wheel. From here on _posN stands for the
        // result, wherever the shaking leaves the angle.
        _posN = WheelPageRules::SlotAt(WheelAngle());
        CheckWin();
        // Vibrate() counts the same timer upwards, so it has to start from zero instead of the
        // spent countdown.
        _timer = 0.0f;
        restart(&TradeWheelPage::Vibrate, Phase::VibrateForward);
        return;
      }
      // Marks the stop as under way, so a tap during natural braking does not start it over.
      stopSpin = true;
      brake(dt);
      turn(-_speed * dt);
      return;
    case Phase::Settling: {
      engine::GameObject* wheel = _panelSpinningWheel.Get();
      if (wheel == nullptr) return;
      const float target = posZ[static_cast<std::size_t>(_posN)];
      float z = wheel->transform().RotationZ();
      // Covers a share of the remaining distance per frame, ten times the frame time and at most
      // all of it. With 5 degrees left and a frame of 0.02 seconds it moves 1 degree; frames of
      // 0.1 seconds or more land at once.
      z += (target - z) * std::min(1.0f, dt * 10.0f);
      wheel->transform().SetRotationZ(z);
      // Easing by shares never quite arrives, so below a tenth of a degree the wheel snaps to the
      // slot's exact angle and the loop ends.
      if (std::fabs(target - z) < 0.1f) {
        MM::SoundManager().StopCertainSound(SFXCode::Wheel_Spin_Loop_Slow);
        MM::SoundManager().PlaySound(SFXCode::Wheel_Spin_Ding);
        MM::TimerManager().StopTimer(OnTimerHandler(this, &TradeWheelPage::SpinActivate));
        wheel->transform().SetRotationZ(target);
        _phase = Phase::Idle;
        // At rest, and settled since the vibration: stakes may change again.
        MM::TradeWheelManager().IsSpin(false);
        writeWheelState();
      }
      return;
    }
    default: return;
  }
}

// Shakes the wheel one way and then the other for VibrateSeconds each, then settles the result.
// The return stroke is faster, 120 against 80 degrees a second, so the wheel does not end where it
// began; Settling corrects that.
void TradeWheelPage::Vibrate(const TimerParameters& parameters) {
  const auto phase = static_cast<Phase>(parameters.empty() ? 0 : std::any_cast<int>(parameters[0]));
  _timer += engine::Time::DeltaTime();
  const float dt = engine::Time::DeltaTime();
  if (phase == Phase::VibrateForward) {
    turn(-80.0f * dt);
    if (_timer > VibrateSeconds) {
      _timer = 0.0f;
      restart(&TradeWheelPage::Vibrate, Phase::VibrateBack);
    }
    return;
  }
  turn(120.0f * dt);
  if (_timer <= VibrateSeconds) return;
  _timer = 0.0f;
  // Settling starts whether the result is a win or a loss, as only its end clears the spin flag
  // and returns the page to Idle.
  restart(&TradeWheelPage::SpinActivate, Phase::Settling);
  // Gives the index of the winning tile, or -1 for a loss. CheckWin() has recorded the earlier
  // cash by now.
  const int32_t index = MM::TradeWheelManager().CheckWinCompany(_posN);
  engine::Image* outer = _panelOuterFlash.Get();
  engine::Animator* card = _animatorClientCard.Get();
  if (index == -1) {
    if (outer != nullptr) outer->SetColor(RedFlash);
    if (card != nullptr) card->SetTrigger("Loss");
    return;
  }
  if (outer != nullptr) outer->SetColor(GreenFlash);
  // An index outside the tiles still shows the winning flash and card but touches no tile.
  if (index >= 0 && static_cast<std::size_t>(index) < _logoPanel.size() && _logoPanel[static_cast<std::size_t>(index)]) {
    _logoPanel[static_cast<std::size_t>(index)]->SetAnimState(false, true, false);
    _logoPanel[static_cast<std::size_t>(index)]->SetFrame(true, Green);
  }
  if (card != nullptr) card->SetTrigger("Win");
}

// Does not decide the win: it records the state before settlement, marks the staked tiles and
// lights the flashes. Vibrate() asks for the outcome afterwards.
void TradeWheelPage::CheckWin() {
  ITradeWheelManager& wheel = MM::TradeWheelManager();
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  const ITradeWheelManager::Companies& companies = wheel.LogoCompany();
  if (wheel.IsClient()) {
    if (const Client* client = wheel.Client()) {
      // Both values are kept to be compared after settlement: _mod chooses the card's trigger in
      // WaitWin(), and _bonusLvl shows whether the client has gained a level.
      _mod = client->mod;
      _bonusLvl = client->bonusLvl;
      // The cash before the play counts the stakes back in: 1000 in cash with stakes of 200 and
      // 300 gives 1500. Negative cash counts as 0, and a sum too large for 64 bits stays at the
      // maximum.
      uint64_t before = client->clientCash > 0 ? static_cast<uint64_t>(client->clientCash) : 0;
      for (const LogoCompany& company : companies)
        if (company.invest > 0 && __builtin_add_overflow(before, static_cast<uint64_t>(company.invest), &before))
          before = UINT64_MAX;
      wheel.CashBefore(before);
    }
  } else if (player) {
    wheel.CashBefore(player->contestCash);
  }
  // The wheel stays in its spin, stakes closed, until the result is settled and the wheel has come to rest.
  if (_prefabGoldiePanel) _prefabGoldiePanel->Stop();
  for (std::size_t i = 0; i < _logoPanel.size(); ++i) {
    if (companies[i].invest <= 0 || !_logoPanel[i]) continue;
    _logoPanel[i]->SetAnimState(false, true, false);
    // Red is the starting assumption for each staked tile; Vibrate() repaints the winner green.
    _logoPanel[i]->SetFrame(true, Red);
  }
  const std::size_t slot = static_cast<std::size_t>(_posN);
  const int32_t bonus = player && slot < player->wheelBonuses.size() ? player->wheelBonuses[slot] : -1;
  if (bonusCounts(bonus)) {
    MM::SoundManager().PlaySound(SFXCode::Bonus_Item_Win);
    if (engine::Image* inner = _panelInnerFlash.Get()) {
      inner->SetColor(GreenFlash);
      inner->Owner()->SetActive(true);
    }
  }
  SetShown(objectOf(_panelOuterFlash), true);
  _timer = 0.0f;
  // Cleared for each result; WaitBonus() sets it when a bonus popup has taken the screen.
  _showBonus = false;
  // For these two seconds the flash stays lit, turning by hand stays blocked and a new spin is
  // refused.
  MM::TimerManager().AddTimer(OnTimerHandler(this, &TradeWheelPage::WaitHideFlash), {}, 2.0f);
}

void TradeWheelPage::WaitHideFlash(const TimerParameters&) {
  engine::GameObject* outer = objectOf(_panelOuterFlash);
  if (outer == nullptr) return;
  outer->SetActive(false);
  SetShown(objectOf(_panelInnerFlash), false);
  _block = false;
}

// ---- The result ------------------------------------------------------------------------------------------------

void TradeWheelPage::ShowWin() { MM::TimerManager().AddTimer(OnTimerHandler(this, &TradeWheelPage::WaitWin), {}, 0.1f); }

// Updates the displayed cash, then enters the same delayed result chain as ShowWin().
void TradeWheelPage::SetContestCash() {
  _prefabWheelContestPanel.SetCash();
  ShowWin();
}

void TradeWheelPage::WaitWin(const TimerParameters&) {
  ITradeWheelManager& wheel = MM::TradeWheelManager();
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  if (!wheel.IsClient() && player) {
    // The manager's figure is brought up to the player's before the contest panel is redrawn.
    wheel.contestCash(player->contestCash);
    _prefabWheelContestPanel.UpdateContestPanel();
  }
  SetCompanys(true, true);
  if (wheel.IsClient()) {
    if (_prefabWheelClientPanel) {
      _prefabWheelClientPanel->UpdateClientData(true);
      _prefabWheelClientPanel->UpdateClientCard();
    }
    const Client* client = wheel.Client();
    engine::Animator* card = _animatorClientCard.Get();
    if (client != nullptr && card != nullptr)
      if (const char* trigger = WheelPageRules::CardTrigger(_mod, client->mod)) card->SetTrigger(trigger);
  }
  MM::TimerManager().AddTimer(OnTimerHandler(this, &TradeWheelPage::WaitBonus), {}, 1.0f);
}

// Awards the bonus of the slot the wheel stopped on, then shows what else is due: a client's
// challenge bonus, or the notice that the contest cash has run out.
void TradeWheelPage::WaitBonus(const TimerParameters&) {
  ITradeWheelManager& wheel = MM::TradeWheelManager();
  IPlayerManager& players = MM::PlayerManager();
  const std::shared_ptr<Player> player = players.Player();
  if (!player) return;
  const std::size_t slot = static_cast<std::size_t>(_posN);
  const int32_t bonus = slot < player->wheelBonuses.size() ? player->wheelBonuses[slot] : -1;
  if (bonusCounts(bonus)) {
    const auto kind = static_cast<BonusNames>(bonus);
    // This kind has its own display instead of the popup and leaves _showBonus unset, so a
    // challenge bonus may still follow at once.
    if (kind == BonusNames::FC) {
      if (_prefabFreeTolvexCashDisplayParent) _prefabFreeTolvexCashDisplayParent->ShowFreeFc();
    } else {
      // Without the popup the method ends before ChangeBonuses is sent, so no bonus is claimed
      // that the player was not shown.
      if (!showBonusPopup(kind, 0)) return;
      _showBonus = true;
    }
    // Sends the slot's number, not the kind of bonus.
    players.ChangePlayerData("ChangeBonuses", {_posN});
  }
  if (wheel.IsClient()) {
    // Two bonuses would need the same popup, so the challenge bonus waits; CheckBonusCash() can
    // bring it up later.
    if (!_showBonus) showChallengeBonus();
    return;
  }
  if (player->contestCash == 0) showCantSpin(false);
}

void TradeWheelPage::CheckBonusCash() {
  MM::TimerManager().AddTimer(OnTimerHandler(this, &TradeWheelPage::WaitBonusCash), {}, 0.5f);
}

void TradeWheelPage::WaitBonusCash(const TimerParameters&) { showChallengeBonus(); }

// Announces a change of the client's bonus level. The amount is half of maxCashBonusInDay, rounded
// down and not below 0, so 501 gives 250.
void TradeWheelPage::showChallengeBonus() {
  const Client* client = MM::TradeWheelManager().Client();
  if (client == nullptr || _bonusLvl == client->bonusLvl) return;
  // The level counts as announced only once the popup was there to show it; otherwise the next
  // call tries again.
  if (showBonusPopup(BonusNames::TolvexCash, std::max<int64_t>(client->maxCashBonusInDay / 2, 0)))
    _bonusLvl = client->bonusLvl;
}

// ---- Resets and the panels' calls -----------------------------------------------------------------------------

void TradeWheelPage::ResetGoldie() {
  if (_prefabGoldiePanel) _prefabGoldiePanel->ResetGoldie();
  redrawPlay();
}

// Returns the page to the state before a play: investment panel closed, tiles, logos and bonus
// icons redrawn, wheel free to be turned by hand.
void TradeWheelPage::redrawPlay() {
  if (_prefabClientInvestment) _prefabClientInvestment->Hide();
  SetCompanys(false, true);
  SetAnimators(false, false, false);
  SetWheel();
  SetBonuses();
  _block = false;
  // A reset that lands while the wheel turns leaves the spin to settle first: its stakes stay closed until then.
  if (_phase == Phase::Idle) MM::TradeWheelManager().IsSpin(false);
}

void TradeWheelPage::Reset() {
  ITradeWheelManager& wheel = MM::TradeWheelManager();
  const Client* client = wheel.Client();
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  if (!wheel.IsClient() || client == nullptr || !player) return;
  // The manager holds a copy of the client, so the name is looked up in the player's current list.
  // A client that has left it is not redrawn.
  const bool listed = std::any_of(player->clients.begin(), player->clients.end(),
                                  [&](const Client& c) { return c.name == client->name; });
  if (!listed) return;
  UpdateClientGraph();
  if (_prefabWheelClientPanel) _prefabWheelClientPanel->Reset();
  if (_prefabGoldiePanel) _prefabGoldiePanel->UpdateGoldieStateChange(false);
  redrawPlay();
}

void TradeWheelPage::UpdateClientGraph() {
  // Passes false where WaitWin() passes true: this is a plain refresh, not the showing of a
  // result.
  if (MM::TradeWheelManager().IsClient() && _prefabWheelClientPanel) _prefabWheelClientPanel->UpdateClientData(false);
}

void TradeWheelPage::SetInvestGraph(int64_t invest) {
  if (_prefabWheelClientPanel) _prefabWheelClientPanel->SetInvestGraph(invest);
}

void TradeWheelPage::UpdateGoldie(uint64_t invest, int32_t comp) {
  if (_prefabGoldiePanel) _prefabGoldiePanel->SetGoldieStateUpdate(invest, comp);
}

void TradeWheelPage::ServerTimeUpdate(engine::DateTime serverTime) {
  if (_prefabWheelClientPanel) _prefabWheelClientPanel->TimeUpdate(serverTime);
  _prefabWheelContestPanel.TimeUpdate(serverTime);
}

// ---- Buttons ---------------------------------------------------------------------------------------------------

void TradeWheelPage::OnClickButtonTrade() {
  // Serves both the Trade button and the Go button of the trading-halted panel, and plays its own
  // sound in place of the usual key press.
  MM::SoundManager().PlaySound(SFXCode::Trading_Stocks_Newspaper_Button);
  MM::StateManager().ChangeApplicationState(ApplicationState::STATE_PERSONAL_TRADE);
}

void TradeWheelPage::OnClickButtonHomeButtonParent() {
  KeyPress();
  MM::StateManager().ChangeApplicationState(ApplicationState::STATE_MAIN_MENU);
}

void TradeWheelPage::OnClickButtonPrizeList() {
  KeyPress();
  MM::UIManager().ShowPopup(UIElementEnum::POPUP_PRIZE_LIST);
}

void TradeWheelPage::OnClickButtonbuttonStandings() {
  KeyPress();
  MM::UIManager().ShowPopup(UIElementEnum::POPUP_CURRENT_STANDINGS);
}

}  // namespace tolvex
