/*
 * Runs the game's analytics, push, social, games-platform and ad services against scripted SDKs
 * and checks what comes out: messages on the link, event results, saved ids and log lines. Each
 * test fills the shared script before `start` brings the services up, then lets frames pass so
 * that the answers can arrive. Tests that need a server have `start` install a loopback link, then
 * run the networking and accept the link themselves. Nothing answers on the far end, so a test
 * that needs a server's reply raises the network event by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "PlatformServiceFixture.h"
#include "core/IAnalyticManager.h"
#include "core/IDataManager.h"
#include "core/INetworkManager.h"
#include "core/INotificationManager.h"
#include "core/IUIManager.h"
#include "core/StorageData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/input/UIInput.h"
#include "engine/ui/InputField.h"
#include "home/TutorialPage.h"
#include "net/AnalyticManager.h"
#include "net/IFacebookManager.h"
#include "net/ISocialManager.h"
#include "platform/AnalyticsSdk.h"
#include "platform/PushSdk.h"
#include "platform/SocialSdk.h"

namespace {

using nettest::PlatformServiceTest;
using tolvex::MM;
using tolvex::NetMsg;
using SignIn = engine::SdkScript::SignIn;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class PlatformSignInTest : public PlatformServiceTest {
 protected:
  static std::string kindFive(const std::string& id, const std::string& token) {
    return std::to_string(static_cast<int>(NetMsg::MsgType::C_AddNotification_S)) + "\u25B2" + id + "\u25BC" + token + "\u25BC5\u25BC259200000";
  }
};

// The request for the kind-5 reminder goes once for each token and player id: nothing while the player has no
// id, once when it has one, not again for the same token reported twice, once more for a renewed token.
TEST_F(PlatformSignInTest, TheReminderRequestGoesOncePerTokenAndPlayerId) {
  script().pushToken = "tok-1";
  start("MainMenu", true);
  // `start` has given the player an id. It is kept here and taken away before the networking runs,
  // so the token arrives while there is no id to send it with.
  const auto id = player()->uniqID;
  player()->uniqID.reset();
  net().RunNetworking();
  link->Accept();
  frames(2.5);
  // The token is stored even though no request could go out, which is what lets the request follow
  // later without a new report.
  EXPECT_EQ(MM::NotificationManager().Token(), "tok-1");
  EXPECT_THAT(sentOfType(NetMsg::MsgType::C_AddNotification_S), IsEmpty());

  // Only the id changes here, no token is reported, so the request that follows must come from the
  // service noticing the id on its own.
  player()->uniqID = id;
  frames(3.0);
  engine::PushSdk::Current().ReportToken("tok-1");
  frames(3.0);
  // `sentOfType` reads everything sent since the link was made, so the counts add up over the
  // test: still 1 after the repeated tok-1, then 2 after tok-2.
  EXPECT_THAT(sentOfType(NetMsg::MsgType::C_AddNotification_S), SizeIs(1));
  engine::PushSdk::Current().ReportToken("tok-2");
  frames(3.0);
  const auto requests = sentOfType(NetMsg::MsgType::C_AddNotification_S);
  ASSERT_THAT(requests, SizeIs(2));
  EXPECT_EQ(requests[0], kindFive(*id, "tok-1"));
  EXPECT_EQ(requests[1], kindFive(*id, "tok-2"));
  // Arrivals are logged even when they send nothing: the scripted tok-1, the repeated tok-1 and
  // tok-2 make three lines for two requests.
  EXPECT_THAT(linesWith("A push registration token arrived"), SizeIs(3));
  // The shared prefix matches both tokens, so one search covers them.
  EXPECT_THAT(linesWith("tok-"), IsEmpty()) << "the token is not logged";
}

// Push hangs on the analytics start: with a failing status the scripted token must never reach the
// notification service, and an event sent afterwards is dropped without a further error.
TEST_F(PlatformSignInTest, AFailedAnalyticsStartLeavesAnalyticsAndPushOff) {
  script().analyticsStatus = 2;
  script().pushToken = "tok-1";
  start();
  MM::AnalyticManager().SendEvent(tolvex::Enumerators::AnalyticEvents::tutorial_complete);
  frames(1.5);
  EXPECT_THAT(engine::AnalyticsSdk::Current().Logged(), IsEmpty());
  EXPECT_EQ(MM::NotificationManager().Token(), "");
  // `ElementsAre` with one matcher also demands that this is the only error line, so the dropped
  // event and the missing token must not log errors of their own.
  EXPECT_THAT(log.Lines(engine::LogLevel::Error), ElementsAre(testing::HasSubstr("status 2")));
}

TEST_F(PlatformSignInTest, AStartedAnalyticsLogsTheAppOpeningAndEventsByName) {
  script().journalAnalytics = true;
  start();
  MM::AnalyticManager().SendEvent(tolvex::Enumerators::AnalyticEvents::tap_collect_tolvex_cash_icon_ten_times);
  // The opening event is logged by the start itself, so it stands ahead of the event the test
  // sends; the enumerator's own name is the logged name.
  EXPECT_THAT(engine::AnalyticsSdk::Current().Logged(),
              ElementsAre("app_open", "tap_collect_tolvex_cash_icon_ten_times"));
  // The home screen's sounds aside.
  std::vector<std::string> reported;
  for (const std::string& line : engine::PlatformJournal::All())
    if (!line.starts_with("sound: ")) reported.push_back(line);
  EXPECT_THAT(reported, ElementsAre("analytics: app_open", "analytics: tap_collect_tolvex_cash_icon_ten_times"));
  // The attribution object is looked up by name in the scene, so renaming it breaks this check.
  engine::GameObject* attribution = engine::GameObject::Find("InstallAttribution");
  ASSERT_NE(attribution, nullptr);
  EXPECT_NE(attribution->GetComponent<engine::InstallAttribution>(), nullptr);
}

// A profile answer in the main menu sends one linking request and raises the login event once, with true; the id
// goes to the save data and never to the log.
TEST_F(PlatformSignInTest, ASocialSignInInTheMainMenuLinksTheAccountOnceAndKeepsTheIdOutOfTheLog) {
  script().social = SignIn::User;
  script().socialUserId = "fb-4242";
  start("MainMenu", true);
  net().RunNetworking();
  link->Accept();
  frames(0.2);
  std::vector<bool> results;
  MM::FacebookManager().onLogIn().Add(engine::Delegate<bool>::Bind(this, "login", [&](bool ok) { results.push_back(ok); }));
  MM::FacebookManager().LogInFaceBook();
  frames(0.5);
  EXPECT_THAT(results, ElementsAre(true));
  EXPECT_EQ(MM::FacebookManager().FBID(), "fb-4242");
  EXPECT_EQ(player()->FBAcc, "fb-4242");
  // Counted before the second login below, so this covers the first sign-in only.
  const auto requests = sentOfType(NetMsg::MsgType::C_PlatformIntegration_S);
  ASSERT_THAT(requests, SizeIs(1));
  EXPECT_NE(requests[0].find("FB\u25BCfb-4242"), std::string::npos) << requests[0];
  EXPECT_THAT(engine::SocialSdk::Current().Permissions(), ElementsAre("public_profile", "email"));
  // The id is searched for in every log line, whatever its level, so logging it anywhere in the
  // sign-in path fails here.
  EXPECT_THAT(linesWith("fb-4242"), IsEmpty());

  // Already signed in: straight to the profile, without a new login.
  MM::FacebookManager().LogInFaceBook();
  frames(0.2);
  EXPECT_THAT(results, ElementsAre(true, true));
  MM::FacebookManager().LogOut();
  // No frame runs after `LogOut`, so the false must be raised within the call itself.
  EXPECT_THAT(results, ElementsAre(true, true, false));
  EXPECT_EQ(MM::FacebookManager().FBID(), "");
}

class FailedSocialSignInTest : public PlatformSignInTest, public ::testing::WithParamInterface<SignIn> {};

// Exactly one false is expected: an event raised twice fails as surely as one never raised, and a
// refusal and an error must look the same to listeners.
TEST_P(FailedSocialSignInTest, ReportsFalseOnceAndKeepsNoId) {
  script().social = GetParam();
  start();
  std::vector<bool> results;
  MM::FacebookManager().onLogIn().Add(engine::Delegate<bool>::Bind(this, "login", [&](bool ok) { results.push_back(ok); }));
  MM::FacebookManager().LogInFaceBook();
  frames(0.2);
  EXPECT_THAT(results, ElementsAre(false));
  EXPECT_EQ(MM::FacebookManager().FBID(), "");
}

INSTANTIATE_TEST_SUITE_P(RefusedOrFailed, FailedSocialSignInTest, ::testing::Values(SignIn::Refused, SignIn::Error));

// Advertiser tracking follows the consent the ad SDK reports (the consent rules do not apply: state 2), never on
// by itself.
class ConsentTest : public PlatformSignInTest, public ::testing::WithParamInterface<std::pair<int, bool>> {};

// The state has to be scripted before `start`, because nothing after it triggers another consent
// answer in this test. Both the social SDK and the ad SDK must receive the same value, while the
// age flag stays false in each state.
TEST_P(ConsentTest, AdvertiserTrackingFollowsTheConsentState) {
  const auto [consentState, consent] = GetParam();
  script().adConsentState = consentState;
  start();
  EXPECT_EQ(engine::SocialSdk::Current().AdvertiserTracking(), consent);
  EXPECT_EQ(ads->HasUserConsent(), consent);
  EXPECT_FALSE(ads->IsAgeRestrictedUser());
}

INSTANTIATE_TEST_SUITE_P(ByDialogState, ConsentTest,
                         ::testing::Values(std::make_pair(0, false), std::make_pair(1, false), std::make_pair(2, true)));

TEST_F(PlatformSignInTest, TheGamesPlatformSignsInOnceAndAnswersASignedInUserAtOnce) {
  script().games = SignIn::User;
  script().gamesUserName = "Ann";
  script().gamesUserId = "G-7";
  start();
  // The home screen's narration and music.
  engine::PlatformJournal::Clear();
  std::vector<bool> results;
  MM::SocialManager().Event_GPG_GC_Login().Add(
      engine::Delegate<bool>::Bind(this, "games", [&](bool ok) { results.push_back(ok); }));
  MM::SocialManager().LogIn();
  frames(0.1);
  // No frame follows this call, so the second true has to be raised inside it, whereas the first
  // one is given frames to arrive.
  MM::SocialManager().LogIn();
  EXPECT_THAT(results, ElementsAre(true, true));
  EXPECT_EQ(engine::GamesPlatform::Current().SignInRequests(), 1) << "the second sign-in asks nothing";
  EXPECT_THAT(engine::PlatformJournal::All(), ElementsAre("sign-in: games Ann"));
  // One line for two true results: the answer to an already signed-in user raises the event
  // without logging this line again.
  EXPECT_THAT(linesWith("GPG_GC_Login: True"), SizeIs(1));
  MM::SocialManager().OnLogOut();
  EXPECT_THAT(results, ElementsAre(true, true, false));
  EXPECT_FALSE(engine::GamesPlatform::Current().IsSignedIn());
}

// Every SDK answers on its own thread; what the services do with the answers runs on the main thread.
TEST_F(PlatformSignInTest, NoSdkCallbackRunsGameCodeOffTheMainThread) {
  // The sink runs on whichever thread logs, so the lines need a lock while the SDK threads may be
  // active.
  std::mutex mutex;
  std::vector<std::pair<std::thread::id, std::string>> lines;
  const int sink = engine::Log::AddSink([&](engine::LogLevel, const std::string& line) {
    std::lock_guard lock(mutex);
    lines.emplace_back(std::this_thread::get_id(), line);
  });
  script().rewarded = engine::SdkScript::AdOutcome::Available;
  script().pushToken = "tok-1";
  script().games = SignIn::User;
  script().gamesUserName = "Ann";
  script().social = SignIn::User;
  script().socialUserId = "fb-1";
  start();
  MM::SocialManager().LogIn();
  MM::FacebookManager().LogInFaceBook();
  MM::AdManager().ShowAD(tolvex::Enumerators::AdsType::REWARDED, tolvex::Enumerators::AdsCaller::SHOP_FREEDOM_CREDIT);
  frames(1.5);
  // Removed before the lines are read without the lock, and before the locals the sink refers to
  // go out of scope.
  engine::Log::RemoveSink(sink);

  std::vector<std::string> seen;
  // Every captured line must come from the test's thread, not just the marked ones. The marks then
  // prove that each SDK really answered, and once only; without them the thread check would also
  // pass on an empty log.
  for (const auto& [thread, line] : lines) {
    EXPECT_EQ(thread, std::this_thread::get_id()) << line;
    for (const char* mark : {"The ad SDK is initialized", "The social network SDK is initialized",
                             "A push registration token arrived", "GPG_GC_Login: True", "FBID received",
                             "AD WAS WATCHED"})
      if (line.find(mark) != std::string::npos) seen.push_back(mark);
  }
  EXPECT_THAT(seen, testing::UnorderedElementsAre("The ad SDK is initialized", "The social network SDK is initialized",
                                                  "A push registration token arrived", "GPG_GC_Login: True",
                                                  "FBID received", "AD WAS WATCHED"));
}

// A games-platform user signed in before the tutorial shows has the user name checked and written into the name
// field ahead of the name page; sent unchanged, the name carries the platform id, an edited name goes without it.
TEST_F(PlatformSignInTest, TheTutorialOffersTheSignedInUserNameAndSendsItsIdOnlyWithThatName) {
  script().games = SignIn::User;
  script().gamesUserName = "Quill Fenwick";
  script().gamesUserId = "G-7";
  // Signs in on the platform directly, before any service exists, and the frame lets the answer
  // in. This is the single request counted further down, so the tutorial must not add another.
  engine::GamesPlatform::Current().Authenticate(nullptr);
  frame();
  ASSERT_TRUE(engine::GamesPlatform::Current().IsSignedIn());
  start("Tutorial", true);
  net().RunNetworking();
  link->Accept();
  frames(1.0);
  engine::GameObject& namePage = *root("tutorialpage")->FindChild("Panel_Page3");
  auto* field = namePage.FindChild("InputField_EnterName")->GetComponent<engine::InputField>();
  EXPECT_EQ(field->GetText(), "Quill Fenwick");
  EXPECT_THAT(sentOfType(NetMsg::MsgType::C_CheckName_S), ElementsAre(testing::EndsWith("\u25B2Quill Fenwick")));
  EXPECT_EQ(engine::GamesPlatform::Current().SignInRequests(), 1) << "a signed-in user is not asked again";

  auto page = MM::UIManager().GetUIClass<tolvex::TutorialPage>(tolvex::Enumerators::UIElementEnum::PAGE_TUTORIAL);
  ASSERT_NE(page, nullptr);
  page->OnClickCheckMessages();
  page->OnClickButtonOpen();
  tolvex::INetworkManager& network = MM::NetworkManager();
  // Stands in for the server's reply: the event carries its one result as a bool inside the
  // argument list, and the frames let the page react before the next step.
  const auto answer = [&](tolvex::ClientNetworkDataEvent& event, bool ok) {
    event.Raise(std::vector<std::any>{ok});
    frames(0.1);
  };
  const auto ok = [&] {
    ASSERT_EQ(engine::UIInput::Tap(*namePage.FindChild("Button_Ok")), engine::UIInputResult::Delivered);
    frames(0.1);
  };
  // Each tap on the button follows a positive name check. The first sends the offered name; the
  // refusal of that name then lets the page send a second one, after the edited text has been
  // checked in turn.
  answer(network.Event_NameChecked(), true);
  ok();
  answer(network.Event_NameSetted(), false);
  field->SetText("Quill");
  field->EndEdit();
  answer(network.Event_NameChecked(), true);
  ok();
  const auto sent = sentOfType(NetMsg::MsgType::C_SetName_S);
  ASSERT_THAT(sent, SizeIs(2));
  EXPECT_THAT(sent[0], testing::HasSubstr("\u25B2Quill Fenwick\u25BC\u25BCG-7\u25BC\u25BC"));
  EXPECT_THAT(sent[1], testing::HasSubstr("\u25B2Quill\u25BC\u25BC\u25BC\u25BC"));
}

}  // namespace
