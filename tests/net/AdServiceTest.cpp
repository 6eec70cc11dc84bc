#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlatformServiceFixture.h"
#include "core/IAnalyticManager.h"
#include "core/ITimerManager.h"
#include "support/LoggedAnalytics.h"
#include "net/IADManager.h"
#include "player/Parser.h"

namespace {

using nettest::PlatformServiceTest;
using tolvex::MM;
using tolvex::Enumerators::AdsCaller;
using tolvex::Enumerators::AdsType;
using tolvex::Enumerators::AnalyticEvents;
using Outcome = engine::SdkScript::AdOutcome;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

class AdServiceTest : public PlatformServiceTest {
 protected:
  void startWith(Outcome interstitial, Outcome rewarded, const std::string& scene = "MainMenu", bool server = false) {
    script().interstitial = interstitial;
    script().rewarded = rewarded;
    start(scene, server);
  }
  // Shows a rewarded video for `caller` with `reward` and lets it play to its end.
  void watch(AdsCaller caller, std::vector<std::string> reward = {}) {
    MM::AdManager().Reward(std::move(reward));
    MM::AdManager().ShowAD(AdsType::REWARDED, caller);
    frames(0.1);
  }
  const std::vector<AnalyticEvents>& analytics() { return _analytics.events(); }
  testsupport::LoggedAnalytics _analytics;
  // A client whose account reopens two hours from now; a reset ad brings that an hour nearer.
  engine::DateTime closeForTwoHours(std::size_t index) {
    auto& client = player()->clients.at(index);
    client.status = tolvex::Enumerators::ClientStatus::UNAVALIABLE;
    client.reopenTime = MM::TimerManager().ServerTime().AddSeconds(7200);
    return client.reopenTime;
  }
};

TEST_F(AdServiceTest, AFailedLoadIsTriedAgainThreeSecondsLaterEachTime) {
  startWith(Outcome::None, Outcome::Available);
  EXPECT_EQ(ads->interstitialLoads, 1);
  EXPECT_FALSE(MM::AdManager().IsLoaded(AdsType::INTERSTITIAL));
  EXPECT_TRUE(MM::AdManager().IsLoaded(AdsType::REWARDED));
  EXPECT_FALSE(MM::AdManager().IsLoaded(static_cast<AdsType>(7)));
  frames(2.8);
  EXPECT_EQ(ads->interstitialLoads, 1);
  frames(0.3);
  EXPECT_EQ(ads->interstitialLoads, 2);
  frames(3.0);
  EXPECT_EQ(ads->interstitialLoads, 3) << "the second failure is tried again too";
  EXPECT_EQ(ads->rewardedLoads, 1);
}

// After a video closes or fails to display, the next one is asked for at once; only a played one is announced.
TEST_F(AdServiceTest, AClosedOrUndisplayableVideoReloadsAtOnce) {
  struct Case {
    Outcome atShow;
    std::vector<std::string> journal;
  };
  const std::vector<Case> cases = {
      {Outcome::Available, {"ad: rewarded 00000000000000b2 shown", "ad: closed"}},
      {Outcome::Fails, {}},
  };
  startWith(Outcome::Available, Outcome::Available);
  for (const Case& c : cases) {
    engine::PlatformJournal::Clear();
    const int loads = ads->rewardedLoads;
    script().rewarded = c.atShow;
    watch(AdsCaller::TRADE_WHEEL_5FC);
    EXPECT_EQ(engine::PlatformJournal::All(), c.journal);
    EXPECT_EQ(ads->rewardedLoads, loads + 1);
    script().rewarded = Outcome::Available;
    frames(0.1);
  }
  engine::PlatformJournal::Clear();
  MM::AdManager().ShowAD(AdsType::INTERSTITIAL, AdsCaller::ROTATE_RULETTE);
  frames(0.1);
  EXPECT_THAT(engine::PlatformJournal::All(), ElementsAre("ad: interstitial 00000000000000a1 shown", "ad: closed"));
  EXPECT_EQ(ads->interstitialLoads, 2);
}

TEST_F(AdServiceTest, ShowingWithNothingLoadedOnlyRecordsTheCaller) {
  startWith(Outcome::None, Outcome::None);
  // The home screen's narration and music.
  engine::PlatformJournal::Clear();
  MM::AdManager().ShowAD(AdsType::REWARDED, AdsCaller::CLIENT_RESET);
  frames(0.1);
  EXPECT_EQ(adService().adsCaller, AdsCaller::CLIENT_RESET);
  EXPECT_THAT(engine::PlatformJournal::All(), IsEmpty());
  EXPECT_THAT(linesWith("ShowAD"), SizeIs(1));
  EXPECT_THAT(linesWith("ShowRewarded"), IsEmpty());
}

// Offline nothing ever connects: a watched video pays its asker at once, with the payload it was shown with.
TEST_F(AdServiceTest, OfflineAWatchedVideoPaysAtOnceWithItsOwnPayload) {
  startWith(Outcome::None, Outcome::Available);
  const engine::DateTime reopen = closeForTwoHours(1);
  MM::AdManager().Reward({player()->clients[1].name});
  MM::AdManager().ShowAD(AdsType::REWARDED, AdsCaller::CLIENT_RESET);
  MM::AdManager().Reward({"someone else"});  // another asker, before the reward arrives
  frames(0.1);
  EXPECT_EQ(player()->clients[1].reopenTime, reopen.AddSeconds(-3600));
  EXPECT_EQ(adService().WaitingRewards(), 0u);
  EXPECT_THAT(analytics(), ElementsAre(AnalyticEvents::watched_video_to_instant_open_client));
  EXPECT_THAT(linesWith("AD WAS WATCHED. TYPE: CLIENT_RESET"), SizeIs(1));

  const int newsIndex = static_cast<int>(player()->news.size()) - 1;
  const engine::DateTime shown = MM::TimerManager().ServerTime();
  watch(AdsCaller::BREAKING_NEWS, {tolvex::Parser::Parse(newsIndex)});
  EXPECT_GE(player()->news.back().appearTime, shown);
  EXPECT_LE(player()->news.back().appearTime, MM::TimerManager().ServerTime());
  EXPECT_THAT(analytics(), Contains(AnalyticEvents::watched_video_to_instant_break_news));
}

// Where the state has no bonus popup, the vial reward pays nothing and sends no event; the free FC still counts.
TEST_F(AdServiceTest, WithoutTheBonusPopupOnlyTheStoresVideoIsCounted) {
  startWith(Outcome::None, Outcome::Available, "Tutorial");
  watch(AdsCaller::VIAL_REFILL);
  watch(AdsCaller::TRADE_WHEEL_5FC);
  watch(AdsCaller::SHOP_FREEDOM_CREDIT);
  EXPECT_THAT(analytics(), ElementsAre(AnalyticEvents::watched_iap_video_for_free_FC));
  EXPECT_THAT(linesWith("AD WAS WATCHED"), SizeIs(3));
}

// A reward that cannot pay (no client named) is reported and dropped; the next one still pays.
TEST_F(AdServiceTest, ARewardThatCannotPayIsReportedAndTheNextStillPays) {
  startWith(Outcome::None, Outcome::Available);
  watch(AdsCaller::CLIENT_RESET);
  EXPECT_THAT(linesWith("could not be paid: no client was named"), SizeIs(1));
  const engine::DateTime reopen = closeForTwoHours(0);
  watch(AdsCaller::CLIENT_RESET, {player()->clients[0].name});
  EXPECT_EQ(player()->clients[0].reopenTime, reopen.AddSeconds(-3600));
  EXPECT_EQ(adService().WaitingRewards(), 0u);
}

// With a server, rewards wait for the connection; each keeps its own asker and payload, and every reward waiting
// is paid once, in one batch after the link comes up.
TEST_F(AdServiceTest, RewardsWaitingForTheServerAreEachPaidOnceAfterItConnects) {
  startWith(Outcome::None, Outcome::Available, "MainMenu", true);
  net().RunNetworking();
  const std::string first = player()->clients[0].name;
  const std::string second = player()->clients[1].name;
  watch(AdsCaller::CLIENT_RESET, {first});
  watch(AdsCaller::CLIENT_RESET, {second});
  frames(1.0);
  EXPECT_EQ(adService().WaitingRewards(), 2u);
  EXPECT_THAT(analytics(), IsEmpty());

  link->Accept();
  frame();
  // Changes go out once the server has answered the connection's version check.
  link->Deliver(tolvex::NetMsg::PrepearePackage(tolvex::NetMsg::MsgType::S_SendVersion_C, {"0.0.0", "True"}).data);
  frames(0.5);
  EXPECT_EQ(adService().WaitingRewards(), 0u);
  const auto batches = sentOfType(tolvex::NetMsg::MsgType::C_ChangePlayerData_S);
  ASSERT_THAT(batches, SizeIs(1));
  EXPECT_NE(batches[0].find("ResetClient\u253C" + first), std::string::npos) << batches[0];
  EXPECT_NE(batches[0].find("ResetClient\u253C" + second), std::string::npos) << batches[0];
  EXPECT_THAT(analytics(), ElementsAre(AnalyticEvents::watched_video_to_instant_open_client,
                                       AnalyticEvents::watched_video_to_instant_open_client));
  frames(1.0);
  EXPECT_THAT(sentOfType(tolvex::NetMsg::MsgType::C_ChangePlayerData_S), SizeIs(1)) << "paid once";
}

}  // namespace
