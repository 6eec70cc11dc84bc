/*
 * Checks how the game's settings are put together from the scene's own Main, the shipped
 * configuration, a configuration file and the command line, and which of them wins. The fixture
 * tests that start a scene apply the options first, then read the outcome through Main and the
 * shared settings. The tests without the fixture call the settings reader and the server address
 * parser directly, with tables of good and bad texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainFixture.h"
#include "core/GameConfiguration.h"
#include "platform/SdkScript.h"
#include "core/Main.h"
#include "core/MainSettings.h"
#include "core/IDataManager.h"
#include "core/MM.h"
#include "engine/platform/PlatformRandom.h"

namespace {

using tolvex::ConfigurationOptions;
using tolvex::GameConfiguration;
using tolvex::Main;
using tolvex::MainSettings;

const std::string kData = TOLVEX_TEST_DATA "/core/config/";

ConfigurationOptions options(std::string file, std::optional<std::string> server = std::nullopt, bool offline = false,
                             bool debug = false) {
  ConfigurationOptions o;
  o.configFile = std::move(file);
  o.server = std::move(server);
  o.offline = offline;
  o.debug = debug;
  return o;
}

// The shipped configuration of the game, read as the executable reads it.
class Configuration : public coretest::MainTest {
 protected:
  // Call this before startWith(), so that the layers are in place when the scene's Main starts.
  // The layers outlive the engine; the fixture's TearDown resets them.
  void apply(ConfigurationOptions options) { GameConfiguration::Apply(options, TOLVEX_ASSETS_DIR); }
  // The extra settings are pasted into Main's YAML map, so each line needs the same eight-space
  // indent and a line break at its end.
  void startWith(const std::string& settings) {
    eng->Scenes().AddScene("StartLoading", sceneYaml("SCENE_START_LOADING",
                                                     "        ServerIP: Dremvale\n        port: 5055\n"
                                                     "        clientVersion: \"1.0\"\n" + settings));
    start("StartLoading");
  }
};

TEST_F(Configuration, OfflineByDefaultWithTheShippedKeysAndAddresses) {
  apply({});
  startWith("");
  EXPECT_FALSE(Main::IsUseSever());
  // Without a server the address reads as empty and the port as 0, even though the scene gives
  // 5055.
  EXPECT_EQ(Main::GetIP(), "");
  EXPECT_EQ(Main::GetPort(), 0);
  EXPECT_EQ(tolvex::GameSettings::Current().messageKey.size(), MainSettings::MessageKeyLength);
  EXPECT_FALSE(tolvex::GameSettings::Current().connectionKey.empty());
  const MainSettings& settings = Main::Instance()->Settings();
  // The chosen host is still resolved while offline: ip() returns the entry that ServerIP names,
  // and GetIP() alone hides it.
  EXPECT_EQ(Main::Instance()->ip(), settings.hosts[0]);
  EXPECT_FALSE(settings.internetCheckLink.empty());
  EXPECT_FALSE(settings.geoLocationLink.empty());
  for (const std::string* link : {&settings.Support, &settings.OfficialRules, &settings.TermsOfService, &settings.PrivacyPolicy,
                                  &settings.GameCenterLink, &settings.GooglePlayLink, &settings.GiftCardLink, &settings.DiscordLink})
    EXPECT_EQ(link->rfind("https://", 0), 0u) << *link;
  for (const std::string& host : settings.hosts) EXPECT_FALSE(host.empty());
  // The ad stand-in has videos to show, and the SDK settings are there for the ad service.
  EXPECT_EQ(tolvex::GameSettings::Current().adSdkKey.size(), 86u);
  EXPECT_EQ(tolvex::GameSettings::Current().rewardedAdUnitId.size(), 16u);
  EXPECT_EQ(engine::SdkScript::Current().rewarded, engine::SdkScript::AdOutcome::Available);
  EXPECT_FALSE(engine::SdkScript::Current().journalAnalytics) << "analytics lines only with the developer log";
  // Comparing the whole list of addresses, not just looking for one, also proves that nothing else
  // was requested at startup.
  std::vector<std::string> asked;
  for (const auto& sent : http->Requests()) asked.push_back(sent.url);
  EXPECT_EQ(asked, (std::vector<std::string>{settings.internetCheckLink})) << "the location address is a placeholder";
}

TEST_F(Configuration, LaterSourcesWinSettingBySetting) {
  apply(options(kData + "override.yaml"));
  // The scene sets useDebug and the file does not, while both give a client version and a port.
  // That shows the merge works per setting: the file's 3.1 and 6100 replace the scene's 1.0 and
  // 5055, and useDebug stays.
  startWith("        useDebug: true\n");
  const MainSettings& settings = Main::Instance()->Settings();
  EXPECT_TRUE(Main::IsUseSever()) << "the file turns the server on";
  EXPECT_TRUE(Main::UseDebug()) << "the scene's own setting stays where no source names it";
  EXPECT_EQ(Main::ClientVersion(), "3.1");
  EXPECT_EQ(Main::GetIP(), "game.override.test");
  EXPECT_EQ(Main::GetPort(), 6100);
  EXPECT_EQ(settings.Support, "https://help.override.test");
  EXPECT_EQ(settings.hosts[6], "localhost") << "a host the file does not name keeps the shipped text";
  EXPECT_EQ(settings.OfficialRules.rfind("https://", 0), 0u);
}

TEST_F(Configuration, CommandLineWinsOverTheFiles) {
  // The file names a server too, so its host and port 6100 must both give way. The brackets keep
  // the colons of the IPv6 address apart from the port and are not part of the resulting host.
  apply(options(kData + "override.yaml", "[2001:db8::7]:7001", false, true));
  startWith("");
  EXPECT_TRUE(Main::IsUseSever());
  EXPECT_TRUE(Main::UseDebug());
  EXPECT_EQ(Main::GetIP(), "2001:db8::7");
  EXPECT_EQ(Main::GetPort(), 7001);

  // The second half needs an engine without a running scene and no layers left from the first
  // half. SetUp has to follow, because GoogleTest calls TearDown once more at the end.
  TearDown();
  SetUp();
  // Both the file and the scene turn the server on here, so the offline option has to beat two
  // sources at once.
  apply(options(kData + "override.yaml", std::nullopt, true));
  startWith("        isUseServer: true\n");
  EXPECT_FALSE(Main::IsUseSever());
  EXPECT_EQ(Main::GetIP(), "");
}

TEST_F(Configuration, TheSeedRepeatsTheDrawsOfARun) {
  // Plays one complete run with the given seed and returns eight numbers, taken in turn from the
  // game's generator and the engine's. It ends by rebuilding the fixture, so the next call starts
  // from the same state.
  const auto draws = [this](std::optional<uint32_t> seed) {
    ConfigurationOptions o;
    o.seed = seed;
    apply(o);
    startWith("");
    std::vector<int> out;
    for (int i = 0; i < 4; ++i) {
      out.push_back(tolvex::MM::DataManager().Random().Next(1000000));
      out.push_back(engine::PlatformRandom::Current().Int(0, 1000000));
    }
    TearDown();
    SetUp();
    return out;
  };
  // The first run is kept as the reference: the same seed must repeat all eight numbers, and
  // another seed must change at least one.
  const auto first = draws(7);
  EXPECT_EQ(draws(7), first);
  EXPECT_NE(draws(8), first);
}

TEST_F(Configuration, BadSourcesAreRefusedWithTheirReason) {
  // The reason is a part of the message and may stand anywhere in it, so some cases leave out the
  // path in front.
  struct Case {
    ConfigurationOptions options;
    std::string reason;
  };
  const Case cases[] = {
      {options(kData + "missing.yaml"), "cannot read the configuration file " + kData + "missing.yaml"},
      {options(kData + "bad_port.yaml"), kData + "bad_port.yaml: setting 'port': needs a port number from 0 to 65535, not '70000'"},
      {options(kData + "short_key.yaml"), kData + "short_key.yaml: setting 'messageKey': needs a text of 32 letters and digits"},
      {options(kData + "hosts_list.yaml"), "setting 'hosts': needs a map from Dremvale, DremvaleIPv4"},
      {options(kData + "broken.yaml"), "configuration file " + kData + "broken.yaml: bad YAML"},
      // Nine lines of aliases of aliases would expand to hundreds of millions of nodes.
      {options(kData + "aliases.yaml"),
       "configuration file " + kData + "aliases.yaml: bad YAML: line 2, column 8: aliases (*a) are not accepted"},
      {options(TOLVEX_TEST_DATA "/core/config"),
       "cannot read the configuration file " TOLVEX_TEST_DATA "/core/config: not a regular file"},
      {options("/dev/zero"), "cannot read the configuration file /dev/zero: not a regular file"},
      {options("", "localhost"), "--server needs HOST:PORT"},
      {options("", "localhost:1", true), "--offline and --server exclude each other"},
  };
  // Puts one known layer in place before the refusals. If Apply() stored layers before it had
  // checked its sources, the count after a failed call would no longer be 1.
  GameConfiguration::SetLayers({engine::Properties::ParseYaml("clientVersion: kept\n")});
  for (const Case& c : cases) {
    try {
      apply(c.options);
      ADD_FAILURE() << "accepted: " << c.reason;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
    // ASSERT ends the test here, since the later cases start from the same single layer.
    ASSERT_EQ(GameConfiguration::Layers().size(), 1u) << "a refused configuration changes nothing";
  }
}

TEST(MainSettings, ReadsEverySettingAndRefusesBadOnes) {
  MainSettings settings;
  // Enumerated settings are accepted by number or by name: scene 3 and AdminMail 1 are numbers,
  // while Oskel is a name. The maps fill single entries, which ServerIP and AdminMail then select,
  // so Host() gives 192.0.2.8. The unquoted 1.2 stays a text.
  settings.Read(engine::Properties::ParseYaml(
      "scene: 3\nisUseServer: true\nServerIP: Oskel\nAdminMail: 1\nuseDebug: yes\nport: 80\nclientVersion: 1.2\n"
      "GiftCardLink: https://gift.test\nhosts: {Oskel: 192.0.2.8}\nadminMails: {DremvaleSupport: s@x.test}\n"
      "messageKey: abcdefghijABCDEFGHIJ0123456789xy\nconnectionKey: TolKey\n"));
  EXPECT_EQ(settings.scene, tolvex::Enumerators::Scene::SCENE_MAIN_MENU);
  EXPECT_TRUE(settings.isUseServer);
  EXPECT_TRUE(settings.useDebug);
  EXPECT_EQ(settings.port, 80);
  EXPECT_EQ(settings.clientVersion, "1.2");
  EXPECT_EQ(settings.GiftCardLink, "https://gift.test");
  EXPECT_EQ(settings.Host(), "192.0.2.8");
  EXPECT_EQ(settings.AdminEmail(), "s@x.test");
  EXPECT_EQ(settings.connectionKey, "TolKey");
  // A directly given host goes before the one that ServerIP selects from the map.
  settings.serverHost = "direct.test";
  EXPECT_EQ(settings.Host(), "direct.test");

  // This has the right length of 32 characters and fails on its last one alone, so the refusal
  // comes from the check of the characters. It looks enough like a key to show whether messages
  // would reveal one.
  const char* const secret = "abcdefghijABCDEFGHIJ0123456789x!";
  struct Case {
    std::string yaml, reason;
  };
  // Several cases sit just past a limit: 4294967296 is one more than 32 bits can hold, and -1 is
  // one below the lowest port. A port of 1.5 is refused, not cut to 1, and the first ad unit id
  // fails for its capital B.
  const Case bad[] = {
      {"colour: red\n", "setting 'colour': unknown setting"},
      {"scene: SCENE_SPLASH\n", "setting 'scene': 'SCENE_SPLASH' is not a number or one of SCENE_START_LOADING"},
      {"ServerIP: Moon\n", "setting 'ServerIP': 'Moon' is not a number or one of Dremvale"},
      {"port: -1\n", "setting 'port': needs a port number"},
      {"port: 1.5\n", "setting 'port': needs a port number"},
      {"useDebug: maybe\n", "setting 'useDebug': setting is not a truth value"},
      {"hosts: {Mars: x}\n", "setting 'hosts': 'Mars' is not one of"},
      {std::string("messageKey: ") + secret + "\n", "setting 'messageKey': needs a text of 32 letters and digits"},
      {"connectionKey: \"\"\n", "setting 'connectionKey': needs a text of letters and digits"},
      {"- a\n- b\n", "the settings need a map"},
      {"rewardedAdUnitId: 00000000000000B2\n", "setting 'rewardedAdUnitId': needs 16 lower-case hexadecimal digits"},
      {"interstitialAdUnitId: abc\n", "setting 'interstitialAdUnitId': needs 16 lower-case hexadecimal digits"},
      {"adSdkKey: short\n", "setting 'adSdkKey': needs 86 letters, digits and '-'"},
      {"randomSeed: -1\n", "setting 'randomSeed': needs a whole number from 0 to 4294967295"},
      {"randomSeed: 4294967296\n", "setting 'randomSeed': needs a whole number from 0 to 4294967295"},
      {"ads: {rewarded: maybe}\n", "setting 'ads': 'maybe' is not one of available, none, fails"},
  };
  for (const Case& c : bad) {
    // A new object for each case keeps settings read before a refusal out of the next one.
    MainSettings scratch;
    try {
      scratch.Read(engine::Properties::ParseYaml(c.yaml));
      ADD_FAILURE() << "accepted: " << c.yaml;
    } catch (const std::runtime_error& e) {
      const std::string what = e.what();
      // Unlike the test of bad sources, this wants the message to begin with the reason, since no
      // file name comes before it.
      EXPECT_EQ(what.rfind(c.reason, 0), 0u) << what;
      EXPECT_EQ(what.find(secret), std::string::npos) << "a key's value never appears in a message";
    }
  }
}

TEST(GameConfiguration, ServerAddresses) {
  struct Case {
    std::string text;
    std::optional<std::pair<std::string, int>> address;
  };
  const std::string longestHost = std::string(248, 'a') + ".test";  // 253 characters, as DNS allows
  // The port must be 1 to 65535 here, so 0 is refused although the configuration file's range
  // includes it. One more letter makes the longest host 254 characters, which is too long. An IPv6
  // address without brackets is refused, because its last colon could belong to the address or to
  // the port.
  const Case cases[] = {
      {"game.test:5055", std::make_pair(std::string("game.test"), 5055)},
      {longestHost + ":80", std::make_pair(longestHost, 80)},
      {"a" + longestHost + ":80", std::nullopt},
      {"192.0.2.1:1", std::make_pair(std::string("192.0.2.1"), 1)},
      {"[2001:db8::1]:65535", std::make_pair(std::string("2001:db8::1"), 65535)},
      {"2001:db8::1:80", std::nullopt},
      {"game.test", std::nullopt},
      {"game.test:", std::nullopt},
      {":5055", std::nullopt},
      {"game.test:0", std::nullopt},
      {"game.test:65536", std::nullopt},
      {"game.test:80x", std::nullopt},
      {"game test:80", std::nullopt},
      {"[]:80", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(GameConfiguration::ParseServerAddress(c.text), c.address) << c.text;
}

}  // namespace
