#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "core/IDataManager.h"
#include "core/IPlayerManager.h"
#include "core/ISoundManager.h"
#include "core/IStateManager.h"
#include "core/ITimerManager.h"
#include "core/ITradeWheelManager.h"
#include "core/RootElement.h"
#include "core/Subscriptions.h"
#include "core/UIElementRegistry.h"
#include "engine/ui/Button.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using tolvex::MM;
using tolvex::Enumerators::ApplicationState;
using tolvex::Enumerators::UIElementEnum;

// How many listeners each service event has: what a page subscribes to shows as a difference.
std::map<std::string, std::size_t> census() {
  tolvex::IPlayerManager& players = MM::PlayerManager();
  return {
      {"AppStateChangeEvent", MM::StateManager().AppStateChangeEvent().Count()},
      {"SceneChangeEvent", MM::StateManager().SceneChangeEvent().Count()},
      {"ServerTimeUpdate", MM::TimerManager().ServerTimeUpdate().Count()},
      {"DataLoadedEvent", MM::DataManager().DataLoadedEvent().Count()},
      {"ChangeStorageUniqIDEvent", MM::DataManager().ChangeStorageUniqIDEvent().Count()},
      {"SoundsLoadedEvent", MM::SoundManager().SoundsLoadedEvent().Count()},
      {"SetPlayerEvent", players.SetPlayerEvent().Count()},
      {"SetTournamentEvent", players.SetTournamentEvent().Count()},
      {"SyncPlayerDataEvent", players.SyncPlayerDataEvent().Count()},
      {"ChangePlayerNameEvent", players.ChangePlayerNameEvent().Count()},
      {"ChangePlayerRankEvent", players.ChangePlayerRankEvent().Count()},
      {"ChangeMyStocksRankEvent", players.ChangeMyStocksRankEvent().Count()},
      {"ChangeStandingsEvent", players.ChangeStandingsEvent().Count()},
      {"ChangeLegendsEvent", players.ChangeLegendsEvent().Count()},
      {"ChangePowerRankedEvent", players.ChangePowerRankedEvent().Count()},
      {"ChangeTrillionairesEvent", players.ChangeTrillionairesEvent().Count()},
      {"ChangeStocksStandingsEvent", players.ChangeStocksStandingsEvent().Count()},
  };
}

struct StateCase {
  ApplicationState state;
  const char* scene;
  bool wheelPlaysClient;
};

const StateCase kStates[] = {
    {ApplicationState::STATE_START_LOADING, "StartLoading", true},
    {ApplicationState::STATE_LOADING, "Loading", true},
    {ApplicationState::STATE_TUTORIAL, "Tutorial", true},
    {ApplicationState::STATE_MAIN_MENU, "MainMenu", true},
    {ApplicationState::STATE_TRADE_WHEEL, "TradeWheel", true},
    {ApplicationState::STATE_TRADE_WHEEL, "TradeWheel", false},
    {ApplicationState::STATE_LEGENDS, "Legends", true},
    {ApplicationState::STATE_PERSONAL_TRADE, "PersonalTrade", true},
    {ApplicationState::STATE_IFC, "IFC", true},
};

class UISubscriptionsTest : public coretest::UIServiceTest {
 protected:
  void build(const StateCase& c) {
    loadCanvas(c.scene);
    client().InitServices();
    MM::TradeWheelManager().IsClient(c.wheelPlaysClient);
    announce(c.state);
  }
  // The survivors reported since line `from` of the log.
  std::vector<std::string> survivorReports(std::size_t from = 0) const {
    std::vector<std::string> reports;
    const auto lines = log.Lines();
    for (std::size_t i = from; i < lines.size(); ++i)
      if (lines[i].find("outlives its set") != std::string::npos) reports.push_back(lines[i]);
    return reports;
  }
};

// The elements the game leaves running after their set has gone: the start-loading page's progress
// timer stops itself only when the bar is full, the loading page's sound wait fires once.
const std::vector<std::string> kAllowedSurvivors = {
    "UI element PAGE_START_LOADING (tolvex.StartLoadingPage) outlives its set: a handler or timer still holds it",
    "UI element PAGE_LOADING (tolvex.LoadingPage) outlives its set: a handler or timer still holds it",
};

// Every page and popup of every set lets go of what it subscribed to when it is hidden, and none
// but the two above outlives its set once the set is dropped.
TEST_F(UISubscriptionsTest, EveryElementUnsubscribesOnHideAndNoneOutlivesItsSet) {
  for (const StateCase& c : kStates) {
    SCOPED_TRACE(c.scene);
    build(c);
    // The state's page shows at the announcement and follows its events while shown: count from all hidden.
    ui().HideElements();
    const std::size_t from = log.Lines().size();
    // The state's page and top bar are shown and subscribed: everything hidden is where each show and hide returns.
    ui().HideElements();
    const auto initialised = census();
    for (UIElementEnum key : ui().RegisteredKeys()) {
      SCOPED_TRACE(static_cast<int>(key));
      ui().ShowPopup(key);
      ui().HidePopup(key);
      EXPECT_EQ(census(), initialised);
    }
    ui().DisposeUI();
    frame();  // what still holds an element is looked at once the running handlers have returned
    for (const std::string& report : survivorReports(from)) EXPECT_THAT(kAllowedSurvivors, Contains(report));
  }
}

// A popup that forgets to let go: the census shows it after Hide, and the debug log names it when
// its set is dropped. Its handler still runs, as the game allows.
class ForgetfulPopUp : public tolvex::RootElement {
 public:
  ForgetfulPopUp() : RootElement("WaitPopUp") {}
  void Show() override {
    RootElement::Show();
    _subscriptions.Add(MM::TimerManager().ServerTimeUpdate(), {this, &ForgetfulPopUp::OnTick});
  }
  void OnTick(engine::DateTime) { ++ticks; }
  static inline int ticks = 0;

 private:
  tolvex::Subscriptions _subscriptions;
};

TEST_F(UISubscriptionsTest, AnElementStillSubscribedAfterItsSetIsReportedAndStillCalled) {
  // Each test runs in a process of its own, so this registration stays within the test.
  tolvex::UIElementRegistry::Instance().AddRealStock<ForgetfulPopUp>(UIElementEnum::POPUP_WAIT);
  build({ApplicationState::STATE_IFC, "IFC", true});
  const auto initialised = census();

  ui().ShowPopup(UIElementEnum::POPUP_WAIT);
  ui().HidePopup(UIElementEnum::POPUP_WAIT);
  EXPECT_EQ(census().at("ServerTimeUpdate"), initialised.at("ServerTimeUpdate") + 1);

  ui().DisposeUI();
  EXPECT_THAT(survivorReports(), IsEmpty()) << "nothing is judged before the handlers running now return";
  frame();
  EXPECT_THAT(survivorReports(),
              Contains(HasSubstr("UI element POPUP_WAIT ((anonymous namespace).ForgetfulPopUp) outlives its set")));
  frame();
  EXPECT_EQ(survivorReports().size(), 1u) << "each dropped set is reported once";
  MM::TimerManager().ServerTimeUpdate().Raise(engine::DateTime::MinValue());
  EXPECT_EQ(ForgetfulPopUp::ticks, 1);
}

// A tap whose handler changes the state drops the set from inside that handler, which holds its element until
// it returns: ordinary navigation is no survivor.
TEST_F(UISubscriptionsTest, AStateChangeFromAnElementsOwnTapReportsNoSurvivor) {
  build({ApplicationState::STATE_MAIN_MENU, "MainMenu", true});
  frame();
  const std::size_t from = log.Lines().size();
  engine::GameObject* trade = root("mainmenupage")->FindChild("Panel_MyStoks/Button_Trade");
  ASSERT_NE(trade, nullptr);
  engine::Button& button = *trade->GetComponent<engine::Button>();
  button.onClick.Invoke(button);
  ASSERT_EQ(MM::StateManager().AppState(), ApplicationState::STATE_PERSONAL_TRADE);
  frame();
  frame();
  EXPECT_THAT(survivorReports(from), IsEmpty());
}

TEST(Subscriptions, SubscribesEachHandlerOnceAndClearLetsGoOfAll) {
  struct Listener {
    void On(int value) { sum += value; }
    void Other(int value) { sum += 10 * value; }
    int sum = 0;
  } listener;
  engine::Event<int> numbers;
  engine::Event<> pings;
  tolvex::Subscriptions subscriptions;
  subscriptions.Add(numbers, {&listener, &Listener::On});
  subscriptions.Add(numbers, {&listener, &Listener::On});
  subscriptions.Add(numbers, {&listener, &Listener::Other});
  subscriptions.Add(pings, engine::Delegate<>::Bind(&listener, "ping", [] {}));
  EXPECT_EQ(numbers.Count(), 2u);
  EXPECT_EQ(subscriptions.Count(), 3u);

  numbers.Raise(1);
  EXPECT_EQ(listener.sum, 11);

  numbers.Remove({&listener, &Listener::Other});  // let go elsewhere: no longer counted
  EXPECT_EQ(subscriptions.Count(), 2u);
  subscriptions.Clear();
  EXPECT_TRUE(numbers.Empty());
  EXPECT_TRUE(pings.Empty());
  EXPECT_TRUE(subscriptions.Empty());
}

// A holder owned through a shared pointer is kept alive by the events it listens to, never by its
// own list (which would be a cycle that outlives every owner).
TEST(Subscriptions, TheListDoesNotKeepItsHolderAlive) {
  struct Holder : std::enable_shared_from_this<Holder> {
    void On() {}
    tolvex::Subscriptions subscriptions;
  };
  engine::Event<> ticks;
  auto holder = std::make_shared<Holder>();
  const std::weak_ptr<Holder> watch = holder;
  holder->subscriptions.Add(ticks, {holder.get(), &Holder::On});
  holder->subscriptions.Clear();
  holder->subscriptions.Add(ticks, {holder.get(), &Holder::On});
  ticks.Clear();
  holder.reset();
  EXPECT_TRUE(watch.expired());
}

}  // namespace
