#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/PlatformJournal.h"
#include "engine/Properties.h"
#include "platform/AdSdk.h"
#include "platform/SdkScript.h"
#include "platform/SdkThread.h"
#include "platform/SocialSdk.h"

namespace {

using engine::SdkScript;
using ::testing::ElementsAre;

class SdkStandInTest : public ::testing::Test {
 protected:
  // The journal is shared by the whole program, so lines left by an earlier test would upset the
  // exact comparisons.
  void SetUp() override { engine::PlatformJournal::Clear(); }
  void frame() { eng.Step(1.0 / 60.0); }

  engine::Engine eng;
};

// The callbacks an SDK makes on its own thread reach the main thread in the next frame, in order, and not at all
// once their owner has gone.
TEST_F(SdkStandInTest, CallbacksMadeOnTheSdkThreadRunOnTheMainThreadInTheNextFrame) {
  engine::SdkThread& sdk = engine::SdkThread::Current();
  const std::thread::id main = std::this_thread::get_id();
  auto owner = std::make_shared<int>(0);
  auto gone = std::make_shared<int>(0);
  std::vector<std::string> calls;
  std::vector<std::thread::id> threads;
  // Each wrapped callback is tied to an owner object. Plain integers serve here, since only their
  // lifetime matters.
  const auto record = sdk.ToMainThread<const std::string&>(owner, [&](const std::string& what) {
    calls.push_back(what);
    threads.push_back(std::this_thread::get_id());
  });
  const auto dropped = sdk.ToMainThread<const std::string&>(gone, [&](const std::string& what) { calls.push_back(what); });
  std::thread::id workedOn;
  sdk.Run([&] {
    workedOn = std::this_thread::get_id();
    record("first");
    dropped("from a gone owner");
    record("second");
  });
  // The owner goes after the work has been handed over. Its callback must be dropped whether or
  // not the SDK thread has already made the call.
  gone.reset();
  EXPECT_TRUE(calls.empty()) << "nothing runs before the frame";
  frame();
  EXPECT_NE(workedOn, main);
  EXPECT_THAT(calls, ElementsAre("first", "second"));
  EXPECT_THAT(threads, ElementsAre(main, main));
}

TEST(SdkScriptTest, ReadsEachStandInsOutcomesAndRefusesBadOnes) {
  SdkScript script;
  // Read returns false for a name it does not know; throwing here lets unknown names and bad
  // values be expected in the same way.
  const auto read = [&](const std::string& yaml) {
    const engine::Properties settings = engine::Properties::ParseYaml(yaml);
    for (const auto& [name, value] : settings.Fields())
      if (!script.Read(name, value)) throw std::runtime_error("not an SDK setting");
  };
  read("ads: {consent: doesNotApply, interstitial: none, rewarded: fails}\n"
       "signIn: {games: user Ann Lee G-7, social: user 1234}\n"
       "analytics: 3\n"
       "push: {token: tok-1}\n"
       "store: {prices: [\"1,09 €\", \"5,49 €\"]}\n");
  EXPECT_EQ(script.adConsentState, 2);
  EXPECT_EQ(script.interstitial, SdkScript::AdOutcome::None);
  EXPECT_EQ(script.rewarded, SdkScript::AdOutcome::Fails);
  EXPECT_EQ(script.games, SdkScript::SignIn::User);
  // The last word is the id and the words before it the name, so "user Ann Lee G-7" gives "Ann
  // Lee" and "G-7". That is why the single word in "user OnlyOne" is refused below, while the
  // social sign-in takes an id alone and refuses two words.
  EXPECT_EQ(script.gamesUserName, "Ann Lee");
  EXPECT_EQ(script.gamesUserId, "G-7");
  EXPECT_EQ(script.socialUserId, "1234");
  EXPECT_EQ(script.analyticsStatus, 3);
  EXPECT_EQ(script.pushToken, "tok-1");
  EXPECT_THAT(script.storePrices, ElementsAre("1,09 €", "5,49 €"));
  // The same script is read a second time, so these values must also clear what the first left:
  // the token and the prices go, and the analytics status returns from 3 to 0.
  read("signIn: {games: never, social: error}\npush: none\nstore: unavailable\nanalytics: available\n");
  EXPECT_EQ(script.games, SdkScript::SignIn::Never);
  EXPECT_EQ(script.social, SdkScript::SignIn::Error);
  EXPECT_FALSE(script.pushToken);
  EXPECT_TRUE(script.storePrices.empty());
  EXPECT_EQ(script.analyticsStatus, 0);

  for (const char* bad : {"ads: {rewarded: sometimes}", "ads: {consent: maybe}", "ads: {banner: available}",
                          "signIn: {games: user OnlyOne}", "signIn: {social: user A B}", "analytics: soon",
                          "push: {sender: x}", "store: {price: [a]}"})
    EXPECT_THROW(read(bad), std::runtime_error) << bad;
  // A setting that belongs to something else is not an error: Read only reports that it did not
  // take it.
  EXPECT_FALSE(script.Read("messageKey", engine::Properties::Scalar("x")));
}

// A rewarded video that plays: it is announced, pays, and closes; one that fails to display only says so.
TEST_F(SdkStandInTest, AShownRewardedVideoPaysAndClosesAndOneThatCannotPlayFailsToDisplay) {
  SdkScript::Current().rewarded = SdkScript::AdOutcome::Available;
  engine::AdSdk& ads = engine::AdSdk::Current();
  std::vector<std::string> calls;
  engine::AdSdk::Handlers handlers;
  handlers.rewardedLoaded = [&](const std::string& unit) { calls.push_back("loaded " + unit); };
  handlers.rewardedLoadFailed = [&](const std::string&, int error) { calls.push_back("load failed " + std::to_string(error)); };
  handlers.rewardedDisplayed = [&](const std::string&) { calls.push_back("displayed"); };
  handlers.rewardedReceivedReward = [&](const std::string&, const std::string&, int) { calls.push_back("reward"); };
  handlers.rewardedHidden = [&](const std::string&) { calls.push_back("hidden"); };
  handlers.rewardedDisplayFailed = [&](const std::string&, int) { calls.push_back("display failed"); };
  ads.SetHandlers(handlers);
  // Loading before Initialize fails, which accounts for the "load failed -2" at the head of the
  // expected calls.
  ads.LoadRewardedAd("u1");
  frame();
  ads.Initialize();
  ads.LoadRewardedAd("u1");
  frame();
  EXPECT_TRUE(ads.IsRewardedAdReady("u1"));
  EXPECT_FALSE(ads.IsRewardedAdReady("u2"));
  ads.ShowRewardedAd("u1");
  frame();
  EXPECT_FALSE(ads.IsRewardedAdReady("u1")) << "a shown ad is used up";
  // With this outcome the ad still loads, hence the second "loaded u1", and fails only when it is
  // shown.
  SdkScript::Current().rewarded = SdkScript::AdOutcome::Fails;
  ads.LoadRewardedAd("u1");
  frame();
  ads.ShowRewardedAd("u1");
  frame();
  EXPECT_THAT(calls, ElementsAre("load failed -2", "loaded u1", "displayed", "reward", "hidden", "loaded u1",
                                 "display failed"));
  // Only the video that played leaves lines in the journal; the failed display adds none.
  EXPECT_THAT(engine::PlatformJournal::All(), ElementsAre("ad: rewarded u1 shown", "ad: closed"));
}

TEST_F(SdkStandInTest, TheGamesPlatformSignsInAsScriptedAndNeverAnswersWhenToldSo) {
  engine::GamesPlatform& games = engine::GamesPlatform::Current();
  std::vector<bool> results;
  // The script changes between three calls made within one frame, so each call must take its
  // outcome when it is made. Never gives no result, Refused gives false and User gives true, which
  // leaves two results for three calls.
  SdkScript::Current().games = SdkScript::SignIn::Never;
  games.Authenticate([&](bool ok) { results.push_back(ok); });
  SdkScript::Current().games = SdkScript::SignIn::Refused;
  games.Authenticate([&](bool ok) { results.push_back(ok); });
  SdkScript::Current().games = SdkScript::SignIn::User;
  SdkScript::Current().gamesUserName = "Ann";
  SdkScript::Current().gamesUserId = "G-7";
  games.Authenticate([&](bool ok) { results.push_back(ok); });
  frame();
  EXPECT_THAT(results, ElementsAre(false, true));
  EXPECT_TRUE(games.IsSignedIn());
  EXPECT_EQ(games.UserName(), "Ann");
  EXPECT_EQ(games.UserId(), "G-7");
  EXPECT_THAT(engine::PlatformJournal::All(), ElementsAre("sign-in: games Ann"));
}

}  // namespace
