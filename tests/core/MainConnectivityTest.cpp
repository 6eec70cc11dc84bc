/*
 * Checks the repeated internet check, the single location lookup and the popup that reports a lost
 * connection, and also the header test and page parser behind them. The fixture tests start a
 * scene whose Main carries the addresses, let virtual time run, and answer the waiting requests by
 * hand. Counting the requests sent to an address then shows when the game asked. The popup tests
 * add the real start-loading canvas and a settings file of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "MainFixture.h"
#include "core/ConnectivityCheck.h"
#include "core/GameClient.h"
#include "core/LocationPage.h"
#include "core/Main.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "core/INetworkManager.h"

namespace {

using engine::FakeHttpClient;
using engine::HttpHeaders;
using tolvex::ConnectivityCheck;
using tolvex::LocationPage;
using tolvex::Main;

constexpr const char* kCheck = "http://check.test/generate_204";
constexpr const char* kGeo = "http://geo.test/";

class Connectivity : public coretest::MainTest {
 protected:
  void startWithAddresses() {
    // Uses the name of a scene that the fixture's SetUp already added, so this text has to take
    // its place before start() loads it.
    eng->Scenes().AddScene("StartLoading", sceneYaml("SCENE_START_LOADING", std::string("        internetCheckLink: ") + kCheck +
                                                                            "\n        geoLocationLink: " + kGeo + "\n"));
    start("StartLoading");
  }
  // The times at which the connectivity endpoint was asked.
  int checks() const {
    int n = 0;
    // The comparison adds 1 for each match. Answered requests stay in the client's list, so the
    // count grows over the whole run.
    for (const auto& sent : http->Requests()) n += sent.url == kCheck;
    return n;
  }
};

TEST(ConnectivityCheck, OnlyAnAnswerWithADateHeaderCounts) {
  struct Case {
    const char* what;
    engine::HttpResponse response;
    bool online;
  };
  // The status and the header's value do not matter. The header name is compared as a whole and
  // without regard to case, so "DATE" counts and "Dates" does not.
  const Case cases[] = {
      {"204 with Date", FakeHttpClient::Reply(204, HttpHeaders{{"Content-Length", "0"}, {"Date", "Mon, 05 Jan 2026 10:00:00 GMT"}}), true},
      {"lower-case date", FakeHttpClient::Reply(204, HttpHeaders{{"date", "Mon, 05 Jan 2026 10:00:00 GMT"}}), true},
      {"upper-case DATE", FakeHttpClient::Reply(204, HttpHeaders{{"DATE", "x"}}), true},
      {"any status", FakeHttpClient::Reply(503, HttpHeaders{{"Date", "x"}}), true},
      {"no Date header", FakeHttpClient::Reply(204, HttpHeaders{{"Server", "x"}, {"Dates", "x"}}), false},
      {"empty header list", FakeHttpClient::Reply(204, HttpHeaders{}), false},
      {"no headers", FakeHttpClient::Reply(204, std::nullopt), false},
      {"transport error", FakeHttpClient::Failure("could not resolve host"), false},
  };
  for (const Case& c : cases) EXPECT_EQ(ConnectivityCheck::InternetAnswered(c.response), c.online) << c.what;
}

TEST_F(Connectivity, AsksAtOnceAndTwoSecondsAfterEveryAnswer) {
  startWithAddresses();
  EXPECT_EQ(checks(), 1) << "the first check goes out as the services start";
  const engine::HttpResponse answers[] = {
      FakeHttpClient::Reply(204, HttpHeaders{{"Date", "x"}}),
      FakeHttpClient::Reply(204, HttpHeaders{{"date", "x"}}),
      FakeHttpClient::Reply(204, std::nullopt),
      FakeHttpClient::Failure("timed out"),
  };
  // One request is already out; each round answers it and expects exactly one more.
  int expected = 1;
  for (const auto& answer : answers) {
    run(0.5);  // the answer takes a while
    EXPECT_EQ(checks(), expected) << "one request at a time";
    http->Answer(kCheck, answer);
    // 1.9 s is just short of the pause and the 0.15 s below brings it to 2.05 s, so the two counts
    // close in on the two seconds from both sides. The pause runs from the answer, not from the
    // request, which is why the half second before it does not shorten it.
    run(1.9);
    EXPECT_EQ(checks(), expected) << "the next check waits two seconds after the answer";
    run(0.15);
    EXPECT_EQ(checks(), ++expected) << "and then goes out, whatever the answer was";
    EXPECT_TRUE(http->Requests().back().repeated) << "as the same request, sent again";
  }
}

TEST_F(Connectivity, EndsWhenTheServicesAreGone) {
  startWithAddresses();
  // Called once, yet the count below needs at least three checks, so it has to cover later
  // requests as well. With quick answers they go out at about 0, 2 and 4 s.
  http->AnswerAll(FakeHttpClient::Reply(204, HttpHeaders{{"Date", "x"}}));
  run(5.0);
  const int before = checks();
  EXPECT_GE(before, 3);
  tolvex::GameClient::DestroyInstance();
  run(5.0);
  // One more is allowed for a check that was already under way when the services went. A loop
  // still running would send at least two in 5 s.
  EXPECT_LE(checks(), before + 1);
}

TEST_F(Connectivity, LocationComesFromTheGeoPage) {
  struct Case {
    const char* what;
    engine::HttpResponse answer;
    std::string location;
  };
  const Case cases[] = {
      {"page", FakeHttpClient::Reply(200, HttpHeaders{}, "<td>Country</td><td>France</td><td>City</td><td>Paris</td>"), "France, Paris"},
      {"error", FakeHttpClient::Failure("no route"), ", "},
      {"error status, page still read", FakeHttpClient::Reply(404, HttpHeaders{}, "<b>City</b><i>Lyon</i>"), ", Lyon"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The lookup happens once per start, so each case needs a new engine and a new HTTP client
    // with no earlier requests.
    TearDown();
    SetUp();
    // Created before the scene starts, so that it also catches what startup writes.
    engine::LogCapture log;
    startWithAddresses();
    EXPECT_FALSE(tolvex::MM::NetworkManager().Location()) << "not set before the page answers";
    http->Answer(kGeo, c.answer);
    run(0.1);
    ASSERT_TRUE(tolvex::MM::NetworkManager().Location());
    // Country and city are joined with ", " even when one or both are empty. A failed request
    // therefore gives ", ", which differs from the unset location before the answer.
    EXPECT_EQ(*tolvex::MM::NetworkManager().Location(), c.location);
    const auto lines = log.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.location), lines.end()) << "the location goes to the log";
    // Longer than the two-second period of the connectivity check, so a lookup repeated in the
    // same way would show up in the count.
    run(3.0);
    int geoRequests = 0;
    for (const auto& sent : http->Requests()) geoRequests += sent.url == kGeo;
    EXPECT_EQ(geoRequests, 1) << "the lookup runs once and is not retried";
  }
}

TEST(ConnectivityCheck, PlaceholderAddressesAreNotConfigured) {
  const std::pair<const char*, bool> cases[] = {
      {"http://[2001:db8::1]:8080/generate_204", true},
      {"http://check.test/generate_204", true},
      {"https://203.0.113.7:8443/x", true},
      {"https://notexample.com/", true},
      {"", false},
      {"https://", false},
      {"https://geolocation.tolvex.example/", false},
      {"https://EXAMPLE.com./x", false},
      {"http://user@host.invalid:80/", false},
      {"https://www.example.net?q=1", false},
  };
  for (const auto& [address, configured] : cases) EXPECT_EQ(ConnectivityCheck::IsConfigured(address), configured) << address;
}

TEST_F(Connectivity, PlaceholderAddressesSendNothing) {
  engine::LogCapture log;
  // One address is empty and the other has a reserved name, which covers both ways of being a
  // placeholder.
  eng->Scenes().AddScene("StartLoading", sceneYaml("SCENE_START_LOADING",
                                                   "        internetCheckLink: \"\"\n"
                                                   "        geoLocationLink: https://geo.tolvex.example/\n"));
  start("StartLoading");
  // Ten seconds hold several check periods, enough for a repeated request or log line to appear.
  run(10.0);
  EXPECT_TRUE(http->Requests().empty());
  ASSERT_TRUE(tolvex::MM::NetworkManager().Location());
  // The location is still set without a request, so code that waits for it gets the same ", " as
  // after a failed lookup.
  EXPECT_EQ(*tolvex::MM::NetworkManager().Location(), ", ");
  int said = 0;
  for (const auto& line : log.Lines()) said += line.find("No connectivity-check address") != std::string::npos;
  EXPECT_EQ(said, 1) << "one line, not one per period";
}

TEST(LocationPage, ReadsTheValueCellAfterEachLabel) {
  struct Case {
    const char* page;
    std::string country, city;
  };
  // A value is the text of the next cell after a label, and a label may be part of a longer text:
  // "Country and City" holds both, so both take Malta. Region is no label, so Lima is not picked
  // up. A last value without a closing tag still counts, as Chile shows.
  const Case cases[] = {
      {"<tr><td>Country</td><td>France</td></tr><tr><td>City</td><td>Paris</td></tr>", "France", "Paris"},
      {"<html><body>nothing here</body></html>", "", ""},
      {"", "", ""},
      {"<td>Country</td><td>Peru</td><td>Region</td><td>Lima</td>", "Peru", ""},
      {"<td>City</td><td>Oslo</td><td>Country</td><td>Norway</td>", "", "Oslo"},  // the walk stops at City
      {"<td>Country and City</td><td>Malta</td>", "Malta", "Malta"},
      {"<td>Country</td><td>Chile", "Chile", ""},                                 // no closing tag
      {"<td>country</td><td>x</td><td>CITY</td><td>y</td>", "", ""},              // labels are case-sensitive
      {"<th>Country:</th> <td>Spain</td>", "Spain", ""},
  };
  for (const Case& c : cases) {
    const auto location = LocationPage::Parse(c.page);
    // A page without labels is still a result, with two empty texts; no result at all is kept for
    // the broken pages in the next test.
    ASSERT_TRUE(location) << c.page;
    EXPECT_EQ((*location)[0], c.country) << c.page;
    EXPECT_EQ((*location)[1], c.city) << c.page;
  }
}

TEST(LocationPage, ALabelWithoutRoomForItsValueLosesBoth) {
  // In the third page the country is complete, but City has no value cell after it, and that drops
  // France too.
  for (const char* page : {"<td>Country", "a>Country>b", "<td>Country</td><td>France</td><td>City</td>"}) {
    EXPECT_FALSE(LocationPage::Parse(page)) << page;
    engine::LogCapture log;
    // Main turns the missing result into two empty texts and logs an error, so its callers need no
    // check of their own.
    const auto location = Main::GetLocationR(page);
    EXPECT_EQ(location[0], "") << page;
    EXPECT_EQ(location[1], "") << page;
    EXPECT_FALSE(log.Lines(engine::LogLevel::Error).empty()) << page;
  }
}

TEST(LocationPage, SeparatorsOfMessagesAndDataTextsAreRemoved) {
  const std::string page = "<td>Country</td><td>Fr\u25B2an\u25BCce</td><td>City</td><td>Pa\u253Cr\u252Cis\u2600\u07F7</td>";
  const auto location = Main::GetLocationR(page);
  EXPECT_EQ(location[0], "France");
  EXPECT_EQ(location[1], "Paris");
  // Accented letters and blanks stay, so the result keeps the space that stood before the removed
  // signs.
  EXPECT_EQ(LocationPage::Clean("S\u00E3o Paulo \u25B2\u262D"), "S\u00E3o Paulo ");
}

}  // namespace

namespace {

// The start-loading scene of the game, with its no-internet popup, and a Main that asks kCheck; with a server, the
// game server's address is one on loopback where nothing answers, so the link never comes up.
class ConnectivityPopup : public Connectivity {
 protected:
  // Set in the constructor because GoogleTest runs it before SetUp, so the flag is in place when
  // the base classes set up.
  ConnectivityPopup() { gameAssets = true; }
  void SetUp() override {
    Connectivity::SetUp();
    // The file carries the test's name, so popup tests running side by side do not share one.
    // Removing it first drops values left by an earlier run that was cut short.
    settingsPath = std::filesystem::path(::testing::TempDir()) /
                   (std::string("connectivity-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove(settingsPath);
    settings = std::make_unique<engine::SettingsStore>(settingsPath.string());
    engine::SettingsStore::SetInstance(settings.get());
  }
  void TearDown() override {
    // The order matters: the engine ends while the store is still installed, then the shared
    // pointer to it is cleared, and after that the store is freed. Freeing it earlier would leave
    // the pointer dangling.
    Connectivity::TearDown();
    engine::SettingsStore::SetInstance(nullptr);
    settings.reset();
    std::filesystem::remove(settingsPath);
  }
  void startScene(bool withServer) {
    const std::string server = withServer ? "        isUseServer: true\n        serverHost: 127.0.0.1\n        port: 9\n"
                                          : "        isUseServer: false\n";
    // The text has its own EventSystem and takes the canvas from the game's prefab. The empty
    // location address keeps that lookup silent, so the connectivity check is the HTTP request
    // that matters here.
    eng->Scenes().AddScene("StartLoadingWithPopups",
                           "objects:\n  - name: EventSystem\n    components: [EventSystem]\n"
                           "  - prefab: canvas/StartLoading\n"
                           "  - name: Main\n    components:\n      - type: Main\n        scene: SCENE_START_LOADING\n" +
                               server + "        internetCheckLink: " + kCheck + "\n        geoLocationLink: \"\"\n");
    start("StartLoadingWithPopups");
  }
  // Call this after startScene(), which brings the canvas. The popup counts as shown when it and
  // its parents are active.
  static bool popupShown() {
    const engine::GameObject* popup = engine::GameObject::Find("Canvas")->FindChild("nointernetpopup");
    return popup != nullptr && popup->ActiveInHierarchy();
  }
  static engine::HttpResponse withDate() { return FakeHttpClient::Reply(204, HttpHeaders{{"Date", "x"}}); }
  static engine::HttpResponse withoutDate() { return FakeHttpClient::Reply(204, HttpHeaders{{"Server", "x"}}); }

  std::filesystem::path settingsPath;
  std::unique_ptr<engine::SettingsStore> settings;
};

// With a server that the link has not reached, an answer without a Date header shows the popup one second later,
// not at once; the next answer with a Date header hides it as it comes.
TEST_F(ConnectivityPopup, WithAServerAndNoLinkAFailedCheckShowsThePopupASecondLater) {
  startScene(true);
  ASSERT_EQ(checks(), 1);
  ASSERT_FALSE(tolvex::MM::NetworkManager().IsConnected());
  http->Answer(kCheck, withoutDate());
  run(0.9);
  EXPECT_FALSE(popupShown()) << "the notice waits a second";
  run(0.2);
  EXPECT_TRUE(popupShown());
  // This makes 0.9 + 0.2 + 1.0 = 2.1 s since the answer, just past the two-second pause.
  run(1.0);
  ASSERT_EQ(checks(), 2) << "asked again 2 s after the answer";
  http->Answer(kCheck, withDate());
  run(0.05);
  EXPECT_FALSE(popupShown()) << "the internet answered";
  // Longer than the one-second delay, so a notice left over from the failed check would have
  // appeared by now.
  run(1.5);
  EXPECT_FALSE(popupShown()) << "and no notice is pending";
}

// Offline nothing the check finds shows the popup.
TEST_F(ConnectivityPopup, OfflineNoVerdictShowsThePopup) {
  startScene(false);
  ASSERT_EQ(checks(), 1);
  http->Answer(kCheck, withoutDate());
  // With a server the popup would be up after one second, so 1.5 s is enough to see that it stays
  // away.
  run(1.5);
  EXPECT_FALSE(popupShown());
  // Brings the time since the answer to 2.1 s, so the next check is out and can fail in the other
  // way, with a transport error.
  run(0.6);
  ASSERT_EQ(checks(), 2);
  http->Answer(kCheck, FakeHttpClient::Failure("could not resolve host"));
  run(1.5);
  EXPECT_FALSE(popupShown());
}

}  // namespace
