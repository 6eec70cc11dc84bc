/*
 * Runs the trade wheel's round from draw to settlement and takes in the player manager's confirmed
 * changes. GenerateCompanys must come first, since it draws the three companies and lays out the
 * slots that stakes and the stopping slot refer to. Stakes leave a working copy of the client, or
 * of the contest cash, while the player record stays as it was. Settling sends the result off
 * under an action name, and its echo comes back through PlayerDataWasChanged, which refreshes the
 * copy, starts the sounds and updates the pages. That method also clears the flags that hold back
 * the per-second rules.
 */
#include "wheel/TradeWheelManager.h"

#include <limits>
#include <stdexcept>

#include "content/ContentTables.h"
#include "core/ErrorReport.h"
#include "core/IDataManager.h"
#include "core/IMessageViews.h"
#include "core/IPlayerManager.h"
#include "core/ISoundManager.h"
#include "core/IStateManager.h"
#include "core/MM.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "net/IADManager.h"
#include "player/ActionParam.h"
#include "player/Player.h"
#include "wheel/ClientMessagePopUp.h"
#include "wheel/SelectAccountPopUp.h"
#include "wheel/TradeWheelPage.h"
#include "wheel/WheelSettlement.h"

namespace tolvex {

using Enumerators::ApplicationState;
using Enumerators::CompanyName;
using Enumerators::SFXCode;
using enum Enumerators::UIElementEnum;

namespace {

constexpr int32_t kCompanyValues = 11;

bool inWheelState() { return MM::StateManager().AppState() == ApplicationState::STATE_TRADE_WHEEL; }
bool inHomeState() { return MM::StateManager().AppState() == ApplicationState::STATE_MAIN_MENU; }

// The pointer leads into the given vector, so it is valid only while the record that owns it is
// held. When a name occurs twice, first picks the earlier client and otherwise the later one wins;
// the result is null when nobody has the name.
const tolvex::Client* namedIn(const std::vector<tolvex::Client>& clients, const std::string& name, bool first) {
  const tolvex::Client* found = nullptr;
  for (const tolvex::Client& client : clients) {
    if (client.name != name) continue;
    found = &client;
    if (first) break;
  }
  return found;
}

}  // namespace

TradeWheelManager::TradeWheelManager() {
  if (engine::Engine::HasCurrent()) _t1 = engine::Engine::Current().LocalNow().Date();
}

IUIManager& TradeWheelManager::ui() const { return _ui ? *_ui : MM::UIManager(); }
IADManager& TradeWheelManager::ads() const { return _ads ? *_ads : MM::AdManager(); }
ApplicationState TradeWheelManager::appState() { return MM::StateManager().AppState(); }
std::shared_ptr<Player> TradeWheelManager::player() { return MM::PlayerManager().Player(); }

void TradeWheelManager::Client(const tolvex::Client* value) {
  if (value)
    _client = *value;
  else
    _client.reset();
}

void TradeWheelManager::Init() {
  // For the whole run: the service never lets go. The handlers stay with the events alone, since a handler keeps
  // the service alive and the service holding its own would never be freed.
  IPlayerManager& players = MM::PlayerManager();
  // This is how echoes lower the flags raised by the tick rules. Without it, a rule that has no
  // tick count would send once and then wait until a new record arrives.
  players.SyncPlayerDataEvent().Add(ChangedMethod(this, &TradeWheelManager::PlayerDataWasChanged));
  players.SetPlayerEvent().Add(SetPlayerHandler(this, &TradeWheelManager::PlayerChanged));
  MM::TimerManager().ServerTimeUpdate().Add(DateTimeUpdate(this, &TradeWheelManager::OnServerTimeUpdate));
}

// ---- the draw -------------------------------------------------------------------------------

int32_t TradeWheelManager::GetRandomCompany() {
  SharedRandom& random = MM::DataManager().Random();
  for (;;) {
    const int32_t company = random.Next(0, kCompanyValues);
    // An entry of -1 matches no draw, so one not yet drawn blocks nothing. Eleven values against
    // at most three exclusions leave eight to hit, so the loop ends.
    if (company != _randoms[0] && company != _randoms[1] && company != _randoms[2]) return company;
  }
}

void TradeWheelManager::GenerateCompanys(const tolvex::Client* client) {
  if (client) {
    // Copied whole before _client is assigned, so the argument may even point into _client itself.
    tolvex::Client copy = tolvex::Client::CopyOf(*client);
    _client = std::move(copy);
    _isClient = true;
  } else {
    _client.reset();
    const auto current = player();
    _contestCash = current ? current->contestCash : 0;
  }
  _randoms = {-1, -1, -1};
  static constexpr std::array<float, CompanyCount> kChances{0.5f, 0.25f, 0.125f};
  for (std::size_t k = 0; k < CompanyCount; ++k) {
    _randoms[k] = GetRandomCompany();
    float chance = kChances[k];
    // One time in five the third chance falls from 0.125 to 0.06. SetWheel reads this value to
    // give that company one slot instead of two, so the two places have to change together.
    if (k == 2 && MM::DataManager().Random().Next(0, 5) == 4) chance = 0.06f;
    _logoCompany[k] = tolvex::LogoCompany(_randoms[k], chance);
  }
  SetWheel();
}

void TradeWheelManager::SetWheel() {
  Slots slots{};
  // 0.125 is exact in binary, so the equality holds for the value set in GenerateCompanys. The
  // counts 8, 4 and 2 keep the ratio of the chances 0.5, 0.25 and 0.125.
  std::array<int32_t, CompanyCount> counts{8, 4, _logoCompany[2].winChance == 0.125f ? 2 : 1};
  SharedRandom& random = MM::DataManager().Random();
  for (std::size_t s = 0; s < SlotCount; ++s) {
    int32_t r = random.Next(0, 3);
    if (counts[0] == 0 && counts[1] == 0 && counts[2] == 0) {
      // Once all three counts are used up, the slots left over get a company other than the three
      // drawn. Each is drawn separately, so these fillers may repeat.
      slots[s] = static_cast<CompanyName>(GetRandomCompany());
      continue;
    }
    while (counts[static_cast<std::size_t>(r)] == 0) r = (r + 1) % 3;
    --counts[static_cast<std::size_t>(r)];
    slots[s] = _logoCompany[static_cast<std::size_t>(r)].companyName;
  }
  _wheelCompanys = slots;
}

void TradeWheelManager::Update() {
  if (!_wheelCompanys) return;
  _timer += engine::Time::DeltaTime();
  if (_timer <= SlotCheckSeconds) return;
  static constexpr std::array<int32_t, CompanyCount> kExpected{8, 4, 0};
  for (std::size_t k = 0; k < CompanyCount; ++k) {
    int32_t count = 0;
    for (CompanyName slot : *_wheelCompanys)
      if (slot == _logoCompany[k].companyName) ++count;
    // The third company may rightly have two slots or one, so just its absence counts as drift;
    // its 0 in kExpected is never compared.
    const bool drifted = k == 2 ? count == 0 : count != kExpected[k];
    if (drifted) {
      SetWheel();
      break;
    }
  }
  _timer = 0.0f;
}

// ---- stakes and settlement ------------------------------------------------------------------

uint64_t TradeWheelManager::GetClientMoney() const {
  // Missing or negative cash reads as 0, since a plain cast to unsigned would turn -1 into a huge
  // amount.
  if (_isClient) return _client && _client->clientCash > 0 ? static_cast<uint64_t>(_client->clientCash) : 0;
  return _contestCash;
}

void TradeWheelManager::RemoveClientMoney(int64_t money) {
  // The stakes of a spin under way are those it settles; none changes before the settlement and the rest.
  if (_isSpin) return;
  if (_numInvestment < 0 || _numInvestment >= static_cast<int32_t>(CompanyCount)) {
    ReportError("RemoveClientMoney: no company " + std::to_string(_numInvestment));
    return;
  }
  if (money < 0) {
    ReportError("RemoveClientMoney: a stake of " + std::to_string(money) + " is below 0");
    return;
  }
  tolvex::LogoCompany& company = _logoCompany[static_cast<std::size_t>(_numInvestment)];
  if (_isClient) {
    if (!_client) return;
    const uint64_t source = _client->clientCash > 0 ? static_cast<uint64_t>(_client->clientCash) : 0;
    // The limit is the int64_t maximum because clientCash is signed and the result is cast back;
    // the contest cash is unsigned and takes the full uint64_t range. Only the working copy
    // changes here, and adoptCopy relies on that when it subtracts the stakes from the record's
    // cash.
    const auto moved = WheelSettlement::MoveStake(company.invest, money, source,
                                                  static_cast<uint64_t>(std::numeric_limits<int64_t>::max()));
    company.invest = moved.stake;
    _client->clientCash = static_cast<int64_t>(moved.source);
  } else {
    const auto moved =
        WheelSettlement::MoveStake(company.invest, money, _contestCash, std::numeric_limits<uint64_t>::max());
    company.invest = moved.stake;
    _contestCash = moved.source;
  }
  if (auto page = element<TradeWheelPage>(PAGE_TRADE_WHEEL)) page->SetCompanys(false, false);
}

bool TradeWheelManager::CheckInvestMoney() const {
  for (const tolvex::LogoCompany& company : _logoCompany)
    if (company.invest > 0) return true;
  return false;
}

int32_t TradeWheelManager::CheckWinCompany(int32_t n) {
  int32_t stopped = -1;
  // With no wheel or a slot out of range, stopped stays at -1, a value that no drawn company has.
  if (_wheelCompanys && n >= 0 && n < static_cast<int32_t>(SlotCount))
    stopped = static_cast<int32_t>((*_wheelCompanys)[static_cast<std::size_t>(n)]);
  const WheelSettlement::Result result = WheelSettlement::Settle(_logoCompany, stopped);
  // The stakes are cleared after Settle has read them and before the request goes out. An echo
  // inside that call reaches adoptCopy, which would take stakes still standing off the settled
  // cash: with 1000 in the record and 300 still staked, the copy would show 700.
  for (tolvex::LogoCompany& company : _logoCompany) company.invest = 0;
  try {
    if (_isClient) {
      const std::string name = _client ? _client->name : std::string();
      MM::PlayerManager().ChangePlayerData("ChangeClientCash", {result.delta, name});
    } else {
      MM::PlayerManager().ChangePlayerData("ChangeContestCash", {result.amount, result.isAdd});
    }
  } catch (const std::exception& e) {
    ReportError(std::string("The spin's result was refused: ") + e.what());
  }
  return result.winner;
}

void TradeWheelManager::ShowInvestment(int32_t n) {
  if (_isSpin) return;
  _numInvestment = n;
  if (auto page = element<TradeWheelPage>(PAGE_TRADE_WHEEL)) page->ShowInvestment();
}

// ---- the result sounds and the interstitial -------------------------------------------------

float TradeWheelManager::playBand(SFXCode code, float delay) {
  // The result is a length in seconds by which callers space the next sound. Having no sound still
  // counts as 1 second, while a code without a clip counts as 0.
  if (code == SFXCode::None) return 1.0f;
  ISoundManager& sounds = MM::SoundManager();
  sounds.PlaySound(code, false, nullptr, delay);
  const auto clip = sounds.GetSound(code);
  return clip ? static_cast<float>(clip->Length()) : 0.0f;
}

float TradeWheelManager::PlayClientChartSound(std::optional<float> netChange, float delay) {
  return playBand(WheelSettlement::ChartSound(netChange), delay);
}

float TradeWheelManager::PlayInvestmentSound(std::optional<float> netChange, float delay) {
  return playBand(WheelSettlement::InvestmentSound(netChange), delay);
}

float TradeWheelManager::PlayClientDialougeSound(std::optional<float> netChange, float delay) {
  using WheelSettlement::Dialogue;
  const Dialogue band = WheelSettlement::DialogueBand(netChange);
  if (band == Dialogue::None || !_client) return playBand(SFXCode::None, delay);
  const auto current = player();
  const std::vector<ClientSounds>& voices = MM::SoundManager().ClientsSounds();
  // Voices are matched to the record's client list by position. Without a record the first voice
  // is used, and an index outside the voices plays nothing.
  const int32_t index = current ? _client->Index(current->clients) : 0;
  if (index < 0 || static_cast<std::size_t>(index) >= voices.size()) return playBand(SFXCode::None, delay);
  const ClientSounds& voice = voices[static_cast<std::size_t>(index)];
  switch (band) {
    case Dialogue::LargeGain: return playBand(voice.largeNetGainSound(), delay);
    case Dialogue::MedGain: return playBand(voice.medNetGainSound(), delay);
    case Dialogue::LargeLoss: return playBand(voice.largeNetLossSound(), delay);
    default: return playBand(voice.medNetLossSound(), delay);
  }
}

float TradeWheelManager::PlayGoldieDialougeSound(std::optional<float> netChange, float delay) {
  using WheelSettlement::Dialogue;
  const ISoundManager& sounds = MM::SoundManager();
  switch (WheelSettlement::DialogueBand(netChange)) {
    case Dialogue::LargeGain: return playBand(sounds.LargeNetGainSound(), delay);
    case Dialogue::MedGain: return playBand(sounds.MedNetGainSound(), delay);
    case Dialogue::LargeLoss: return playBand(sounds.LargeNetLossSound(), delay);
    case Dialogue::MedLoss: return playBand(sounds.MedNetLossSound(), delay);
    default: return playBand(SFXCode::None, delay);
  }
}

void TradeWheelManager::PlayAfterSpinSounds() {
  if (!_client) return;
  const uint64_t after = _client->clientCash > 0 ? static_cast<uint64_t>(_client->clientCash) : 0;
  const std::optional<float> netChange = WheelSettlement::NetChange(after, _cashBefore);
  // Each sound begins when part of the one before has played. With chart and investment clips of 2
  // s and 3 s, t becomes 0.4 and then 1.0; a client line of 2 s moves it to 2.4, where the Goldie
  // line starts, and ToShowAD follows at 3.4.
  float t = PlayClientChartSound(netChange, 0.0f) * 0.2f;
  t += PlayInvestmentSound(netChange, t) * 0.2f;
  const ClientTable& table = ContentTables::Shared().clientTable;
  if (WheelSettlement::AboveShare(_client->clientCash, _client->GetDefCash(), table.PctLoose)) {
    t += PlayClientDialougeSound(netChange, t) * 0.7f;
    PlayGoldieDialougeSound(netChange, t);
  }
  MM::TimerManager().AddTimer(OnTimerHandler(this, &TradeWheelManager::ToShowAD), {}, t + 1.0f);
}

void TradeWheelManager::PersonalPlayAfterSpinSounds() {
  const auto current = player();
  const std::optional<float> netChange = WheelSettlement::NetChange(current ? current->contestCash : 0, _cashBefore);
  const float length = PlayInvestmentSound(netChange, 0.0f);
  PlayGoldieDialougeSound(netChange, length * 0.5f);
  MM::TimerManager().AddTimer(OnTimerHandler(this, &TradeWheelManager::ToShowAD), {}, length * 0.5f + 1.0f);
}

void TradeWheelManager::ToShowAD(const TimerParameters&) {
  // Spins are counted even when ads are off or none is loaded. A missed turn is not made up: the
  // next chance comes SpinsPerInterstitial spins later.
  ++_spinCounter;
  if (_spinCounter % SpinsPerInterstitial != 0) return;
  const auto current = player();
  if (!current || !current->isShowADS) return;
  IADManager& adManager = ads();
  if (adManager.IsLoaded(Enumerators::AdsType::INTERSTITIAL))
    adManager.ShowAD(Enumerators::AdsType::INTERSTITIAL, Enumerators::AdsCaller::ROTATE_RULETTE);
}

void TradeWheelManager::StopTimers() {
  // The handler is built afresh, so it has to name the same object and method as the AddTimer
  // calls for the pending timer to be found.
  MM::TimerManager().StopTimer(OnTimerHandler(this, &TradeWheelManager::ToShowAD));
}

// ---- confirmed changes ----------------------------------------------------------------------

void TradeWheelManager::adoptCopy(const tolvex::Client& recordClient) {
  tolvex::Client copy = tolvex::Client::CopyOf(recordClient);
  // The stakes were taken out of the copy, not out of the record: what the record holds is the copy's cash and
  // the stakes together. When the record holds less than is staked, the stakes go back whole.
  int64_t left = copy.clientCash;
  bool covered = true;
  for (const tolvex::LogoCompany& company : _logoCompany) {
    if (company.invest <= 0) continue;
    if (left < company.invest) covered = false;
    if (!covered) break;
    left -= company.invest;
  }
  if (covered) {
    copy.clientCash = left;
  } else {
    for (tolvex::LogoCompany& company : _logoCompany) company.invest = 0;
  }
  _client = std::move(copy);
}

void TradeWheelManager::ResetClient(bool first) {
  if (!_client) return;
  const auto current = player();
  if (!current) return;
  // If the record no longer has the client, the copy stays unchanged. Holding current keeps the
  // record alive while the pointer into it is used.
  if (const tolvex::Client* recordClient = namedIn(current->clients, _client->name, first)) adoptCopy(*recordClient);
}

void TradeWheelManager::setFlags(std::initializer_list<std::size_t> flags, bool value) {
  for (std::size_t flag : flags) _isChange[flag] = value;
}

// Flags come down whether or not the wheel or the home page is showing, since the tick rules run
// in either state; the steps that touch the screen depend on it. Elements are looked up at the
// moment of use, and an absent one is skipped.
void TradeWheelManager::PlayerDataWasChanged(const std::string& name) {
  const bool wheel = inWheelState();
  const bool home = inHomeState();
  const auto page = [this] { return element<TradeWheelPage>(PAGE_TRADE_WHEEL); };
  const auto message = [this] { return element<ClientMessagePopUp>(POPUP_CLIENT_MESSAGE); };
  const auto chooser = [this] { return element<SelectAccountPopUp>(POPUP_SELECT_ACCOUNT); };
  const auto countMessages = [this] {
    if (auto homePage = element<IMessageCountView>(PAGE_MAIN_MENU)) homePage->CheckCountMessages();
  };
  const auto inbox = [this] { return element<IInboxView>(PAGE_MESSAGES); };
  // A new draw for the current copy, or for contest mode when there is none.
  const auto redraw = [this] {
    const std::optional<tolvex::Client> current = _client;
    GenerateCompanys(current ? &*current : nullptr);
  };

  if (name == "ChangeDaily") {
    _dailyRearmSent = false;
    MM::PlayerManager().IsCheckDaily(false);
  } else if (name == "ChangeContestSpins") {
    if (wheel && !_isClient)
      if (auto p = page()) p->ContestPanel().SetSpin();
  } else if (name == "ChangeClientCash") {
    if (wheel && _isClient && _client) {
      // The confirmed cash has to be in the copy before PlayAfterSpinSounds compares it with
      // _cashBefore; the other way round, the sounds would go by the cash before settlement.
      ResetClient();
      PlayAfterSpinSounds();
      if (auto p = page()) p->ShowWin();
    }
  } else if (name == "ChangeContestCash") {
    if (wheel && !_isClient) {
      PersonalPlayAfterSpinSounds();
      if (auto p = page()) p->SetContestCash();
    }
  } else if (name == "SetTimeCash") {
    _isChange[2] = false;
    if (wheel) {
      redraw();
      ResetClient();
      if (auto p = page()) p->Reset();
    }
  } else if (name == "RemovePlayerMessages") {
    _isChange[7] = false;
    countMessages();
    if (auto i = inbox()) i->CheckMessages();
  } else if (name == "SetTimingCash") {
    _isChange[3] = false;
    if (wheel) ResetClient();
  } else if (name == "AddBonus" || name == "ChangeBonuses") {
    if (name == "AddBonus") _isChange[0] = false;
    if (wheel)
      if (auto p = page()) p->SetBonuses();
  } else if (name == "ResetClient") {
    _isChange[1] = false;
    const auto current = player();
    if (_isClient && _client && current) {
      const tolvex::Client* recordClient = namedIn(current->clients, _client->name, false);
      // Taken now because redraw and ResetClient below replace the copy. An unchanged amount
      // leaves _cashBefore alone.
      if (recordClient && recordClient->clientCash != _client->clientCash)
        _cashBefore = _client->clientCash > 0 ? static_cast<uint64_t>(_client->clientCash) : 0;
    }
    redraw();
    ResetClient();
    if (home) {
      if (auto c = chooser()) c->CheckClients();
    } else if (wheel && _isClient) {
      if (auto p = page()) p->Reset();
    }
    if (auto m = message()) m->SetAccountClosed();
  } else if (name == "ClientUnavalible") {
    // Two rules send this action, CheckUnableClient under flag 8 and CheckRedMessagesClients under
    // flag 4. The echo does not tell which one asked, so both flags come down.
    setFlags({4, 8}, false);
    ResetClient();
    if (wheel && _client && _client->name == _uClientName) {
      if (auto m = message()) m->OpenBlock(false);
    }
    if (home) {
      if (auto m = message()) m->CheckClose();
      if (auto i = inbox()) {
        i->CheckRedMessages();
        i->CheckMessages();
      }
      countMessages();
    }
  } else if (name == "ReadMessage") {
    ResetClient();
    if (home) {
      if (auto i = inbox()) i->CheckRedMessages();
      countMessages();
    }
  } else if (name == "AddBonusMessage" || name == "RemoveBonusMessage" || name == "SetClaimCode") {
    setFlags({5, 6}, false);
    countMessages();
    if (auto i = inbox()) i->CheckMessages();
  } else if (name == "ActivateBonus") {
    ResetClient(true);
    if (auto i = inbox()) i->ResetButtons();
    if (auto c = chooser()) c->ResetButtons();
    if (auto m = message()) {
      m->State(3);
      ui().ShowPopup(POPUP_CLIENT_MESSAGE);
    }
  } else if (name == "UpgradeItem") {
    _isChange[9] = false;
  }
}

void TradeWheelManager::PlayerChanged(const std::shared_ptr<Player>&) {
  // Requests made for the old record may never be echoed, and a flag without a tick count would
  // then block its rule for good.
  _isChange.fill(false);
  // A new record replaces whatever the collections in flight were waiting for.
  _transforms.clear();
  _collectionFront.Reset();
  _dailyRearmSent = false;
  if (!_isClient) {
    GenerateCompanys(nullptr);
    if (inWheelState())
      if (auto page = element<TradeWheelPage>(PAGE_TRADE_WHEEL)) page->ResetGoldie();
  } else {
    // A new record (a reconnect, say) may have moved the client's cash; staking goes on from the record's.
    ResetClient();
  }
  if (auto homePage = element<IMessageCountView>(PAGE_MAIN_MENU)) homePage->CheckCountMessages();
  if (auto inbox = element<IInboxView>(PAGE_MESSAGES)) inbox->CheckMessages();
}

void TradeWheelManager::BeginCollection(ITradeWheelManager& wheel, engine::GameObject& icon) {
  if (auto* own = dynamic_cast<TradeWheelManager*>(&wheel))
    own->beginCollection(icon);
  else
    wheel.Transforms().emplace_back(&icon);
}

bool TradeWheelManager::CollectionInFlight(ITradeWheelManager& wheel) {
  if (auto* own = dynamic_cast<TradeWheelManager*>(&wheel)) return own->collectionInFlight();
  auto& list = wheel.Transforms();
  std::erase_if(list, [](const engine::Ref<engine::GameObject>& icon) { return icon.Get() == nullptr; });
  return !list.empty();
}

void TradeWheelManager::beginCollection(engine::GameObject& icon) {
  // The first call clears finished and timed-out icons; the second starts the clock if the new
  // icon has landed at the front.
  collectionInFlight();
  _transforms.emplace_back(&icon);
  collectionInFlight();
}

bool TradeWheelManager::collectionInFlight() {
  std::erase_if(_transforms, [](const engine::Ref<engine::GameObject>& icon) { return icon.Get() == nullptr; });
  const engine::DateTime now = MM::TimerManager().ServerTime();
  while (!_transforms.empty()) {
    engine::GameObject* front = _transforms.front().Get();
    // Just the front icon is timed, and its clock starts when it is first seen there. When it
    // times out, the next one moves up and gets the full time from now, so three different stuck
    // icons take three timeouts to clear.
    if (front != _collectionFront.Get()) {
      _collectionFront = front;
      _collectionSince = now;
      break;
    }
    if ((now - _collectionSince).TotalSeconds() < CollectionTimeoutSeconds) break;
    _transforms.erase(_transforms.begin());
  }
  // Forgotten once the queue is empty, or the same icon queued again later would be judged by its
  // old start time and dropped early.
  if (_transforms.empty()) _collectionFront.Reset();
  return !_transforms.empty();
}

}  // namespace tolvex
