/*
 * Draws one card of the strip and handles its taps; the card number decides whether it shows the
 * contest, the real-stock game or one of the player's clients. The constructor draws through
 * SetData once and the server clock then calls it on each tick, so the drawing code must bear
 * repetition and add its listeners and timers a single time. DailyBonus draws a client card's
 * piece of the daily chain and checks whether the challenge is won. Handlers bound to the card
 * hold a weak reference to _alive and do nothing once it is gone; Dispose resets it, drops the
 * clock subscription and stops the timers.
 */
#include "wheel/ClientPanel.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/ContentTables.h"
#include "content/SpriteContainer.h"
#include "core/IAnalyticManager.h"
#include "core/IDataManager.h"
#include "core/IPlayerManager.h"
#include "core/IStateManager.h"
#include "core/ITopBarView.h"
#include "core/ITradeWheelManager.h"
#include "core/IUIManager.h"
#include "core/Main.h"
#include "core/StorageData.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "core/WeakTap.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/SettingsStore.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "player/ActionParam.h"
#include "player/IRealTimeStockManager.h"
#include "player/Parser.h"
#include "player/Player.h"
#include "player/RealTimeStock.h"
#include "player/Tournament.h"
#include "wheel/ClientMessagePopUp.h"
#include "wheel/TradeWheelManager.h"
#include "wheel/WheelSounds.h"

namespace tolvex {

namespace {

using Enumerators::ApplicationState;
using Enumerators::ClientMod;
using Enumerators::ClientStatus;
using Enumerators::UIElementEnum;
using State = ClientPanel::DailyBonusState;

// Null while there is no Main or it has no container; callers then keep the pictures they have.
SpriteContainer* sprites() {
  Main* main = Main::Instance();
  return main != nullptr ? main->spritesContainer.Get() : nullptr;
}

// A template, so that it takes any widget type with a SetText; an empty reference is skipped.
template <class T>
void setText(const engine::Ref<T>& text, const std::string& value) {
  if (T* t = text.Get()) t->SetText(value);
}

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

// An empty reference counts as inactive.
bool activeSelf(const engine::Ref<engine::GameObject>& object) {
  const engine::GameObject* o = object.Get();
  return o != nullptr && o->ActiveSelf();
}

void setColour(const engine::Ref<engine::Image>& image, engine::Color colour) {
  if (engine::Image* i = image.Get()) i->SetColor(colour);
}

void setAnimatorOn(const engine::Ref<engine::Animator>& animator, bool on) {
  if (engine::Animator* a = animator.Get()) a->SetEnabled(on);
}

// The name completes the animation name that SetState plays, so these spellings must match the
// animator's. The last return covers a value outside the enumerators.
std::string_view stateName(State state) {
  switch (state) {
    case State::Yes:
      return "Yes";
    case State::No:
      return "No";
    case State::Tap:
      return "Tap";
    case State::Mark:
      return "Mark";
  }
  return "Tap";
}

// The wheel plays this client's account now.
bool wheelPlays(const std::string& name) {
  // The wheel may hold a client while another screen is up or while it isn't in client mode, so
  // the name alone doesn't settle it.
  ITradeWheelManager& wheel = MM::TradeWheelManager();
  const Client* played = wheel.Client();
  return wheel.IsClient() && MM::StateManager().AppState() == ApplicationState::STATE_TRADE_WHEEL &&
         played != nullptr && played->name == name;
}

// The first client e-mail about the client at this index.
std::shared_ptr<ClientMessage> messageAbout(const Player& player, int32_t index) {
  // The description holds the client's list position as decimal text: \"2\" belongs to the client
  // at index 2.
  const std::string description = std::to_string(index);
  for (const auto& message : player.globalMassagesPack.packOfClientMessages)
    if (message != nullptr && message->Description() == description) return message;
  return nullptr;
}

// The end is exclusive: at the very moment of redMessageTime the client is no longer in the red
// zone.
bool inRedZone(const Client& client, engine::DateTime now) {
  return client.mod == ClientMod::SAD && client.redMessageTime > now;
}

}  // namespace

// ---- The daily chain -------------------------------------------------------------------------

ClientPanel::DailyBonus::DailyBonus(engine::GameObject& panel) : _panel(&panel) {
  _animator = &UILookup::Widget<engine::Animator>(panel, "Daily_Button");
  _buttonImage = &UILookup::Widget<engine::Image>(panel, "Daily_Button");
  UILookup::Child(panel, "Daily_Button/Panel_YesNo").SetActive(true);
  _line1 = &UILookup::Widget<engine::Image>(panel, "Line1");
  _line2 = &UILookup::Widget<engine::Image>(panel, "Line2");
  _text = &UILookup::Widget<engine::Text>(panel, "Daily_Button/Text_Cost");
  // OnClickDaily is static and uses nothing of this object, so it needs no check that the card
  // still lives.
  UILookup::Widget<engine::Button>(panel, "Daily_Button").onClick.AddListener(engine::Delegate<>(&OnClickDaily));
}

void ClientPanel::DailyBonus::Hide() { setActive(_panel, false); }

// Takes the state the client's mood asks for, Tap or Mark, and turns it into No or Yes on the card
// that ends the chain. With four open clients and the fifth closed, card 3 is the end: a happy
// client there shows Yes, another one No. A number outside the client list changes nothing.
void ClientPanel::DailyBonus::SetState(State state, int32_t num) {
  IPlayerManager& players = MM::PlayerManager();
  const std::shared_ptr<Player> player = players.Player();
  if (player == nullptr || num < 0 || static_cast<std::size_t>(num) >= player->clients.size()) return;
  // Once the day's bonus has been taken the chain has nothing more to show.
  if (player->isDailyBonusGot) {
    Hide();
    return;
  }
  // Checked once the card is on screen: a popup opened while the page is still being built would be hidden
  // again by the page's own opening.
  engine::GameObject* panel = _panel.Get();
  // The parent is asked, not the panel, because the panel itself may still be inactive until the
  // line after this check.
  if (!players.IsCheckDaily() && panel != nullptr && panel->Parent() != nullptr &&
      panel->Parent()->ActiveInHierarchy())
    CheckDaily();
  setActive(_panel, true);
  engine::Image* line1 = _line1.Get();
  engine::Image* line2 = _line2.Get();
  if (line1 == nullptr || line2 == nullptr) return;
  // Line1 leads to the previous card, and the first card has none.
  line1->gameObject().SetActive(num != 0);
  line2->gameObject().SetActive(true);
  // Colours go back to white on each call, since the green of an earlier tick would otherwise
  // outlast a change of mood.
  line1->SetColor(engine::Color::White());
  line2->SetColor(engine::Color::White());
  setColour(_buttonImage, engine::Color::White());

  const auto& clients = player->clients;
  const auto at = static_cast<std::size_t>(num);
  const bool happy = clients[at].mod == ClientMod::HAPPY;
  // Changes the parameter itself through the reference capture; Yes and No pass through unchanged.
  const auto endChain = [&state] {
    if (state == State::Tap) state = State::No;
    if (state == State::Mark) state = State::Yes;
  };
  if (happy) setColour(_buttonImage, engine::Color::Green());
  // A link is green when the clients at both of its ends are happy, so neighbouring cards reach
  // the same answer for the link they share.
  if (at > 0 && happy && clients[at - 1].mod == ClientMod::HAPPY) line1->SetColor(engine::Color::Green());
  if (at + 1 < clients.size()) {
    const Client& next = clients[at + 1];
    // A closed client ends the chain just as the end of the list does: no line to the right, and
    // the final state on this card.
    if (next.status == ClientStatus::CLOSED) {
      line2->gameObject().SetActive(false);
      endChain();
    } else if (happy && next.mod == ClientMod::HAPPY) {
      line2->SetColor(engine::Color::Green());
    }
  } else {
    line2->gameObject().SetActive(false);
    endChain();
  }
  // The reward is written on the chain's last card alone, the one that endChain has given Yes or
  // No.
  if (state == State::Yes || state == State::No) {
    if (engine::Text* text = _text.Get()) {
      text->SetText(std::to_string(GetFcValue()));
      text->SetColor(engine::Color::Green());
    }
  }
  // Recorded even when the animation below is skipped because the panel isn't on screen.
  shownState = state;
  if (engine::Animator* animator = _animator.Get(); animator != nullptr && panel != nullptr &&
                                                    panel->ActiveInHierarchy())
    animator->Play("DailyBonus" + std::string(stateName(state)));
}

// The reward grows with the number of clients that aren't CLOSED; one waiting to reopen counts
// too. With a DailyBonusFc of 5 and three such clients it is 15.
int32_t ClientPanel::DailyBonus::GetFcValue() {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  if (player == nullptr) return 0;
  int32_t open = 0;
  for (const Client& client : player->clients)
    if (client.status != ClientStatus::CLOSED) ++open;
  return ContentTables::Shared().clientTable.DailyBonusFc * open;
}

// The challenge is won when the number of happy clients equals the number that aren't CLOSED: four
// open and three happy isn't enough. An account waiting to reopen is part of the count to be
// matched.
void ClientPanel::DailyBonus::CheckDaily() {
  IPlayerManager& players = MM::PlayerManager();
  const std::shared_ptr<Player> player = players.Player();
  if (player == nullptr) return;
  int32_t open = 0;
  int32_t happy = 0;
  for (const Client& client : player->clients) {
    if (client.status != ClientStatus::CLOSED) ++open;
    if (client.mod == ClientMod::HAPPY) ++happy;
  }
  // A record without any open client has no chain to complete.
  if (open == 0 || happy != open) return;
  engine::SettingsStore& settings = engine::SettingsStore::Instance();
  // The day is stored as the local date, unlike the countdowns on the cards, which run on server
  // time.
  settings.SetString(TradeWheelManager::DailyDateKey, Parser::Parse(engine::Engine::Current().LocalNow().Date()));
  settings.Save();
  // Set before the popup opens, so that a redraw during the opening doesn't run the check and send
  // the change again.
  players.IsCheckDaily(true);
  players.ChangePlayerData("ChangeDaily", {1});
  MM::UIManager().ShowPopup(UIElementEnum::POPUP_DAILY_CHALLENGE_WON);
}

void ClientPanel::DailyBonus::OnClickDaily() { MM::UIManager().ShowPopup(UIElementEnum::POPUP_DAILY_CHALLENGES); }

// ---- The card --------------------------------------------------------------------------------

engine::Color ClientPanel::Quantized(engine::Color colour) {
  // Clamps, then rounds to the nearest of 256 steps: 0.5 becomes 127.5, then 128, and is returned
  // as 128/255, about 0.502. SetColor_Button_Image compares colours exactly, so it needs values on
  // one fixed grid.
  const auto channel = [](float value) { return std::round(std::clamp(value, 0.0f, 1.0f) * 255.0f) / 255.0f; };
  return {channel(colour.r), channel(colour.g), channel(colour.b), channel(colour.a)};
}

// The raw `this` is used only after the token has been checked, so a tap arriving after the card
// is gone does nothing.
engine::Delegate<> ClientPanel::tap(void (ClientPanel::*operation)(), std::string_view key) {
  const std::weak_ptr<bool> alive = _alive;
  return engine::Delegate<>::Bind(this, key, [this, alive, operation] {
    if (alive.lock()) (this->*operation)();
  });
}

// Dispose and OnSwap stop a timer with a handler built anew here, so they must pass the same key
// that was used to add it.
OnTimerHandler ClientPanel::timer(void (ClientPanel::*operation)(const TimerParameters&), std::string_view key) {
  const std::weak_ptr<bool> alive = _alive;
  return OnTimerHandler::Bind(this, key, [this, alive, operation](const TimerParameters& param) {
    if (alive.lock()) (this->*operation)(param);
  });
}

// Finds the widgets, hides the three faces, draws once and only then hooks up the clock, the taps
// and the blinking.
ClientPanel::ClientPanel(engine::GameObject& card, int32_t num) : _num(num), _root(&card) {
  _imageBorder = &UILookup::Widget<engine::Image>(card, "Image_Border");
  for (std::size_t i = 0; i < _imagesDilyBorder.size(); ++i)
    _imagesDilyBorder[i] =
        &UILookup::Widget<engine::Image>(card, "Panel_Client/Panel_Daily/Daily_Button/Image" + std::to_string(i));
  _panelClient = &UILookup::Child(card, "Panel_Client");
  engine::GameObject& opened = UILookup::Child(*_panelClient.Get(), "Panel_Opened");
  _buttonAction = &UILookup::Widget<engine::Button>(opened, "Button_Action");
  // The animators are fetched as optional components; setAnimatorOn skips a missing one.
  _animatorAction = UILookup::Child(opened, "Button_Action").GetComponent<engine::Animator>();
  _imageColored = &UILookup::Widget<engine::Image>(opened, "Button_Action/Image_Colored");
  _textAction = &UILookup::Widget<engine::Text>(opened, "Button_Action/Image_Colored/Image_Dots/Text_NameBtn");
  _imageDolar = &UILookup::Child(opened, "Image_Dolar");
  _imageCharacter = &UILookup::Widget<engine::Image>(*_panelClient.Get(), "Image_Character");
  _textMessage = &UILookup::Widget<engine::Text>(*_panelClient.Get(), "Text_Message");
  _panelCard = &UILookup::Child(card, "Panel_Card");
  _panelInvest = &UILookup::Child(card, "Panel_Card/Panel_Invest");
  _panelPlayToWin = &UILookup::Child(card, "Panel_Card/Panel_PlayToWin");
  const char* prizeParents[2] = {"Panel_Card/Panel_Invest", "Panel_Card/Panel_PlayToWin"};
  // Index 0 is the invest panel and index 1 the play-to-win panel, in the picture array and the
  // text array alike.
  for (std::size_t i = 0; i < 2; ++i) {
    const std::string prize = std::string(prizeParents[i]) + "/Panel_Prize/Image_Prize";
    _imagePrize[i] = &UILookup::Widget<engine::Image>(card, prize);
    _textScore[i] = &UILookup::Widget<engine::Text>(card, prize + "/Text_Score");
  }
  _buttonTrade = &UILookup::Widget<engine::Button>(card, "Panel_Card/Button_Trade");
  _panelIFC = &UILookup::Child(card, "Panel_IFC");
  _panelWinLoss = &UILookup::Child(card, "Panel_IFC/Panel_WinLoss");
  _textWinLoss = &UILookup::Widget<engine::Text>(card, "Panel_IFC/Panel_WinLoss/Text_WinLoss");
  _textMyStocksScore = &UILookup::Widget<engine::Text>(card, "Panel_IFC/Panel_WinLoss/Text_MyStocksScore");
  _textRank = &UILookup::Widget<engine::Text>(card, "Panel_IFC/Panel_WinLoss/Text_Rank");
  _textCloses = &UILookup::Child(card, "Panel_IFC/Text_Closes");
  _textClosesIn = &UILookup::Widget<engine::Text>(card, "Panel_IFC/Text_Closes/Text_ClosesIn");
  _buttonGO = &UILookup::Widget<engine::Button>(card, "Panel_IFC/Button_Action");
  _animatorGO = UILookup::Child(card, "Panel_IFC/Button_Action").GetComponent<engine::Animator>();
  _dailyBonus = std::make_unique<DailyBonus>(UILookup::Child(card, "Panel_Client/Panel_Daily"));

  for (const char* prize : {"Image_FirstPrize", "Image_SecondPrize", "Image_ThirdPrize"})
    UILookup::Child(card, std::string("Panel_Card/Panel_PlayToWin/Panel_Prize/") + prize).SetActive(false);
  // These must be hidden before the first SetData: an inactive face tells setContest and
  // setRealStock that their one-time setup is still to be done.
  setActive(_panelClient, false);
  setActive(_panelCard, false);
  setActive(_panelIFC, false);

  SetData(num, MM::TimerManager().ServerTime());

  const std::weak_ptr<bool> alive = _alive;
  // From here on each clock tick redraws the card, guarded by the same token as the taps.
  _subs.Add(MM::TimerManager().ServerTimeUpdate(),
            DateTimeUpdate::Bind(this, "clock", [this, alive](engine::DateTime serverTime) {
              if (alive.lock()) OnServerTimeUpdate(serverTime);
            }));
  if (engine::Button* action = _buttonAction.Get())
    action->onClick.AddListener(tap(&ClientPanel::OnClickButtonAction, "action"));
  // Comes after the first draw, so a dollar that SetData has just shown is hidden again; a later
  // tick can bring it back.
  _imageDolar->SetActive(false);
  AddTapTrigger(*_imageDolar, tap(&ClientPanel::OnClickDollar, "dollar"));
  // Added for each kind of card; OnBlink returns at once while the dollar is hidden.
  MM::TimerManager().AddTimer(timer(&ClientPanel::OnBlink, "blink"), {}, BlinkPeriod, true);
}

// Without a Dispose (the services may be gone by now) the handlers left behind only find the card gone.
ClientPanel::~ClientPanel() { _alive.reset(); }

// Can be called more than once; the later calls return at the flag. The token goes first, so a
// handler still called during the clean-up finds the card gone.
void ClientPanel::Dispose() {
  if (_disposed) return;
  _disposed = true;
  _alive.reset();
  _subs.Clear();
  ITimerManager& timers = MM::TimerManager();
  // The handlers built here carry an empty token, which doesn't matter because they only name the
  // timer to stop. The swap timer is added by the contest card alone but is stopped here for any
  // card.
  timers.StopTimer(timer(&ClientPanel::OnBlink, "blink"));
  timers.StopTimer(timer(&ClientPanel::OnSwap, "swap"));
}

// Passes the stored number back in, so the card keeps its kind and only its contents move on.
void ClientPanel::OnServerTimeUpdate(engine::DateTime serverTime) { SetData(_num, serverTime); }

void ClientPanel::OnBlink(const TimerParameters&) {
  engine::GameObject* dollar = _imageDolar.Get();
  if (dollar == nullptr || !dollar->ActiveSelf()) return;
  // Any colour other than white turns white, so the blinking finds its rhythm from whatever colour
  // the image starts with.
  if (engine::Image* image = dollar->GetComponent<engine::Image>())
    image->SetColor(image->GetColor() == engine::Color::White() ? engine::Color::Yellow() : engine::Color::White());
}

// Alternates the two contest panels. If either is gone the timer stops itself, as there is nothing
// left to swap.
void ClientPanel::OnSwap(const TimerParameters&) {
  engine::GameObject* invest = _panelInvest.Get();
  engine::GameObject* playToWin = _panelPlayToWin.Get();
  if (invest == nullptr || playToWin == nullptr) {
    MM::TimerManager().StopTimer(timer(&ClientPanel::OnSwap, "swap"));
    return;
  }
  // Both are flipped rather than set, so they take turns only if they start out different;
  // setContest hides the play-to-win panel for that reason before adding the timer.
  invest->SetActive(!invest->ActiveSelf());
  playToWin->SetActive(!playToWin->ActiveSelf());
}

// The face is the action button's image and the message text. The contest and real-stock cards
// don't use them and pass false.
void ClientPanel::colourFrame(engine::Color colour, bool withFace) {
  setColour(_imageBorder, colour);
  for (const auto& image : _imagesDilyBorder) setColour(image, colour);
  if (!withFace) return;
  setColour(_imageColored, colour);
  if (engine::Text* text = _textMessage.Get()) text->SetColor(colour);
}

// The two special numbers are tested before the number is used as an index into the client list. A
// number that fits neither leaves the card as it was.
void ClientPanel::SetData(int32_t num, engine::DateTime serverTime) {
  _num = num;
  if (num == BottomScroll::ContestCard) {
    setContest();
    return;
  }
  if (num == BottomScroll::RealStockCard) {
    setRealStock();
    return;
  }
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  if (player == nullptr || num < 0 || static_cast<std::size_t>(num) >= player->clients.size()) return;
  setClient(*player, player->clients[static_cast<std::size_t>(num)], serverTime);
}

void ClientPanel::setContest() {
  // Runs on the first draw only, as the panel stays active afterwards. Without this test each
  // clock tick would add another tap listener and another swap timer.
  if (!activeSelf(_panelCard)) {
    setActive(_panelCard, true);
    setActive(_panelPlayToWin, false);
    colourFrame(Quantized(ContestColor), false);
    if (engine::Button* trade = _buttonTrade.Get())
      trade->onClick.AddListener(tap(&ClientPanel::OnClickButtonTrade, "trade"));
    MM::TimerManager().AddTimer(timer(&ClientPanel::OnSwap, "swap"), {}, SwapPeriod, true);
  }
  const std::shared_ptr<Tournament> tournament = MM::PlayerManager().Tournament();
  // Without a tournament or prizes the card keeps its last contents.
  if (tournament == nullptr || tournament->androidPrizes.empty()) return;
  const TournamentPrize& first = tournament->androidPrizes.front();
  const SpriteContainer* pictures = sprites();
  // The prize type serves as an index into the pictures and is checked against their number; the
  // amount is written even when there is no picture for it.
  const auto type = static_cast<std::size_t>(first.prizeType);
  for (std::size_t i = 0; i < 2; ++i) {
    if (engine::Image* image = _imagePrize[i].Get(); image != nullptr && pictures != nullptr &&
                                                     type < pictures->prizes.size())
      image->SetSprite(pictures->prizes[type]);
    setText(_textScore[i], Utilites::FormatLargeNumbers(first.value));
  }
}

// Sums the unrealised result of the held stocks, pairing the two lists by position and stopping at
// the shorter one. Ten shares bought at 100 and now at 105 add 50, four bought at 50 and now at 45
// take off 20, so the sum is 30.
float ClientPanel::GetLossGain(const std::vector<RealTimeStock>& held, const std::vector<RealTimeStock>& market) {
  float sum = 0.0f;
  for (std::size_t i = 0; i < held.size() && i < market.size(); ++i) {
    const RealTimeStock& stock = held[i];
    // A price of zero is skipped, because a missing market price would otherwise count as the loss
    // of the whole holding.
    if (stock.count == 0 || stock.price == 0.0f || market[i].price == 0.0f || stock.price == market[i].price) continue;
    sum += (market[i].price - stock.price) * static_cast<float>(stock.count);
  }
  return sum;
}

void ClientPanel::setRealStock() {
  // As on the contest card, the inactive panel marks the first draw, so the listener is added
  // once.
  if (!activeSelf(_panelIFC)) {
    setActive(_panelIFC, true);
    if (engine::Button* go = _buttonGO.Get()) go->onClick.AddListener(tap(&ClientPanel::OnClickButtonGo, "go"));
    colourFrame(Quantized(RealStockColor), false);
  }
  IRealTimeStockManager& market = MM::RealTimeStockManager();
  if (market.CheckOpenMarket()) {
    setActive(_textCloses, false);
    setActive(_panelWinLoss, true);
    if (engine::Button* go = _buttonGO.Get()) go->SetInteractable(true);
    setAnimatorOn(_animatorGO, true);
  } else {
    setActive(_textCloses, true);
    setActive(_panelWinLoss, false);
    setAnimatorOn(_animatorGO, false);
    // The countdown runs to MarketOpen, the time at which trading starts again.
    setText(_textClosesIn, Utilites::GetTimersFormat(market.MarketOpen() - MM::TimerManager().ServerTime(), 20,
                                                     "yellow", "yellow", false, false, true));
  }
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  if (player == nullptr) return;
  // lossGain is added to the result of the present holdings before the sign is judged.
  float gain = GetLossGain(player->stocksRT, market.realTimeStocks()) + player->lossGain;
  std::string label = "GAIN";
  engine::Color colour = engine::Color::Green();
  // Amounts between -1 and 1 count as nothing: -0.6 is shown in white as a gain of 0, while -1 is
  // already a red loss.
  if (gain <= -1.0f) {
    label = "LOSS";
    colour = engine::Color::Red();
  } else if (gain < 1.0f) {
    colour = engine::Color::White();
    gain = 0.0f;
  }
  if (engine::Text* text = _textWinLoss.Get()) {
    text->SetText(label);
    text->SetColor(colour);
  }
  if (engine::Text* score = _textMyStocksScore.Get()) {
    score->SetColor(colour);
    if (engine::Outline* outline = score->gameObject().GetComponent<engine::Outline>()) outline->SetEffectColor(colour);
    // The label and the colour carry the sign, so the amount is written without it.
    score->SetText("$" + Utilites::FormatLargeNumbersWithoutSpace(std::fabs(gain)));
  }
  // The stored rank counts from zero: rank 0 is shown as number 1.
  setText(_textRank, "#" + Utilites::FormatLargeNumbers(player->iFCPowerRank.rank + 1));
}

// Picks the colour, the picture and the chain state from the client's status first and its mood
// second, so an account waiting to reopen is red even if its mood is happy. SetData has already
// checked _num against the client list.
void ClientPanel::SetColor_Button_Image(const Client& client) {
  engine::Color colour = Grey;
  SpritePtr picture;
  const SpriteContainer* pictures = sprites();
  const ClientCardModSprites* set = nullptr;
  if (pictures != nullptr && static_cast<std::size_t>(_num) < pictures->BottomScrollCards.size())
    set = &pictures->BottomScrollCards[static_cast<std::size_t>(_num)];
  // A closed client has no action button and no piece of the chain; the card stays grey with the
  // `next` picture.
  const bool closed = client.status == ClientStatus::CLOSED;
  if (engine::Button* action = _buttonAction.Get()) action->gameObject().SetActive(!closed);
  if (closed) {
    if (set != nullptr) picture = set->next;
    if (_dailyBonus) _dailyBonus->Hide();
  } else if (client.status == ClientStatus::UNAVALIABLE || client.mod == ClientMod::SAD) {
    colour = engine::Color::Red();
    if (set != nullptr) picture = set->sad;
    if (_dailyBonus) _dailyBonus->SetState(State::Tap, _num);
  } else if (client.mod == ClientMod::HAPPY) {
    colour = engine::Color::Green();
    if (set != nullptr) picture = set->happy;
    if (_dailyBonus) _dailyBonus->SetState(State::Mark, _num);
  } else {
    colour = engine::Color::Yellow();
    if (set != nullptr) picture = set->normal;
    if (_dailyBonus) _dailyBonus->SetState(State::Tap, _num);
  }
  // Rounded before the comparison below, since the border was coloured with a rounded value too.
  colour = Quantized(colour);
  // Repaints only when the colour has changed, as this runs on each tick.
  if (engine::Image* border = _imageBorder.Get(); border != nullptr && border->GetColor() != colour)
    colourFrame(colour, true);
  if (engine::Image* character = _imageCharacter.Get(); character != nullptr && picture != nullptr &&
                                                        character->Sprite() != SpriteName(picture))
    character->SetSprite(picture);
}

// Works from the strongest condition down: closed and waiting accounts return early, then come the
// client's messages or the plain balance, and the red zone overwrites the texts at the end.
void ClientPanel::setClient(const Player& player, const Client& client, engine::DateTime serverTime) {
  if (!activeSelf(_panelClient)) setActive(_panelClient, true);
  SetColor_Button_Image(client);
  // Off by default on each draw; only the waiting account below turns it on again, so the
  // animation ends when the account reopens.
  setAnimatorOn(_animatorAction, false);
  if (client.status == ClientStatus::CLOSED) {
    setText(_textMessage, "<size=25>REQ. NET WORTH</size>\n<size=47>$" +
                              Utilites::FormatLargeNumbers(client.tolvexCashToUnlock) + "</size>");
    return;
  }
  if (client.status == ClientStatus::UNAVALIABLE) {
    setText(_textMessage, "<size=21>ACCOUNT OPENING IN</size>\n" +
                              Utilites::GetTimersFormatBottomScroll(client.reopenTime - serverTime, 46, false, false));
    setAnimatorOn(_animatorAction, true);
    setText(_textAction, "OPEN NOW");
    // Remembers the wait, so the first draw after reopening plays the sparkle.
    _firstShow = true;
    return;
  }
  engine::GameObject* dollar = _imageDolar.Get();
  // The dollar needs more than 1 to collect. The test for a running collection keeps the next tick
  // from showing it again right after a tap has hidden it.
  if (dollar != nullptr && !dollar->ActiveSelf() && client.cashToCollect > 1.0f &&
      !TradeWheelManager::CollectionInFlight(MM::TradeWheelManager()))
    dollar->SetActive(true);

  // A viewed message shows the time left for the bonus trade and a waiting one announces itself;
  // with any other status the texts stay as they are.
  if (const std::shared_ptr<ClientMessage> message = messageAbout(player, _num)) {
    if (message->MessageStatus() == Enumerators::GlobalMessageStatus::VIEWED) {
      setText(_textMessage, "BONUS TRADE\n" + Utilites::GetTimersFormatBottomScroll(
                                                  client.bonusMessageTime - serverTime, 33, false, false));
      setText(_textAction, "GO!");
    } else if (message->MessageStatus() == Enumerators::GlobalMessageStatus::WAITING) {
      setText(_textMessage, "NEW MSG!");
      setText(_textAction, "GO!");
    }
  } else {
    setText(_textMessage, "ACCOUNT VAL\n$" + Utilites::FormatLargeNumbers(client.clientCash));
    setText(_textAction, "TRADE");
    // Grey shows that the button has no effect now: OnClickButtonAction ignores the tap while the
    // wheel plays this client.
    if (client.mod == ClientMod::NORMAL && wheelPlays(client.name)) setColour(_imageColored, Quantized(Grey));
  }
  // Stands after the message branch so that the threat of closing wins over a bonus trade. The
  // countdown appears only once the red message has been read.
  if (inRedZone(client, serverTime)) {
    setText(_textMessage, client.isReadRedMessage
                              ? "<size=21>CLOSING ACCOUNT IN</size>\n" +
                                    Utilites::GetTimersFormatBottomScroll(client.redMessageTime - serverTime, 33,
                                                                          false, false)
                              : std::string("NEW MSG!"));
    setText(_textAction, "GO!");
  }
  // Cleared before playing, so later ticks don't repeat the effect.
  if (_firstShow) {
    _firstShow = false;
    playSparkle();
  }
}

void ClientPanel::playSparkle() {
  const SpriteContainer* pictures = sprites();
  engine::GameObject* sparkles = pictures != nullptr ? pictures->Sparkles() : nullptr;
  engine::Text* text = _textMessage.Get();
  if (sparkles == nullptr || text == nullptr) return;
  // The copy hangs below the message text and is destroyed after SparkleLife, so repeated effects
  // don't pile up. It is switched on explicitly in case the template is inactive.
  engine::GameObject* copy = engine::GameObject::Instantiate(*sparkles, &text->gameObject());
  copy->SetActive(true);
  engine::Object::Destroy(copy, SparkleLife);
}

// ---- Taps ------------------------------------------------------------------------------------

void ClientPanel::OnClickDollar() {
  engine::GameObject* dollar = _imageDolar.Get();
  if (dollar == nullptr) return;
  // Hidden at once, so a second tap can't start another collection. If a check below fails, the
  // next tick may show the dollar again.
  dollar->SetActive(false);
  IUIManager& ui = MM::UIManager();
  const std::shared_ptr<UIElement> topBar = ui.GetElement(UIElementEnum::POPUP_MAIN);
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  if (topBar == nullptr || player == nullptr || _num < 0 || static_cast<std::size_t>(_num) >= player->clients.size())
    return;
  if (auto* bar = dynamic_cast<ITopBarView*>(topBar.get())) bar->SetDegCash();
  // Started before the player's data is changed, because setClient asks about a running collection
  // before it shows the dollar.
  TradeWheelManager::BeginCollection(MM::TradeWheelManager(), *dollar);
  MM::PlayerManager().ChangePlayerData("GetTolvexCash", {player->clients[static_cast<std::size_t>(_num)].name});
  IDataManager& data = MM::DataManager();
  int32_t& counter = data.StorageData().collectFlyingCashCounter;
  // The counter never reaches CounterCap by this step: with a cap of 100, 98 becomes 99, and 99
  // goes to CounterRestart.
  counter = counter >= CounterCap - 1 ? CounterRestart : counter + 1;
  data.NeedSaving(true);
  // An equality test, so the event goes out on the tap that lands on this value and not on the
  // ones after it.
  if (counter == CounterEventAt)
    MM::AnalyticManager().SendEvent(Enumerators::AnalyticEvents::tap_collect_tolvex_cash_icon_ten_times);
}

// Sends the tap where the card's text points: the reopening popup, the messages or the wheel. The
// tests follow the same priority as the drawing in setClient.
void ClientPanel::OnClickButtonAction() {
  KeyPress();
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  if (player == nullptr || _num < 0 || static_cast<std::size_t>(_num) >= player->clients.size()) return;
  // A copy: changing the state may dispose this card with its page.
  const Client client = player->clients[static_cast<std::size_t>(_num)];
  IUIManager& ui = MM::UIManager();
  IStateManager& states = MM::StateManager();
  if (client.status == ClientStatus::UNAVALIABLE) {
    if (const auto message =
            std::dynamic_pointer_cast<ClientMessagePopUp>(ui.GetElement(UIElementEnum::POPUP_CLIENT_MESSAGE))) {
      // The state has to be set before ShowPanel, which draws the view for the current state at
      // once.
      message->State(1);
      message->ShowPanel(client);
    }
    return;
  }
  if (client.status == ClientStatus::CLOSED) return;
  const int32_t index = client.Index(player->clients);
  // A pending message or the red zone comes before trading, so such a client can't be taken to the
  // wheel from this card.
  if (messageAbout(*player, index) != nullptr || inRedZone(client, MM::TimerManager().ServerTime())) {
    // From the main menu the messages page is opened directly and the top bar is shown with it;
    // from other screens the application state has to change.
    if (states.AppState() == ApplicationState::STATE_MAIN_MENU) {
      ui.ShowPage(UIElementEnum::PAGE_MESSAGES);
      const std::shared_ptr<UIElement> topBar = ui.ShowPopup(UIElementEnum::POPUP_MAIN);
      if (auto* bar = dynamic_cast<ITopBarView*>(topBar.get())) bar->ActivateCrown(false);
    } else {
      states.ChangeApplicationState(ApplicationState::STATE_MESSAGE);
    }
    return;
  }
  // A client already on the wheel is left alone, as generating the companies again would disturb
  // the running game.
  if (wheelPlays(client.name)) return;
  // Nothing of this card is used after this call, only the local copy and the services, because
  // the card may be gone by then.
  states.ChangeApplicationState(ApplicationState::STATE_TRADE_WHEEL);
  MM::TradeWheelManager().GenerateCompanys(&client);
}

void ClientPanel::OnClickButtonTrade() {
  KeyPress();
  MM::StateManager().ChangeApplicationState(ApplicationState::STATE_TRADE_WHEEL);
  ITradeWheelManager& wheel = MM::TradeWheelManager();
  // The contest is played without a client, hence the null pointer; IsClient(false) also makes
  // wheelPlays answer no for the client cards.
  wheel.GenerateCompanys(nullptr);
  wheel.IsClient(false);
}

void ClientPanel::OnClickButtonGo() {
  KeyPress();
  MM::StateManager().ChangeApplicationState(ApplicationState::STATE_IFC);
}

}  // namespace tolvex
