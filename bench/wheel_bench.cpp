/*
 * Measures what one raise of the server-time event costs when the game's client rules listen to
 * it. Run sets up an engine, a settings store and the game's services in a temporary directory,
 * gives the player manager a network that drops its requests, and fills the player with varied
 * clients and messages. The timed loop then resets the wheel's flags and one stored time and
 * raises the event with the same fixed time on each pass.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "core/GameClient.h"
#include "core/GameSettings.h"
#include "core/IDataManager.h"
#include "core/INetworkManager.h"
#include "core/IPlayerManager.h"
#include "core/ITimerManager.h"
#include "core/MM.h"
#include "engine/DataDirectory.h"
#include "engine/Engine.h"
#include "engine/SettingsStore.h"
#include "player/ClaimMessage.h"
#include "player/ClientMessage.h"
#include "player/Player.h"
#include "player/PlayerManager.h"
#include "wheel/TradeWheelManager.h"

namespace {

using namespace tolvex;
using Enumerators::ClientMod;
using Enumerators::ClientStatus;

// The server link as the rules see it: every action is taken and dropped, so each second costs the same.
class DroppingNetwork : public INetworkManager {
 public:
  bool IsConnected() const override { return true; }
  bool IsCanPlay() const override { return true; }
  // The setter ignores its value, so the getter above goes on answering true whatever the game
  // sets.
  void IsCanPlay(bool) override {}
  // A reference is handed out, so the text has to be a member that lives as long as the network;
  // the setter drops its value, so it stays empty.
  const std::optional<std::string>& Location() const override { return location; }
  void Location(std::string) override {}
  bool isIPv6() const override { return false; }
  void isIPv6(bool) override {}
  std::string Device() const override { return "bench"; }
  void AddDataToSync(SyncData) override {}
  void StopClient() override {}
  void Request_GetVersion(bool, RequestParams) override {}
  void Request_LogIn(bool, RequestParams) override {}
  void Request_LogInOldId(bool, RequestParams) override {}
  void Request_GetMyStocksRank(bool, RequestParams) override {}
  void Request_GetRank(bool, RequestParams) override {}
  void Request_SendNotification(bool, RequestParams) override {}
  void RestartClient() override {}
  void NoInternetConnection() override {}
  std::optional<std::string> location;
};

// Owns what one benchmark needs and undoes it in the destructor. The game's singletons are set
// from here, so two of these must not live at the same time.
struct Run {
  // The process number in the name keeps two benchmark processes that run at once out of each
  // other's directory.
  Run() : directory(std::filesystem::temp_directory_path() / ("tolvex-wheel-bench-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(directory);
    engine::DataDirectory::Set(directory.string());
    eng = std::make_unique<engine::Engine>(options());
    settings = std::make_unique<engine::SettingsStore>((directory / "settings").string());
    // The store is registered as a plain pointer and stays owned by this struct, so the destructor
    // clears the registration before it frees the store.
    engine::SettingsStore::SetInstance(settings.get());
    GameSettings::Current() = {};
    GameSettings::Current().isUseServer = true;
    GameClient::Instance().InitServices();
    // The cast to a reference throws std::bad_cast if the services hold another kind of player
    // manager, so a wrong setup ends here and is not measured.
    dynamic_cast<PlayerManager&>(MM::PlayerManager()).SetNetworkManager(&network);
    MM::NetworkManager().IsCanPlay(true);
    // A fixed date and not the machine's clock, so that the ages derived from it are the same in
    // each run.
    now = engine::DateTime(2026, 5, 4, 18, 30, 0);
    MM::TimerManager().ServerTime(now);
    MM::PlayerManager().SetPlayer(std::make_shared<Player>(Player::Default(now, MM::DataManager().Random().AsDraw())));
    fill(*MM::PlayerManager().Player());
    settings->SetString(TradeWheelManager::DailyDateKey, "0");
  }
  ~Run() {
    // The game goes first, while the settings store, the engine and the network it was given still
    // exist; the network is a member and is destroyed only after this body. The directory is
    // removed last, when its users are gone.
    GameClient::DestroyInstance();
    engine::SettingsStore::SetInstance(nullptr);
    settings.reset();
    eng.reset();
    engine::DataDirectory::Set("");
    std::filesystem::remove_all(directory);
  }
  static engine::EngineOptions options() {
    engine::EngineOptions o;
    o.assetsDirectory = "/nonexistent";
    return o;
  }

  // Fifteen clients in every state the rules look at, and a mailbox with every list full.
  void fill(Player& player) const {
    // A copy and not a reference, because clear() destroys the client it comes from. The default
    // player must have at least one client.
    const Client model = player.clients[0];
    player.clients.clear();
    for (int i = 0; i < 15; ++i) {
      Client client = model;
      client.name = "Client " + std::to_string(i);
      // The different divisors mix the states: clients 4, 9 and 14 are unavailable, 0, 3, 6, 9 and
      // 12 are sad, and 0, 4, 8 and 12 hold only 100 in cash, so client 9 is both unavailable and
      // sad.
      client.status = i % 5 == 4 ? ClientStatus::UNAVALIABLE : ClientStatus::OPENED;
      client.mod = i % 3 == 0 ? ClientMod::SAD : ClientMod::NORMAL;
      client.clientCash = i % 4 == 0 ? 100 : 4000;
      client.redMessageTime = now - engine::TimeSpan::FromMinutes(i);
      client.reopenTime = now - engine::TimeSpan::FromMinutes(1);
      client.cashPerHourToCollect = 125;
      client.lastSetCash = now - engine::TimeSpan::FromMinutes(2);
      client.timeChecked = true;
      client.setToDefaultCashTime = now - engine::TimeSpan::FromSeconds(1);
      client.bonusMessageTime = now - engine::TimeSpan::FromSeconds(1);
      player.clients.push_back(client);
    }
    GlobalMessagePack& mailbox = player.globalMassagesPack;
    for (std::size_t m = 0; m < GlobalMessagePack::MaxMessagesPerList; ++m) {
      // The remainder keeps the number within 0 to 14, the indices of the fifteen clients made
      // above.
      auto offer = std::make_shared<ClientMessage>(static_cast<int32_t>(m % 15));
      offer->SetTitle(m % 2 == 0 ? "1" : "");
      mailbox.packOfClientMessages.push_back(offer);
      auto claim = std::make_shared<ClaimMessage>();
      // Ages run from 0 to 13 days and then start again, so the claims do not all have the same
      // age.
      claim->SetMessageTime(now - engine::TimeSpan::FromDays(static_cast<double>(m % 14)));
      mailbox.packOfClaimMessages.push_back(claim);
    }
    for (BonusWheel& bonus : player.bonusWheel) bonus.timer = now - engine::TimeSpan::FromHours(1);
    player.wheelBonuses.assign(Player::WheelSlots, -1);
    player.isDailyBonusGot = true;
  }

  std::filesystem::path directory;
  // The engine and the store are pointers because they are built in the constructor's body, after
  // the directory exists, and are freed in a chosen order.
  std::unique_ptr<engine::Engine> eng;
  std::unique_ptr<engine::SettingsStore> settings;
  DroppingNetwork network;
  engine::DateTime now;
};

// One game-clock second of every client rule, each of them finding work: the in-flight flags and the bonus round
// are set back before each second, since the dropped actions never echo.
void BM_ClientRulesSecond(benchmark::State& state) {
  Run run;
  // The concrete class is needed to reach isChange(); another implementation would throw
  // std::bad_cast before the timing starts.
  auto& wheel = dynamic_cast<TradeWheelManager&>(MM::TradeWheelManager());
  ITimerManager& timers = MM::TimerManager();
  StorageData& storage = MM::DataManager().StorageData();
  for (auto _ : state) {
    wheel.isChange().fill(false);
    storage.TimeAddBonus = run.now - engine::TimeSpan::FromSeconds(1);
    // The raised time does not advance from pass to pass, so the ages measured from it stay as
    // they were filled in.
    timers.ServerTimeUpdate().Raise(run.now);
  }
}
BENCHMARK(BM_ClientRulesSecond);

}  // namespace
