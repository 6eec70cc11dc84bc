/*
 * Runs the home screen: vanity slots, net worth, rank, client level-ups, message badge and two
 * alternating banners. Init looks up the widgets and subscribes to player events, Show redraws and
 * starts timers, Update handles presses and swaps the banners, and Dispose stops what is left.
 * CheckItems is the hub: it redraws the slots and returns their total value, which feeds the net
 * worth text and the client check. An upgrade echoed by the player manager starts a chain of
 * timers that ends with the net worth counting up from _defCash to _needPaperCash.
 */
#include "home/MainMenuPage.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <string>

#include "competitions/DailyIFCSummaryPopUp.h"
#include "competitions/ItemInfoPopUp.h"
#include "competitions/NextSeasonPopUp.h"
#include "competitions/NextVanityItemPopUp.h"
#include "competitions/VanityItems.h"
#include "content/Client.h"
#include "content/ContentTables.h"
#include "content/MoneySpawner.h"
#include "content/SpriteContainer.h"
#include "core/IDataManager.h"
#include "core/IPlayerManager.h"
#include "core/ISoundManager.h"
#include "core/IStateManager.h"
#include "core/ErrorReport.h"
#include "core/ITopBarView.h"
#include "core/ITradeWheelManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/Main.h"
#include "core/StorageData.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "core/WeakTap.h"
#include "engine/Engine.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "engine/ui/Animator.h"
#include "home/ChristmasArtShower.h"
#include "home/CrossFade.h"
#include "home/MessagesPage.h"
#include "player/ActionParam.h"
#include "player/IRealTimeStockManager.h"
#include "player/IStockMarketManager.h"
#include "player/Player.h"
#include "player/VanityUpgrade.h"
#include "wheel/NewClientOpenedPopUp.h"
#include "wheel/NiceInvestingPopUp.h"
#include "wheel/PanelTap.h"
#include "wheel/SelectAccountPopUp.h"

namespace tolvex {

using Enumerators::ApplicationState;
using Enumerators::ClientStatus;
using Enumerators::GlobalMessageStatus;
using Enumerators::ItemType;
using Enumerators::SFXCode;
using Enumerators::UIElementEnum;

namespace {

// The flag of the trade wheel service that is on while a vanity purchase waits for its echo.
constexpr std::size_t kVanityFlag = 9;

// The index in these tables is the slot number, which InfoItemPanel casts straight to ItemType, so
// they must all keep one common order. Swapping two entries in a single table would pair a slot
// with another kind's picture, sound or delay.
constexpr const char* kSlotPaths[MainMenuPage::SlotCount] = {"Panel_InfoShoes", "Panel_InfoCar", "Panel_InfoWatch",
                                                             "Panel_InfoHouse", "Panel_InfoGirlfriend"};
constexpr const char* kOfficePaths[MainMenuPage::SlotCount] = {"Panel_Shoes/Image_Shoes", "Panel_Cars/Image_Car",
                                                               "Panel_Watches/Image_Watch", "Panel_Houses/Image_House",
                                                               "Panel_Girls/Image_Girl"};
constexpr SFXCode kSlotSounds[MainMenuPage::SlotCount] = {SFXCode::Shoes_Alone, SFXCode::Car_Alone,
                                                          SFXCode::Watch_Alone, SFXCode::House_Alone,
                                                          SFXCode::Girlfriend_Alone};
constexpr SFXCode kUpgradeSounds[MainMenuPage::SlotCount] = {SFXCode::Upgrade_Shoes, SFXCode::Upgrade_Car,
                                                             SFXCode::Upgrade_Watch, SFXCode::Upgrade_House,
                                                             SFXCode::Upgrade_Girlfriend};
// Delay between the start of the slot's upgrade sound and the flying money; GetItemByID reads this
// table and the sounds with the same index.
constexpr float kUpgradeWaits[MainMenuPage::SlotCount] = {1.5f, 1.5f, 1.0f, 1.0f, 0.5f};

void sound(SFXCode code) { MM::SoundManager().PlaySound(code); }

// Accepts null, so callers can pass what a Ref holds without checking it first. The object is
// touched only when its own flag differs, so handlers that run again and again, such as the
// clock's, do not reactivate it.
void setShown(engine::GameObject* object, bool shown) {
  if (object != nullptr && object->ActiveSelf() != shown) object->SetActive(shown);
}

void setShown(const engine::Component* widget, bool shown) {
  if (widget != nullptr) setShown(&widget->gameObject(), shown);
}

bool shownSelf(const engine::GameObject* object) { return object != nullptr && object->ActiveSelf(); }

SpriteContainer* sprites() {
  Main* main = Main::Instance();
  return main != nullptr ? main->spritesContainer.Get() : nullptr;
}

std::shared_ptr<Player> currentPlayer() { return MM::PlayerManager().Player(); }

std::string netWorthText(uint64_t value) { return "$" + Utilites::FormatLargeNumbers(value, true, 2, 0); }

// A settings-store counter of the popup schedule: returns the old value (default -1) and stores it one up at once.
int32_t bumpCounter(const char* key) {
  engine::SettingsStore& settings = engine::SettingsStore::Instance();
  const int32_t old = settings.GetInt(key, -1);
  settings.SetInt(key, old < INT_MAX ? old + 1 : old);
  settings.Save();
  return old;
}

bool multipleOfFive(int32_t value) { return value % 5 == 0; }

}  // namespace

// ---- Vanity slots -------------------------------------------------------------------------------

MainMenuPage::InfoItemPanel::InfoItemPanel(MainMenuPage& page, engine::GameObject& root, int32_t index)
    : _page(page), panel(&root), _index(index) {
  _panelTap = &UILookup::Child(root, "Text_Tap");
  _buttonNew = &UILookup::Widget<engine::Button>(root, "Button_New");
  _buttonUpArrow = &UILookup::Widget<engine::Button>(root, "Image_UpArrow");
  // The same object is looked up twice: its Button takes the tap, while its Image is tinted by
  // CheckUpgrade.
  _imageUpArrow = &UILookup::Widget<engine::Image>(root, "Image_UpArrow");
  _buttonInfo = &UILookup::Widget<engine::Button>(root, "Button_Info");
  _textPrice = &UILookup::Widget<engine::Text>(root, "Image_PriceBack/Text_Price");
  root.SetActive(true);
  setShown(_panelTap.Get(), false);
  setShown(_buttonNew.Get(), false);
  // The page owns the panels, so the raw panel pointer travels with a weak handle on the page.
  // weak_from_this yields a usable handle only once a shared_ptr owns the page, so the panels
  // cannot be built in the page's constructor.
  const std::weak_ptr<UIElement> alive = page.weak_from_this();
  _buttonNew->onClick.AddListener(PanelTap(alive, this, &InfoItemPanel::OnClickButtonNew, "new"));
  _buttonUpArrow->onClick.AddListener(PanelTap(alive, this, &InfoItemPanel::OnClickButtonUpArrow, "up"));
  _buttonInfo->onClick.AddListener(PanelTap(alive, this, &InfoItemPanel::OnClickButtonInfo, "info"));
}

int64_t MainMenuPage::InfoItemPanel::SetPrice(const std::optional<Item>& item) {
  // The value paid for the kind: every price of the kind in table order up to the owned item; owning nothing of
  // it, or an item the catalogue no longer has, counts 0.
  const int64_t value =
      item ? ContentTables::Shared().itemTable.OwnedValue(static_cast<ItemType>(_index), item->itemLvl) : 0;
  _textPrice->SetText("$ " + Utilites::FormatLargeNumbers(value, false, 1, 0));
  // The offer markers hang on the same player data as the price, so one CheckItems pass brings
  // both up to date.
  CheckUpgrade();
  return value;
}

// Works by veto: the flag starts true, and SetCash and the requirements check can only clear it,
// so it has to be reset on each run. With the next item at 500 and cash of 499, the tap mark and
// the New button go off and the arrow is tinted white instead of green.
void MainMenuPage::InfoItemPanel::CheckUpgrade() {
  _isUpgrade = true;
  if (!MM::UIManager().GetUIClass<MainMenuPage>(UIElementEnum::PAGE_MAIN_MENU)) return;
  const std::shared_ptr<Player> player = currentPlayer();
  if (!player) return;
  const auto kind = static_cast<ItemType>(_index);
  const Item* next = _page.GetItem(VanityUpgrade::LevelOf(*player, kind) + 1, kind);
  // There is no item one level above the owned one, so the three purchase cues go. The info button
  // is left alone because it does not lead to a purchase offer.
  if (next == nullptr) {
    setShown(_panelTap.Get(), false);
    setShown(_buttonNew.Get(), false);
    setShown(_buttonUpArrow.Get(), false);
    return;
  }
  // The arrow keeps the visibility the slot buttons were given (the newspaper narration hides them), and comes back
  // with them when a level the server lowered leaves a next item again.
  setShown(_buttonUpArrow.Get(), _buttonsShown);
  // A negative price has to become 0 before the unsigned comparison: cast directly, -1 would turn
  // into 18446744073709551615 and no amount of cash would reach it.
  SetCash(next->price > 0 ? static_cast<uint64_t>(next->price) : 0);
  if (!VanityUpgrade::RequirementsMet(*player, kind, ContentTables::Shared().itemTable)) _isUpgrade = false;
  setShown(_panelTap.Get(), _isUpgrade);
  setShown(_buttonNew.Get(), _isUpgrade);
  _imageUpArrow->SetColor(_isUpgrade ? engine::Color::Green() : engine::Color::White());
}

// Only ever clears the flag, when there is no player or the cash is short; cash exactly equal to
// the price passes.
void MainMenuPage::InfoItemPanel::SetCash(uint64_t price) {
  const std::shared_ptr<Player> player = currentPlayer();
  if (!player || player->tolvexCash < price) _isUpgrade = false;
}

// Switching on shows all four widgets whatever the player can afford, so CheckUpgrade has to run
// afterwards to take down the tap mark and the New button where they do not apply.
// CloseGoldiePanel keeps that order.
void MainMenuPage::InfoItemPanel::ButtonsVisibility(bool state) {
  _buttonsShown = state;
  setShown(_panelTap.Get(), state);
  setShown(_buttonNew.Get(), state);
  setShown(_buttonUpArrow.Get(), state);
  setShown(_buttonInfo.Get(), state);
}

void MainMenuPage::InfoItemPanel::onTap(UIElementEnum popup) {
  // While an earlier purchase waits for its echo, the tap is dropped without even a sound: the
  // owned level may still be the old one, and the popup would then offer the item already being
  // bought.
  if (MM::TradeWheelManager().isChange()[kVanityFlag]) return;
  sound(SFXCode::UI_keyboard_press);
  IUIManager& ui = MM::UIManager();
  if (!ui.GetUIClass<MainMenuPage>(UIElementEnum::PAGE_MAIN_MENU)) return;
  const auto kind = static_cast<ItemType>(_index);
  // The kind is handed over before ShowPopup, so the popup has its item by the time it opens.
  // CurrentItemType is also what the one-argument GetItem works from.
  _page.CurrentItemType = kind;
  if (popup == UIElementEnum::POPUP_ITEM_INFO) {
    if (const auto info = ui.GetUIClass<ItemInfoPopUp>(popup)) info->SetItemType(kind);
  } else if (const auto offer = ui.GetUIClass<NextVanityItemPopUp>(popup)) {
    offer->SetItemType(kind);
  }
  ui.ShowPopup(popup);
  sound(kSlotSounds[_index]);
}

void MainMenuPage::InfoItemPanel::OnClickButtonNew() { onTap(UIElementEnum::POPUP_NEXT_VANITY_ITEM); }
void MainMenuPage::InfoItemPanel::OnClickButtonUpArrow() { onTap(UIElementEnum::POPUP_NEXT_VANITY_ITEM); }
void MainMenuPage::InfoItemPanel::OnClickButtonInfo() { onTap(UIElementEnum::POPUP_ITEM_INFO); }

// ---- Rules --------------------------------------------------------------------------------------

int32_t MainMenuPage::CountUnread(const Player& player, engine::DateTime now) {
  // Adds up four sources. A sad client's message counts only until its time runs out: with
  // redMessageTime 30 seconds after now it adds one, and at exactly now it adds nothing.
  int32_t count = 0;
  for (const Client& client : player.clients)
    if (client.mod == Enumerators::ClientMod::SAD && client.status != ClientStatus::UNAVALIABLE &&
        (client.redMessageTime - now).TotalSeconds() > 0 && !client.isReadRedMessage)
      ++count;
  const GlobalMessagePack& mailbox = player.globalMassagesPack;
  // Only the first tournament message is looked at, so this source adds at most one however long
  // the pack is. The emptiness test has to come before the index.
  if (!mailbox.packOfTournamentMessages.empty() && mailbox.packOfTournamentMessages[0] &&
      mailbox.packOfTournamentMessages[0]->MessageStatus() == GlobalMessageStatus::WAITING)
    ++count;
  for (const auto& message : mailbox.packOfClientMessages)
    if (message && message->MessageStatus() == GlobalMessageStatus::WAITING) ++count;
  // Claims also have to pass the messages page's own filter, so the badge does not announce a gift
  // card which that filter turns down.
  for (const auto& claim : mailbox.packOfClaimMessages)
    if (claim && claim->MessageStatus() == GlobalMessageStatus::WAITING && MessagesPage::ListsGiftCard(*claim))
      ++count;
  return count;
}

// Gives a fixed step that covers the difference in roughly ten ticks. For 1005 a tenth is 100.5,
// cut to 100, so the eleventh tick arrives; for 7 the step is 1 and the count takes seven ticks.
uint64_t MainMenuPage::CountUpStep(uint64_t razn) {
  // Below 10 a tenth would be 0 and the count would never arrive.
  return std::max<uint64_t>(1, static_cast<uint64_t>(static_cast<float>(razn) / 10.0f));
}

// A small state machine on rateCounter, where true means ask now. Each branch moves the counter
// off the value that triggered it, so a value does not ask twice: 0 becomes 1 and asks, 1 becomes
// 2 silently, 15 becomes 16 and asks. Values such as 2 or 17 match no branch and stay as they are.
bool MainMenuPage::RateRule(StorageData& storage) {
  if (storage.rateCounter == 1) {
    storage.rateCounter = 2;
    MM::DataManager().NeedSaving(true);
    return false;
  }
  // A shortcut for the second session. Jumping to 16 also passes over 15, so the rule of fifteen
  // below next applies at 30.
  if (storage.sessionsCounter == 2 && storage.rateCounter == 3) {
    storage.rateCounter = 16;
    MM::DataManager().NeedSaving(true);
    return true;
  }
  if (storage.rateCounter % 15 == 0 && storage.rateCounter < INT_MAX) {
    ++storage.rateCounter;
    MM::DataManager().NeedSaving(true);
    return true;
  }
  return false;
}

// ---- Page ---------------------------------------------------------------------------------------

void MainMenuPage::Init() {
  engine::GameObject* found = Utilites::Find("MainMenuPage");
  if (found == nullptr) throw UIObjectMissing("MainMenuPage");
  engine::GameObject& page = *found;
  _page = &page;
  _textScore1 = &UILookup::Widget<engine::Text>(page, "Text_Score");
  _panelGoldie = &UILookup::Child(page, "Panel_Goldie");
  _panelTutor1 = &UILookup::Child(page, "Panel_HereAreYourClients");
  _panelTutor2 = &UILookup::Child(page, "Panel_TutorialForMyStocks");
  _panelIFC = &UILookup::Child(page, "IFC_Panel/Image");
  _groupIFC = &UILookup::Widget<engine::CanvasGroup>(page, "IFC_Panel/Image");
  _textRankFightClub = &UILookup::Widget<engine::Text>(page, "IFC_Panel/Image/Text_Rank");
  _buttonGoFightClub = &UILookup::Widget<engine::Button>(page, "IFC_Panel/Image/Button_FightClub");
  _panelGO = &UILookup::Child(page, "IFC_Panel/Image/Button_FightClub/Text");
  _panelOpen = &UILookup::Child(page, "IFC_Panel/Image/Button_FightClub/Text_Open");
  _textOpenIn = &UILookup::Widget<engine::Text>(page, "IFC_Panel/Image/Button_FightClub/Text_Open/Text_OpenIn");
  _buttonGoFightClubAction = &UILookup::Child(page, "IFC_Panel/Image/Button_Action");
  _buttonNetWorth = &UILookup::Child(page, "IFC_Panel/Button_NetWorth");
  _groupNetWorth = &UILookup::Widget<engine::CanvasGroup>(page, "IFC_Panel/Button_NetWorth");
  engine::Button& checkMessages = UILookup::Widget<engine::Button>(page, "Button_CheckMessages");
  _panelNewMessageBack = &UILookup::Child(page, "Button_CheckMessages/Image_NewMessageBack");
  _textNewMessageScore =
      &UILookup::Widget<engine::Text>(page, "Button_CheckMessages/Image_NewMessageBack/Text_NewMessageScore");
  engine::Button& settings = UILookup::Widget<engine::Button>(page, "Button_Settings");
  engine::Button& buySellInvest = UILookup::Widget<engine::Button>(page, "Button_BuySellInvest");
  engine::Button& netWorth = UILookup::Widget<engine::Button>(page, "IFC_Panel/Button_NetWorth");
  _panelTradingHalted = &UILookup::Child(page, "Panel_TradingHalted");
  engine::Button& haltedGo = UILookup::Widget<engine::Button>(page, "Panel_TradingHalted/Button_Go");
  _panelPaperCharacterInfoPanel = &UILookup::Child(page, "Image_PaperCharacterInfoPanel");
  _textScore = &UILookup::Widget<engine::Text>(page, "Image_PaperCharacterInfoPanel/Text_Score");
  _textNameAndLV = &UILookup::Widget<engine::Text>(page, "Image_PaperCharacterInfoPanel/Text_NameAndLV");
  _imageCharacterIcon = &UILookup::Widget<engine::Image>(page, "Image_PaperCharacterInfoPanel/Image_CharacterIcon");
  for (int i = 0; i < SlotCount; ++i) _officeImages[i] = &UILookup::Widget<engine::Image>(page, kOfficePaths[i]);
  _particleSystemSnowflake = &UILookup::Child(page, "ParticleSystem_Snowflake");
  engine::GameObject& stockPanel = UILookup::Child(page, "Panel_MyStoks");
  engine::GameObject& scroll = UILookup::Child(page, "Panel_BtmInfo/ScrollRect_BtmInfo");

  setShown(_panelPaperCharacterInfoPanel.Get(), false);
  setShown(_panelNewMessageBack.Get(), false);
  AddTapTrigger(*_panelIFC, WeakTap(this, &MainMenuPage::OnClickButtonIFC, "ifc"));
  _bottomScroll = std::make_unique<BottomScroll>(scroll);
  setShown(_panelTradingHalted.Get(), false);
  haltedGo.onClick.AddListener(WeakTap(this, &MainMenuPage::OnClickButtonTrade, "haltedGo"));
  settings.onClick.AddListener(WeakTap(this, &MainMenuPage::OnClickButtonSettigs, "settings"));
  checkMessages.onClick.AddListener(WeakTap(this, &MainMenuPage::OnClickButtonCheckMessages, "messages"));
  buySellInvest.onClick.AddListener(WeakTap(this, &MainMenuPage::OnClickButtonBuySellIvest, "buySellInvest"));
  netWorth.onClick.AddListener(WeakTap(this, &MainMenuPage::OnClickButtonNetWorth, "netWorth"));
  // Emptied first so that a repeated Init does not append a second set. The vector index has to
  // equal the slot number, because CheckItems and StartMoneyTolvexCash index it directly.
  _infoItemPanel.clear();
  for (int i = 0; i < SlotCount; ++i)
    _infoItemPanel.push_back(std::make_unique<InfoItemPanel>(*this, UILookup::Child(page, kSlotPaths[i]), i));
  _stockPanel = std::make_unique<MyStocksHomePanel>(stockPanel);
  if (engine::Button* trade = _stockPanel->buttonTrade())
    trade->onClick.AddListener(WeakTap(this, &MainMenuPage::OnClickButtonTrade, "trade"));
  IPlayerManager& players = MM::PlayerManager();
  // These subscriptions last until Dispose, so player events reach the page even while it is
  // hidden. The clock's subscription is kept apart in _clockSubs because it also ends with each
  // Hide.
  _subs.Add(players.SetPlayerEvent(), SetPlayerHandler(this, &MainMenuPage::OnChangePlayer));
  _subs.Add(players.SyncPlayerDataEvent(), ChangedMethod(this, &MainMenuPage::OnSyncPlayerDataEvent));
  _subs.Add(MM::StockMarketManager().CanBuyNewItemEvent(), Change(this, &MainMenuPage::OnCanBuyNewItemEvent));
  Hide();
  // Show tests the panel's own flag, which can be on while the page itself is hidden. Setting it
  // here makes the first Show after Init play the newspaper narration; CloseGoldiePanel clears it,
  // so later visits go without.
  setShown(_panelGoldie.Get(), true);
  // Set last, so an exception from the lookups above does not mark the page as usable. Show,
  // Update and the drawing methods test it before they touch widgets.
  _ready = true;
}

bool MainMenuPage::RootShown() const { return shownSelf(_page.Get()); }

void MainMenuPage::Show() {
  // A scene without the page's objects (another state's scene) leaves nothing to show.
  if (!_ready) return;
  // The page goes active before anything is drawn because CheckCountMessages returns early while
  // the root is hidden, which would leave the badge out of date.
  setShown(_page.Get(), true);
  // Update counts only presses that began after this mark, so the tap that opened the page does
  // not also cut the narration short or skip a hint.
  _shownAt = engine::Input::PressMark();
  IUIManager& ui = MM::UIManager();
  const std::shared_ptr<Player> player = currentPlayer();
  if (player && DailyIFCSummaryPopUp::IsUnread(*player)) ui.ShowPopup(UIElementEnum::POPUP_DAILY_I_F_C_SUMMARY);
  StorageData& storage = MM::DataManager().StorageData();
  // The offers' counters live in the settings store; a store that cannot be read or written costs the offers of
  // this visit, not the visit.
  try {
    // While the hint panels are still due, the tutor popup waits: AdvanceHints calls CheckTutor
    // itself once the second hint is closed.
    if (!storage.isShowTutorPanels) CheckTutor();
    NextSeasonPopUp::ShowOnce();
    RunPopupSchedule();
  } catch (const std::exception& error) {
    ReportError(std::string("Home screen: the visit's offers were skipped: ") + error.what());
  }
  setShown(_particleSystemSnowflake.Get(), ChristmasArtShower::IsSeason(engine::Engine::Current().LocalNow()));
  MM::SoundManager().PlayMusic(Enumerators::MusicCode::InGame_Office_Extended1, true, 0);
  // The order of the two tests matters: RateRule moves the counter and asks for a save, so it must
  // not run for a player who has opted out.
  if (!storage.isSkipRateUs && RateRule(storage)) ui.ShowPopup(UIElementEnum::POPUP_RATE_ANDROID);
  const int64_t v = CheckItems(false);
  ShowNetWorthText(v);
  ShowRank();
  CheckClient(v);
  CheckCountMessages();
  // This has to follow CheckItems, whose CheckUpgrade pass can switch the tap mark and the New
  // button on again. The buttons then stay hidden until the newspaper closes, by timer or by
  // press.
  if (shownSelf(_panelGoldie.Get())) {
    for (const auto& slot : _infoItemPanel) slot->ButtonsVisibility(false);
    ISoundManager& sounds = MM::SoundManager();
    _cachGoldieTalk = sounds.NewsPaperSound();
    sounds.PlaySound(_cachGoldieTalk);
    const auto clip = sounds.GetSound(_cachGoldieTalk);
    ITimerManager& timers = MM::TimerManager();
    timers.StopTimer(OnTimerHandler(this, &MainMenuPage::TimerToCloseGoldiePanel));
    // The panel stays for the length of the clip. A missing clip gives a delay of 0, so the panel
    // still closes by timer and does not leave the slot buttons hidden.
    timers.AddTimer(OnTimerHandler(this, &MainMenuPage::TimerToCloseGoldiePanel), {},
                    clip ? static_cast<float>(clip->Length()) : 0.0f);
  }
  // This becomes the starting figure of the next count-up. The test for positive and finite comes
  // before the cast, because converting a negative, infinite or NaN float to an unsigned integer
  // is undefined; such a sum counts as 0.
  const float netWorth = player ? player->netWorthCash + static_cast<float>(v) : static_cast<float>(v);
  _defCash = netWorth > 0 && std::isfinite(netWorth) ? static_cast<uint64_t>(netWorth) : 0;
  ITimerManager& timers = MM::TimerManager();
  timers.StopTimer(OnTimerHandler(this, &MainMenuPage::TimerToStartBottomScroll));
  timers.AddTimer(OnTimerHandler(this, &MainMenuPage::TimerToStartBottomScroll), {}, BottomScrollStartDelay);
  _clockSubs.Add(timers.ServerTimeUpdate(), DateTimeUpdate(this, &MainMenuPage::OnServerTimeUpdate));
  // False stands for the IFC banner being up, in step with the ShowIFC call below, so Update turns
  // to the net worth first, after a full period.
  _tolvex = false;
  _timer = 0;
  ShowIFC();
}

// Ends the scroll start and the clock updates, which the next Show sets up again. A running
// count-up or cross-fade is not touched here; Dispose stops those.
void MainMenuPage::Hide() {
  setShown(_page.Get(), false);
  MM::TimerManager().StopTimer(OnTimerHandler(this, &MainMenuPage::TimerToStartBottomScroll));
  _clockSubs.Clear();
}

// Stops each timer started in this class, since their handlers point at this page. A timer is
// identified by an equal handler, the same object and method, so no ids are kept. The null checks
// cover a page whose Init threw before the panels were built.
void MainMenuPage::Dispose() {
  if (_bottomScroll) _bottomScroll->Dispose();
  if (_stockPanel) _stockPanel->Dispose();
  _subs.Clear();
  ITimerManager& timers = MM::TimerManager();
  timers.StopTimer(OnTimerHandler(this, &MainMenuPage::TimerToStartBottomScroll));
  timers.StopTimer(OnTimerHandler(this, &MainMenuPage::TimerToCloseGoldiePanel));
  timers.StopTimer(OnTimerHandler(this, &MainMenuPage::PaperTolvexCash));
  timers.StopTimer(OnTimerHandler(this, &MainMenuPage::StartCounterTolvexCash));
  timers.StopTimer(OnTimerHandler(this, &MainMenuPage::StartMoneyTolvexCash));
  timers.StopTimer(OnTimerHandler(this, &MainMenuPage::WaitActivate));
  _clockSubs.Clear();
}

void MainMenuPage::CheckTutor() {
  // The key is only read here, with 0 when it is absent, so each call shows the popup until other
  // code stores a different value.
  if (engine::SettingsStore::Instance().GetInt("isShowTutorPop", 0) == 0)
    MM::UIManager().ShowPopup(UIElementEnum::POPUP_TUTOR);
}

void MainMenuPage::RunPopupSchedule() {
  IPlayerManager& players = MM::PlayerManager();
  IUIManager& ui = MM::UIManager();
  const int32_t sessions = MM::DataManager().StorageData().sessionsCounter;
  engine::SettingsStore& settings = engine::SettingsStore::Instance();
  if (sessions >= 3 && !players.IsIAPWasShown()) {
    // The flag is set before the counter is touched, so the counter moves once per flag and not on
    // each visit. The old counter value starts at -1: -1 + 1 is 0 and shows the store, old values
    // 0 to 3 do not, and 4 + 1 is 5 and shows it again.
    players.IsIAPWasShown(true);
    if (multipleOfFive(bumpCounter("iapShowCounter") + 1)) ui.ShowPopup(UIElementEnum::POPUP_STORE);
  }
  if (settings.GetInt("isShowDiscord", 1) == 1 && sessions >= 4 && !players.IsDiscordWasShown()) {
    players.IsDiscordWasShown(true);
    // A cycle of four on the old value: -1 has its two lowest bits set, so the first run shows the
    // popup, 0, 1 and 2 do not, and 3 does again.
    if ((bumpCounter("discordShowCounter") & 3) == 3) ui.ShowPopup(UIElementEnum::POPUP_DISCORD);
  }
  if (settings.GetInt("isShowAnotherGameDownload", 1) == 1 && sessions >= 5 &&
      !players.IsAnotherGameDownloadWasShown()) {
    players.IsAnotherGameDownloadWasShown(true);
    if (multipleOfFive(bumpCounter("anotherGameShowCounter") + 1))
      ui.ShowPopup(UIElementEnum::POPUP_ANOTHER_GAME_DOWNLOAD);
  }
}

void MainMenuPage::ShowNetWorthText(int64_t itemsValue) {
  if (!_ready) return;
  const std::shared_ptr<Player> player = currentPlayer();
  const float sum = (player ? player->netWorthCash : 0.0f) + static_cast<float>(itemsValue);
  _textScore1->SetText("$" + Utilites::FormatLargeNumbers(sum, true, 2, 0));
}

void MainMenuPage::ShowRank() {
  if (!_ready) return;
  const std::shared_ptr<Player> player = currentPlayer();
  if (!player) return;
  const uint64_t rank = player->iFCPowerRank.rank;
  // The stored rank counts from 0, so rank 0 reads "#1". The largest value is left as it is, since
  // adding one would wrap it round to 0.
  _textRankFightClub->SetText("#" + Utilites::FormatLargeNumbers(rank < UINT64_MAX ? rank + 1 : rank, false, 1, 0));
}

void MainMenuPage::Update() {
  if (!_ready || !RootShown()) return;
  if (engine::Input::PressBeganSince(_shownAt)) {
    if (shownSelf(_panelGoldie.Get())) {
      // The press closes the panel ahead of time, so the pending timer has to go; otherwise it
      // would close the panel a second time, with the sound and the banner restart repeated.
      MM::TimerManager().StopTimer(OnTimerHandler(this, &MainMenuPage::TimerToCloseGoldiePanel));
      CloseGoldiePanel();
    } else if (MM::DataManager().StorageData().sessionsCounter == 1) {
      AdvanceHints();
    }
  }
  // Presses are handled above this line and still work in the tutorial state, while the banners
  // stand still and no time builds up toward a swap.
  if (MM::StateManager().AppState() == ApplicationState::STATE_TUTORIAL) return;
  _timer += engine::Time::DeltaTime();
  if (_timer >= _time) {
    _timer = 0;
    if (_tolvex)
      ShowIFC();
    else
      ShowNetWorth();
    _tolvex = !_tolvex;
  }
}

void MainMenuPage::AdvanceHints() {
  // One press makes one step: the return keeps the press that opens the second hint from closing
  // it as well.
  if (shownSelf(_panelTutor1.Get())) {
    setShown(_panelTutor1.Get(), false);
    setShown(_panelTutor2.Get(), true);
    return;
  }
  if (!shownSelf(_panelTutor2.Get())) return;
  setShown(_panelTutor2.Get(), false);
  CheckTutor();
  IUIManager& ui = MM::UIManager();
  // Brings back the popup that CloseGoldiePanel hid when the hints began.
  ui.ShowPopup(UIElementEnum::POPUP_MAIN);
  IDataManager& data = MM::DataManager();
  StorageData& storage = data.StorageData();
  storage.isShowTutorPanels = false;
  const std::shared_ptr<Player> player = currentPlayer();
  const PlayerDefaults& start = ContentTables::Shared().playerDefaults;
  // The free offer goes only to a first-session player whose four balances still equal the
  // starting defaults; a single one spent or earned rules it out.
  if (storage.sessionsCounter == 1 && player && player->fc == start.defaultFC &&
      player->tolvexCash == start.defaultTolvexCash && player->contestCash == start.defaultContestCash &&
      player->contestSpins == start.defaultContestSpins)
    ui.ShowPopup(UIElementEnum::POPUP_FREE_F_C);
  data.NeedSaving(true);
}

void MainMenuPage::TimerToCloseGoldiePanel(const TimerParameters&) { CloseGoldiePanel(); }

// Reached from the timer once the narration has run its length, or from a press that cuts it
// short. The sound is stopped by the code Show stored, because the narration is picked anew on
// each run.
void MainMenuPage::CloseGoldiePanel() {
  ISoundManager& sounds = MM::SoundManager();
  sounds.StopCertainSound(_cachGoldieTalk);
  sounds.PlaySound(SFXCode::Rising_Newspaper);
  for (const auto& slot : _infoItemPanel) slot->ButtonsVisibility(true);
  setShown(_panelGoldie.Get(), false);
  const int64_t v = CheckItems(false);
  ShowNetWorthText(v);
  CheckClient(v);
  CheckCountMessages();
  const StorageData& storage = MM::DataManager().StorageData();
  if (storage.sessionsCounter == 1 && storage.isShowTutorPanels) {
    MM::UIManager().HidePopup(UIElementEnum::POPUP_MAIN);
    setShown(_panelTutor1.Get(), true);
  }
  // Starts the banner cycle afresh, so the IFC banner gets a full period however long the
  // newspaper was up. In the tutorial state the banners are left alone, as in Update.
  if (MM::StateManager().AppState() != ApplicationState::STATE_TUTORIAL) {
    _tolvex = false;
    _timer = 0;
    ShowIFC();
  }
  CheckBuyNextItem();
}

void MainMenuPage::TimerToStartBottomScroll(const TimerParameters&) {
  if (_bottomScroll) _bottomScroll->DoMove(true);
}

// ---- Cross-fade ---------------------------------------------------------------------------------

void MainMenuPage::ShowIFC() { StartFade(_groupIFC.Get(), _groupNetWorth.Get()); }

void MainMenuPage::ShowNetWorth() {
  _timer = 0;
  StartFade(_groupNetWorth.Get(), _groupIFC.Get());
}

void MainMenuPage::StartFade(engine::CanvasGroup* fadeIn, engine::CanvasGroup* fadeOut) {
  // A finished fade leaves the outgoing object inactive, so both are switched on before a new one
  // starts. The alphas are not reset: a fade that interrupts another carries on from the opacity
  // reached.
  setShown(_panelIFC.Get(), true);
  setShown(_buttonNetWorth.Get(), true);
  _fadeIn = fadeIn;
  _fadeOut = fadeOut;
  ITimerManager& timers = MM::TimerManager();
  // Stopping first keeps a single repeating timer; two of them would step the same pair twice per
  // tick and double the pace.
  timers.StopTimer(OnTimerHandler(this, &MainMenuPage::WaitActivate));
  timers.AddTimer(OnTimerHandler(this, &MainMenuPage::WaitActivate), {}, FadeTick, true);
}

void MainMenuPage::WaitActivate(const TimerParameters&) {
  if (StepCrossFade(_fadeIn.Get(), _fadeOut.Get(), FadePerSecond, FadeInStart::NextTick))
    MM::TimerManager().StopTimer(OnTimerHandler(this, &MainMenuPage::WaitActivate));
}

// ---- Clock and badge ----------------------------------------------------------------------------

void MainMenuPage::OnServerTimeUpdate(engine::DateTime serverTime) {
  if (!_ready) return;
  IRealTimeStockManager& market = MM::RealTimeStockManager();
  const bool open = market.CheckOpenMarket();
  setShown(_panelOpen.Get(), !open);
  setShown(_panelGO.Get(), open);
  _buttonGoFightClub->SetInteractable(open);
  setShown(_buttonGoFightClubAction.Get(), !open);
  // An open market has no opening to count down to. Otherwise the remaining time is the opening
  // moment minus the server time passed in, so the device's clock plays no part.
  if (open) return;
  if (auto* animator = _buttonGoFightClubAction->GetComponent<engine::Animator>()) animator->SetEnabled(false);
  _textOpenIn->SetText(
      Utilites::GetTimersFormat(market.MarketOpen() - serverTime, 20, "yellow", "yellow", false, false, true));
}

void MainMenuPage::CheckCountMessages() {
  if (!_ready || !RootShown()) return;
  const std::shared_ptr<Player> player = currentPlayer();
  // Expiry is judged by server time. Without a player the count is 0, which hides the badge and
  // leaves its old number unwritten.
  const int32_t count = player ? CountUnread(*player, MM::TimerManager().ServerTime()) : 0;
  setShown(_panelNewMessageBack.Get(), count > 0);
  if (count > 0) _textNewMessageScore->SetText(std::to_string(count));
}

// ---- Items --------------------------------------------------------------------------------------

const Item* MainMenuPage::GetItem(int32_t n) const { return VanityItems::ItemAbove(CurrentItemType, n); }

// Looks the level up for an explicit kind, whereas the one-argument form goes through ItemAbove
// with the kind in CurrentItemType. CheckUpgrade passes the owned level plus one and takes null to
// mean that there is no further item.
const Item* MainMenuPage::GetItem(int32_t n, ItemType type) const { return VanityItems::ItemAt(type, n); }

int64_t MainMenuPage::CheckItems(bool isCheck) {
  if (!_ready) return 0;
  const IPlayerManager::HomeItems items = MM::PlayerManager().GetHomeItems();
  // -1 stands for no changed slot found yet. A plain redraw leaves the id from the last check in
  // place.
  if (isCheck) _itemId = -1;
  for (const auto& image : _officeImages)
    if (engine::GameObject* highlight = image->gameObject().Child(0)) setShown(highlight, false);
  for (int i = 0; i < SlotCount; ++i) {
    // An item the catalogue no longer has (levels can drop) keeps the picture that stands.
    if (!items[i]) continue;
    engine::Image& image = *_officeImages[i];
    const std::string& home = engine::SpriteName(items[i]->HomeSprite);
    // The picture still on screen is the only record of what was owned before, so the comparison
    // has to precede SetSprite. For the same reason an upgrade must be checked before any plain
    // redraw, which would wipe out the difference. Only the first changed slot is taken.
    if (isCheck && _itemId == -1 && image.Sprite() != home) {
      _itemId = i;
      if (engine::GameObject* highlight = image.gameObject().Child(0)) setShown(highlight, true);
    }
    image.SetSprite(items[i]->HomeSprite);
  }
  int64_t value = 0;
  // Goes over all slots again, including those skipped above, because an empty slot still needs
  // its price of 0 written and its buttons refreshed.
  for (int i = 0; i < SlotCount; ++i) value += _infoItemPanel[static_cast<std::size_t>(i)]->SetPrice(items[i]);
  return value;
}

void MainMenuPage::UpgradeAnimation() {
  const int64_t v = CheckItems(true);
  const std::shared_ptr<Player> player = currentPlayer();
  const float cash = player ? player->netWorthCash : 0.0f;
  const uint64_t netWorthCash = cash > 0 && std::isfinite(cash) ? static_cast<uint64_t>(cash) : 0;
  // Fixes the target of the count-up, while _defCash still holds the earlier figure. The item
  // value is raised to at least 0 before the cast, since a negative one would wrap to a huge
  // target.
  _needPaperCash = static_cast<uint64_t>(std::max<int64_t>(v, 0)) + netWorthCash;
  sound(SFXCode::UpgradeItem);
  GetItemByID();
  CheckClient(v);
  // Arms CheckBuyNextItem again, so the next affordable item can be announced after this upgrade.
  isNextItemWasShown = false;
  NiceInvestingPopUp::isShow = true;
}

void MainMenuPage::GetItemByID() {
  // The id is -1 when CheckItems saw no picture change; then no upgrade sound, flying money or
  // count-up follows.
  if (_itemId < 0 || _itemId >= SlotCount) return;
  sound(kUpgradeSounds[_itemId]);
  MM::TimerManager().AddTimer(OnTimerHandler(this, &MainMenuPage::StartMoneyTolvexCash), {_itemId},
                              kUpgradeWaits[_itemId]);
}

void MainMenuPage::StartMoneyTolvexCash(const TimerParameters& param) {
  // any_cast accepts only the exact stored type, so the slot queued by GetItemByID has to be an
  // int32_t. An empty list gives -1, which skips the flying bills but still runs the count.
  const int32_t slot = param.empty() ? -1 : std::any_cast<int32_t>(param[0]);
  engine::Text* text = _textScore1.Get();
  if (text == nullptr) return;
  if (_needPaperCash <= _defCash) {
    // The net worth fell meanwhile: nothing to count up, and a difference that wraps round would fly 58 bills.
    _defCash = _needPaperCash;
    text->SetText(netWorthText(_needPaperCash));
    return;
  }
  // With 1000 shown and a target of 1500 the difference is 500. It is kept for the whole count, so
  // each tick adds the same 50 and the tenth one arrives.
  _razn = _needPaperCash - _defCash;
  if (slot >= 0 && slot < SlotCount)
    MoneySpawner::SpawnMoney(*_infoItemPanel[static_cast<std::size_t>(slot)]->PriceText(), text->gameObject(), _razn,
                             0.15f, 15.0f, true);
  ITimerManager& timers = MM::TimerManager();
  timers.StopTimer(OnTimerHandler(this, &MainMenuPage::StartCounterTolvexCash));
  timers.AddTimer(OnTimerHandler(this, &MainMenuPage::StartCounterTolvexCash), {}, CountUpStartDelay);
}

// The second delay in the chain has passed and the repeating tick takes over. Any earlier tick is
// stopped first, or two would advance the same figure.
void MainMenuPage::StartCounterTolvexCash(const TimerParameters&) {
  ITimerManager& timers = MM::TimerManager();
  timers.StopTimer(OnTimerHandler(this, &MainMenuPage::PaperTolvexCash));
  timers.AddTimer(OnTimerHandler(this, &MainMenuPage::PaperTolvexCash), {}, CountUpPeriod, true);
}

void MainMenuPage::PaperTolvexCash(const TimerParameters&) {
  engine::Text* text = _textScore1.Get();
  // The label is gone, so this repeating timer has to end itself here.
  if (text == nullptr) {
    MM::TimerManager().StopTimer(OnTimerHandler(this, &MainMenuPage::PaperTolvexCash));
    return;
  }
  const uint64_t step = CountUpStep(_razn);
  // Holds at the maximum instead of wrapping, since a wrapped figure would drop below the target
  // and the count would start over from near 0.
  _defCash = _defCash > UINT64_MAX - step ? UINT64_MAX : _defCash + step;
  // The last step may pass the target, so the label gets the exact figure: counting from 0 to 1005
  // in steps of 100, it reads 1000 after ten ticks and 1005 after the eleventh.
  if (_defCash >= _needPaperCash) {
    MM::TimerManager().StopTimer(OnTimerHandler(this, &MainMenuPage::PaperTolvexCash));
    text->SetText(netWorthText(_needPaperCash));
    return;
  }
  text->SetText(netWorthText(_defCash));
}

// ---- Clients ------------------------------------------------------------------------------------

void MainMenuPage::CheckClient(int64_t value) {
  const std::shared_ptr<Player> player = currentPlayer();
  if (!player) return;
  // A level-up that went out and is not back yet is not asked again: a second echo would raise the client twice.
  std::erase_if(_pendingLevelUps, [&](const PendingLevelUp& pending) {
    // An entry is dropped once the client's level or status differs from what was recorded,
    // meaning the change has arrived, or when the list has become too short for its index.
    return pending.index >= player->clients.size() || player->clients[pending.index].lvl != pending.lvl ||
           player->clients[pending.index].status != pending.status;
  });
  const auto popup = MM::UIManager().GetUIClass<NewClientOpenedPopUp>(UIElementEnum::POPUP_NEW_CLIENT_OPENED);
  SpriteContainer* pictures = sprites();
  for (std::size_t i = 0; i < player->clients.size(); ++i) {
    // Taken as a copy, so the name, level and mood used for the popup stay those from before the
    // request, whatever ChangePlayerData does to the list.
    const Client client = player->clients[i];
    if (std::any_of(_pendingLevelUps.begin(), _pendingLevelUps.end(),
                    [i](const PendingLevelUp& pending) { return pending.index == i; }))
      continue;
    int32_t shownLevel = 0;
    // Levels are stored from 0 and shown from 1. Opening a closed client at stored level 0
    // therefore announces level 1, while raising an open one from 0 to 1 announces level 2, hence
    // the + 2 in the other branch.
    if (client.status == ClientStatus::CLOSED && value >= client.tolvexCashToUnlock) {
      shownLevel = client.lvl + 1;
    } else {
      const std::optional<Client> next = Client::NextLevelOf(client, false);
      // A threshold of 0 or less does not count as reached, so a next level without a real price
      // is not granted for nothing.
      if (!next || next->tolvexCashToUnlock <= 0 || value < next->tolvexCashToUnlock) continue;
      shownLevel = client.lvl + 2;
    }
    // Recorded before the request goes out, so a CheckClient call that comes in during it already
    // finds this client pending.
    _pendingLevelUps.push_back({i, client.lvl, client.status});
    MM::PlayerManager().ChangePlayerData("ClientLvlUp", {static_cast<int32_t>(i)});
    if (!popup) return;
    popup->SetClient(client.name, shownLevel,
                     pictures != nullptr ? pictures->GetClientCardModSprite(client.name, client.mod) : nullptr);
  }
  CheckNextClient();
}

void MainMenuPage::CheckNextClient() {
  if (!_ready) return;
  const auto chooser = MM::UIManager().GetUIClass<SelectAccountPopUp>(UIElementEnum::POPUP_SELECT_ACCOUNT);
  // Without the chooser popup the panel stays as it is; it is hidden only when the chooser answers
  // that no next client is left.
  if (!chooser) return;
  const std::optional<Client> next = chooser->GetNextClient();
  if (!next) {
    setShown(_panelPaperCharacterInfoPanel.Get(), false);
    return;
  }
  setShown(_panelPaperCharacterInfoPanel.Get(), true);
  _textScore->SetText("At $" + Utilites::FormatLargeNumbers(next->tolvexCashToUnlock, false, 1, 0));
  // The stored level starts at 0, so a client stored at 2 is shown as LV3.
  _textNameAndLV->SetText(next->name + " - LV" + std::to_string(next->lvl + 1));
  if (SpriteContainer* pictures = sprites())
    _imageCharacterIcon->SetSprite(pictures->GetClientInfoModSprite(next->name, next->mod, true));
}

void MainMenuPage::CheckBuyNextItem() {
  // One announcement per upgrade: the flag is cleared again in UpgradeAnimation.
  if (isNextItemWasShown) return;
  IUIManager& ui = MM::UIManager();
  IPlayerManager& players = MM::PlayerManager();
  const auto popup = ui.GetUIClass<NiceInvestingPopUp>(UIElementEnum::POPUP_NICE_INVESTING);
  const std::shared_ptr<Player> player = players.Player();
  const Item* next = players.NextItem();
  // Returning here leaves the flag unset, so an item that cannot be bought yet is tried again on
  // the next event. The player also has to be past index 5, so 6 is the first that qualifies.
  if (!popup || next == nullptr || !player || player->nextItemIndex <= 5 || !players.CanBuyNewItem()) return;
  if (NiceInvestingPopUp::isShow) {
    popup->SetInfo(*next);
    ui.ShowPopup(UIElementEnum::POPUP_NICE_INVESTING);
  }
  // Set even when isShow kept the popup back, so the occasion counts as used either way.
  isNextItemWasShown = true;
}

// ---- Events and buttons -------------------------------------------------------------------------

void MainMenuPage::OnChangePlayer(const std::shared_ptr<Player>&) {
  // The pending entries are positions in the previous player's client list; kept on, they could
  // block a level-up for whichever client now stands at the same index.
  _pendingLevelUps.clear();
  ShowNetWorthText(CheckItems(false));
  ShowRank();
}

void MainMenuPage::OnSyncPlayerDataEvent(const std::string& name) {
  // Reacts to the echoes of the player's own changes. New cash can make items affordable, so the
  // slots are redrawn before the clients are checked. An upgrade goes straight to
  // UpgradeAnimation, whose CheckItems call needs the old pictures still in place.
  if (name == "ChangeTolvexCash")
    CheckClient(CheckItems(false));
  else if (name == "UpgradeItem")
    UpgradeAnimation();
  else if (name == "ClientLvlUp")
    CheckNextClient();
}

void MainMenuPage::OnCanBuyNewItemEvent() { CheckBuyNextItem(); }

void MainMenuPage::OnClickButtonSettigs() {
  sound(SFXCode::UI_keyboard_press);
  MM::UIManager().ShowPopup(UIElementEnum::POPUP_SETTINGS);
}

void MainMenuPage::OnClickButtonCheckMessages() {
  sound(SFXCode::Message_Screen_Newspaper_Button);
  IUIManager& ui = MM::UIManager();
  ui.ShowPage(UIElementEnum::PAGE_MESSAGES);
  ui.ShowPopup(UIElementEnum::POPUP_MAIN);
  // The cast gives null both for a missing element and for one that is not a top bar, so the crown
  // is then simply left alone.
  if (auto* topBar = dynamic_cast<ITopBarView*>(ui.GetElement(UIElementEnum::POPUP_MAIN).get()))
    topBar->ActivateCrown(false);
}

void MainMenuPage::OnClickButtonBuySellIvest() {
  sound(SFXCode::UI_keyboard_press);
  MM::UIManager().ShowPopup(UIElementEnum::POPUP_TRADE_STOCKS);
}

void MainMenuPage::OnClickButtonTrade() {
  // Serves two buttons, the one on the stock panel and the one on the trading-halted panel.
  sound(SFXCode::Trading_Stocks_Newspaper_Button);
  MM::StateManager().ChangeApplicationState(ApplicationState::STATE_PERSONAL_TRADE);
}

void MainMenuPage::OnClickButtonNetWorth() {
  sound(SFXCode::Trading_Stocks_Newspaper_Button);
  // Fades back to the IFC banner and stays on this page, whereas a tap on the IFC banner itself
  // changes the application state.
  ShowIFC();
}

void MainMenuPage::OnClickButtonIFC() {
  sound(SFXCode::Trading_Stocks_Newspaper_Button);
  MM::StateManager().ChangeApplicationState(ApplicationState::STATE_IFC);
}

}  // namespace tolvex
