/*
 * Checks service registration, lookup and the calls handed on to all services, first on a bare
 * locator and then on the game's own. The bare locator holds traced fakes whose calls land in one
 * shared list, which shows both the order of a walk and where it stopped. That list outlives a
 * single test, so it is cleared before the calls that are compared. The later tests go through the
 * MM facade, whose first use builds the full set of services, while their Init runs only when
 * InitServices is called.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ServiceFixture.h"
#include "core/ServiceLocatorBase.h"
#include "engine/Log.h"
#include "core/ICooldownManager.h"
#include "core/IDataManager.h"
#include "core/IDebugManager.h"
#include "core/INetworkManager.h"
#include "core/IPlayerManager.h"
#include "core/IStateManager.h"
#include "core/ITimerManager.h"
#include "core/ITradeWheelManager.h"
#include "player/Player.h"

namespace tolvex::test {

// Three services behind three interfaces that write every fan-out call into one trace.
std::vector<std::string>& trace() {
  // One list for the whole process, built on first use. Lines stay in it from test to test until
  // someone clears it.
  static std::vector<std::string> lines;
  return lines;
}

class IFakeA {
 public:
  virtual ~IFakeA() = default;
};
class IFakeB {
 public:
  virtual ~IFakeB() = default;
};
class IFakeC {
 public:
  virtual ~IFakeC() = default;
};

// The service half of each fake. It records a call as name, colon and call, such as "A:Update", so
// one flat list can show how calls to several services interleave.
class Traced : public IService {
 public:
  explicit Traced(std::string name) : name_(std::move(name)) {}
  void Init() override { note("Init"); }
  void Update() override {
    note("Update");
    // The note is written before the throw, so a failing service still shows up in the trace as
    // the last one reached.
    if (failUpdate) throw std::runtime_error(name_ + " failed");
  }
  void FixedUpdate() override { note("FixedUpdate"); }
  void OnApplicationPause(bool pauseStatus) override { note(pauseStatus ? "Pause" : "Resume"); }
  bool failUpdate = false;

 private:
  void note(const char* what) { trace().push_back(name_ + ":" + what); }
  std::string name_;
};

// Joins an interface to look the service up by with the IService side that the locator calls. The
// interface has no methods of its own, so registration has to find both sides on the same object.
class FakeA : public IFakeA, public Traced {
 public:
  FakeA() : Traced("A") {}
};
class FakeB : public IFakeB, public Traced {
 public:
  FakeB() : Traced("B") {}
};
class FakeC : public IFakeC, public Traced {
 public:
  FakeC() : Traced("C") {}
};

class Locator : public ServiceLocatorBase {};

}  // namespace tolvex::test

namespace {

using namespace tolvex;
using namespace tolvex::test;
using ::testing::ElementsAre;

class ServiceLocatorTest : public coretest::ServiceTest {};

TEST(ServiceLocatorBase, FanOutsWalkInRegistrationOrderAndAnErrorEndsOnlyThatWalk) {
  Locator locator;
  auto b = std::make_shared<FakeB>();
  // Registered as C, A, B, so a walk sorted by type or by name would give a different trace from
  // one in registration order.
  locator.AddService<IFakeC>(std::make_shared<FakeC>());
  locator.AddService<IFakeA>(std::make_shared<FakeA>());
  locator.AddService<IFakeB>(b);

  trace().clear();
  locator.InitServices();
  locator.Update();
  locator.FixedUpdate();
  locator.OnApplicationPause(true);
  locator.OnApplicationPause(false);
  EXPECT_THAT(trace(), ElementsAre("C:Init", "A:Init", "B:Init", "C:Update", "A:Update", "B:Update", "C:FixedUpdate",
                                   "A:FixedUpdate", "B:FixedUpdate", "C:Pause", "A:Pause", "B:Pause", "C:Resume",
                                   "A:Resume", "B:Resume"));

  auto locatorA = std::make_shared<FakeA>();
  Locator failing;
  auto failingB = std::make_shared<FakeB>();
  // The failing service sits in the middle: A before it shows that the walk began, and the missing
  // C after it shows that the walk ended there.
  failingB->failUpdate = true;
  failing.AddService<IFakeA>(locatorA);
  failing.AddService<IFakeB>(failingB);
  failing.AddService<IFakeC>(std::make_shared<FakeC>());
  trace().clear();
  EXPECT_THROW(failing.Update(), std::runtime_error);
  EXPECT_THAT(trace(), ElementsAre("A:Update", "B:Update")) << "the services after the failing one are skipped";
  failingB->failUpdate = false;
  trace().clear();
  failing.Update();
  EXPECT_THAT(trace(), ElementsAre("A:Update", "B:Update", "C:Update")) << "the next walk starts from the first";
}

TEST(ServiceLocatorBase, RegistrationAndLookupErrorsNameTheTypes) {
  Locator locator;
  auto a = std::make_shared<FakeA>();
  locator.AddService<IFakeA>(a);
  // Both sides are compared as IFakeA pointers, because the parts of an object with several bases
  // can lie at different addresses.
  EXPECT_EQ(&locator.GetService<IFakeA>(), static_cast<IFakeA*>(a.get()));

  try {
    // FakeA is an IService but not an IFakeB. Catching by hand, not with EXPECT_THROW, gives
    // access to the message, and ADD_FAILURE covers the case where nothing is thrown.
    locator.AddService<IFakeB>(std::make_shared<FakeA>());
    ADD_FAILURE() << "a service without the interface was registered";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Service tolvex.test.FakeA have not implemented interface: tolvex.test.IFakeB");
  }
  // A second service for an interface already taken is refused; it does not replace the first.
  EXPECT_THROW(locator.AddService<IFakeA>(std::make_shared<FakeA>()), std::invalid_argument);
  try {
    locator.GetService<IFakeC>();
    ADD_FAILURE() << "an unregistered interface was found";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "Service tolvex.test.IFakeC is not registered!");
  }
  // Only the first registration counts: neither the mismatched nor the duplicate service left an
  // entry behind.
  EXPECT_THAT(locator.ServiceNames(), ElementsAre("tolvex.test.IFakeA"));
}

TEST_F(ServiceLocatorTest, FirstFacadeUseCreatesTheSeventeenServicesInOrderWithoutInit) {
  // This one request builds all seventeen services. The reference is used again after
  // InitServices, so Init has to work on this same object.
  INetworkManager& network = MM::NetworkManager();
  EXPECT_THAT(
      MM::GetInstance().ServiceNames(),
      ElementsAre("tolvex.ITimerManager", "tolvex.IDebugManager", "tolvex.ISocialManager", "tolvex.IDataManager",
                  "tolvex.IStockMarketManager", "tolvex.IRealTimeStockManager", "tolvex.IPlayerManager",
                  "tolvex.ICooldownManager", "tolvex.INetworkManager", "tolvex.ISoundManager", "tolvex.IUIManager",
                  "tolvex.IStateManager", "tolvex.ITradeWheelManager", "tolvex.IFacebookManager",
                  "tolvex.INotificationManager", "tolvex.IAnalyticManager", "tolvex.IADManager"));
  EXPECT_FALSE(network.IsCanPlay()) << "offline Init allows play; it has not run";
  EXPECT_EQ(MM::PlayerManager().Player(), nullptr);
  EXPECT_TRUE(MM::StateManager().AppStateChangeEvent().Empty());

  client().InitServices();
  EXPECT_TRUE(network.IsCanPlay());
  EXPECT_NE(MM::PlayerManager().Player(), nullptr);
  EXPECT_EQ(MM::StateManager().AppStateChangeEvent().Count(), 2u) << "the debug and UI services have bound themselves";
  EXPECT_TRUE(MM::DataManager().LoadingParts() == (std::array<bool, 5>{false, false, true, false, false}))
      << "only the sound service marks its part within Init";
}

TEST_F(ServiceLocatorTest, FacadeHandsOutTheRegisteredServiceEveryTime) {
  ITimerManager& timers = MM::TimerManager();
  EXPECT_EQ(&timers, &GameClient::Get<ITimerManager>());
  EXPECT_EQ(&timers, &MM::TimerManager());
  EXPECT_EQ(&MM::GetService<ICooldownManager>(), &MM::CooldownManager());
  // Two facade names for one service; the addresses must match.
  EXPECT_EQ(&MM::GameManager(), &MM::TradeWheelManager());
  EXPECT_EQ(&MM::GetInstance(), &client());

  // A new run after the locator is dropped gets new services, not the cached ones.
  const auto firstClock = MM::TimerManager().Th();
  // The clock is fetched before the drop, because a facade call made afterwards would already
  // build a new locator with a new clock.
  GameClient::DestroyInstance();
  EXPECT_FALSE(firstClock->IsAlive()) << "the dropped timer service stopped its clock thread";
  EXPECT_NE(MM::TimerManager().Th(), firstClock);
}

TEST_F(ServiceLocatorTest, LocatorThatFailsToBuildLeavesNoneAndCanBeBuiltLater) {
  eng.reset();  // the timer service cannot start its clock without an engine
  EXPECT_THROW(GameClient::Instance(), std::logic_error);
  // The second attempt goes through the facade and has to fail in the same way. A half-built
  // locator kept from the first attempt would be returned here without an error.
  EXPECT_THROW(MM::DebugManager(), std::logic_error) << "nothing was kept";
  // Runs the fixture's set-up once more to bring back the engine that was reset above.
  SetUp();
  EXPECT_NO_THROW(MM::DebugManager());
}

TEST_F(ServiceLocatorTest, QuitWithoutAServerConnectionStillLogsClientQuit) {
  GameSettings::Current().useDebug = true;
  client().InitServices();
  // The capture starts after InitServices, since ElementsAre accepts exactly these two lines and
  // messages logged during Init would break the match.
  engine::LogCapture log;
  client().Quit();
  EXPECT_THAT(log.Lines(), ElementsAre("Client doesn't running", "Client Quit"));
}

}  // namespace
