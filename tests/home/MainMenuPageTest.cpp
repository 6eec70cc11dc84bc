#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HomeFixture.h"
#include "content/ContentTables.h"
#include "content/Item.h"
#include "core/IDataManager.h"
#include "core/IPlayerManager.h"
#include "core/ISoundManager.h"
#include "core/IStateManager.h"
#include "core/ITimerManager.h"
#include "core/IUIManager.h"
#include "core/StorageData.h"
#include "core/Utilites.h"
#include "engine/PlatformJournal.h"
#include "engine/SettingsStore.h"
#include "engine/input/UIInput.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "home/MainMenuPage.h"
#include "player/ActionParam.h"
#include "player/ClaimMessage.h"
#include "player/ClientMessage.h"
#include "player/Player.h"
#include "player/TournamentMessage.h"

namespace hometest {
namespace {

using tolvex::MainMenuPage;
using tolvex::Enumerators::ApplicationState;
using tolvex::Enumerators::ClientMod;
using tolvex::Enumerators::ClientStatus;
using tolvex::Enumerators::GlobalMessageStatus;
using tolvex::Enumerators::ItemType;
using tolvex::Enumerators::UIElementEnum;

const char* const kSlots[] = {"Panel_InfoShoes", "Panel_InfoCar", "Panel_InfoWatch", "Panel_InfoHouse",
                              "Panel_InfoGirlfriend"};

int32_t priceOf(ItemType kind, int32_t level) {
  return tolvex::ContentTables::Shared().itemTable.ItemOf(kind, level)->price;
}

// The home screen entered on a later start with the hints done (the schedule's own rows set what they test) and
// the newspaper closed; the app entry object carries the picture lookups.
class HomePageTest : public HomeTest {
 protected:
  void enterHome(bool server = false, bool hints = false) {
    tolvex::MM::DataManager().StorageData().isShowTutorPanels = hints;
    tolvex::MM::DataManager().StorageData().isSkipRateUs = true;
    settings->SetInt("isShowTutorPop", 1);
    settings->SetInt("isShowNextSeason", 1);
    loadScene("HomeTest",
              "objects:\n  - name: Main\n"
              "    components: [{type: Main, scene: SCENE_ADMIN, isUseServer: " + std::string(server ? "true" : "false") + "}]\n"
              "    children: [{prefab: SpriteContainer}]\n"
              "  - name: EventSystem\n    components: [EventSystem]\n  - prefab: canvas/MainMenu\n");
    tolvex::MM::StateManager().ChangeApplicationState(ApplicationState::STATE_MAIN_MENU);
    run(0.1);
  }
};

class MainMenuPageTest : public HomePageTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    startOffline();
    enterHome();
    player().globalMassagesPack = {};
  }
  static std::shared_ptr<MainMenuPage> page() {
    return tolvex::MM::UIManager().GetUIClass<MainMenuPage>(UIElementEnum::PAGE_MAIN_MENU);
  }
  static void setLevels(int32_t shoes, int32_t car, int32_t watch, int32_t house, int32_t girlfriend) {
    tolvex::Player& p = player();
    p.ShoesLevel = shoes;
    p.CarLevel = car;
    p.WatchLevel = watch;
    p.HouseLevel = house;
    p.GirlfriendLevel = girlfriend;
  }
  // The slots whose arrow is green with its tap text and new button shown, as a string of kinds ("C", "G", ...).
  static std::string lit() {
    std::string kinds;
    for (int i = 0; i < 5; ++i) {
      const std::string slot = std::string("mainmenupage/") + kSlots[i];
      const bool green = shown(slot + "/Image_UpArrow") &&
                         at(slot + "/Image_UpArrow").GetComponent<engine::Image>()->GetColor() == engine::Color::Green();
      const bool shownNew = shown(slot + "/Button_New") && shown(slot + "/Text_Tap");
      EXPECT_EQ(green, shownNew) << slot;
      if (green) kinds += "SCWHG"[i];
    }
    return kinds;
  }
};

// The badge counts waiting voicemails of sad clients, the first contest result if waiting, waiting client
// e-mails, and waiting claims that do not carry an empty code.
TEST_F(MainMenuPageTest, TheUnreadBadgeCountsWhatWaits) {
  const engine::DateTime now = tolvex::MM::TimerManager().ServerTime();
  const auto claim = [](std::optional<std::string> code, GlobalMessageStatus status) {
    auto message = std::make_shared<tolvex::ClaimMessage>();
    message->Code = std::move(code);
    message->SetMessageStatus(status);
    return message;
  };
  const auto result = [](GlobalMessageStatus status) {
    auto message = std::make_shared<tolvex::TournamentMessage>();
    message->SetMessageStatus(status);
    return message;
  };
  const auto email = [](GlobalMessageStatus status) {
    auto message = std::make_shared<tolvex::ClientMessage>();
    message->SetMessageStatus(status);
    return message;
  };
  struct Case {
    const char* what;
    std::function<void(tolvex::Player&)> set;
    int32_t count;
  };
  const engine::TimeSpan minute = engine::TimeSpan::FromMinutes(1);
  const std::vector<Case> cases = {
      {"nothing", [](tolvex::Player&) {}, 0},
      {"a sad client's voicemail", [&](tolvex::Player& p) { p.clients[0].mod = ClientMod::SAD, p.clients[0].redMessageTime = now + minute; }, 1},
      {"a read voicemail",
       [&](tolvex::Player& p) {
         p.clients[0].mod = ClientMod::SAD, p.clients[0].redMessageTime = now + minute;
         p.clients[0].isReadRedMessage = true;
       },
       0},
      {"a voicemail whose time is up", [&](tolvex::Player& p) { p.clients[0].mod = ClientMod::SAD, p.clients[0].redMessageTime = now; }, 0},
      {"an unavailable client",
       [&](tolvex::Player& p) {
         p.clients[0].mod = ClientMod::SAD, p.clients[0].redMessageTime = now + minute;
         p.clients[0].status = ClientStatus::UNAVALIABLE;
       },
       0},
      {"the first result waiting", [&](tolvex::Player& p) { p.globalMassagesPack.packOfTournamentMessages = {result(GlobalMessageStatus::WAITING), result(GlobalMessageStatus::WAITING)}; }, 1},
      {"only a later result waiting", [&](tolvex::Player& p) { p.globalMassagesPack.packOfTournamentMessages = {result(GlobalMessageStatus::VIEWED), result(GlobalMessageStatus::WAITING)}; }, 0},
      {"two waiting e-mails and a viewed one",
       [&](tolvex::Player& p) {
         p.globalMassagesPack.packOfClientMessages = {email(GlobalMessageStatus::WAITING), email(GlobalMessageStatus::VIEWED), email(GlobalMessageStatus::WAITING)};
       },
       2},
      {"claims: a code, an empty code, no code, a viewed one",
       [&](tolvex::Player& p) {
         p.globalMassagesPack.packOfClaimMessages = {claim("GIFT-1", GlobalMessageStatus::WAITING), claim("", GlobalMessageStatus::WAITING),
                                                     claim(std::nullopt, GlobalMessageStatus::WAITING), claim("GIFT-2", GlobalMessageStatus::VIEWED)};
       },
       2},
  };
  for (const Case& c : cases) {
    tolvex::Player record = player();
    for (auto& client : record.clients) client.mod = ClientMod::NORMAL;
    c.set(record);
    EXPECT_EQ(MainMenuPage::CountUnread(record, now), c.count) << c.what;
  }
  // On the page: hidden at 0, the count as text otherwise.
  page()->CheckCountMessages();
  EXPECT_FALSE(shown("mainmenupage/Button_CheckMessages/Image_NewMessageBack"));
  player().globalMassagesPack.packOfClientMessages = {email(GlobalMessageStatus::WAITING), email(GlobalMessageStatus::WAITING)};
  page()->CheckCountMessages();
  EXPECT_TRUE(shown("mainmenupage/Button_CheckMessages/Image_NewMessageBack"));
  EXPECT_EQ(text("mainmenupage/Button_CheckMessages/Image_NewMessageBack/Text_NewMessageScore"), "2");
}

// The store, community and other-game offers by the start count and their counters in the settings store, one
// visit per row, and the rating offer's counter rule.
TEST_F(MainMenuPageTest, ThePopupScheduleFollowsItsCounters) {
  struct Row {
    const char* key;
    const char* popup;
    int32_t sessions;
    std::optional<int> counter;  // none: never written
    std::optional<int> written;  // none: left as it was
    bool shows;
  };
  const std::vector<Row> rows = {
      {"iapShowCounter", "storepopup", 2, std::nullopt, std::nullopt, false},
      {"iapShowCounter", "storepopup", 3, std::nullopt, 0, true},
      {"iapShowCounter", "storepopup", 3, 0, 1, false},
      {"iapShowCounter", "storepopup", 9, 4, 5, true},
      {"discordShowCounter", "discordpopup", 3, std::nullopt, std::nullopt, false},
      {"discordShowCounter", "discordpopup", 4, std::nullopt, 0, true},
      {"discordShowCounter", "discordpopup", 4, 2, 3, false},
      {"discordShowCounter", "discordpopup", 4, 3, 4, true},
      {"anotherGameShowCounter", "anothergamedownloadpopup", 4, std::nullopt, std::nullopt, false},
      {"anotherGameShowCounter", "anothergamedownloadpopup", 5, std::nullopt, 0, true},
      {"anotherGameShowCounter", "anothergamedownloadpopup", 5, 3, 4, false},
      {"anotherGameShowCounter", "anothergamedownloadpopup", 5, 4, 5, true},
  };
  tolvex::IPlayerManager& players = tolvex::MM::PlayerManager();
  tolvex::IUIManager& ui = tolvex::MM::UIManager();
  for (const Row& row : rows) {
    const std::string what = std::string(row.key) + " sessions " + std::to_string(row.sessions);
    for (const char* key : {"iapShowCounter", "discordShowCounter", "anotherGameShowCounter"}) settings->DeleteKey(key);
    if (row.counter) settings->SetInt(row.key, *row.counter);
    players.IsIAPWasShown(false);
    players.IsDiscordWasShown(false);
    players.IsAnotherGameDownloadWasShown(false);
    tolvex::MM::DataManager().StorageData().sessionsCounter = row.sessions;
    ui.HideElements();
    ui.ShowPage(UIElementEnum::PAGE_MAIN_MENU);
    EXPECT_EQ(shown(row.popup), row.shows) << what;
    EXPECT_EQ(settings->HasKey(row.key) ? std::optional<int>(settings->GetInt(row.key)) : std::nullopt, row.written)
        << what;
  }
  // Once per run: a second visit leaves the counter alone.
  settings->SetInt("iapShowCounter", 4);
  ui.ShowPage(UIElementEnum::PAGE_MAIN_MENU);
  EXPECT_EQ(settings->GetInt("iapShowCounter"), 4);
  // The community switch off stops its offers.
  players.IsDiscordWasShown(false);
  settings->SetInt("isShowDiscord", 0);
  settings->SetInt("discordShowCounter", 3);
  ui.ShowPage(UIElementEnum::PAGE_MAIN_MENU);
  EXPECT_EQ(settings->GetInt("discordShowCounter"), 3);

  struct Rate {
    int32_t sessions, before, after;
    bool shows;
  };
  for (const Rate& r : std::vector<Rate>{{1, 1, 2, false}, {2, 3, 16, true}, {2, 4, 4, false}, {5, 30, 31, true},
                                         {5, 31, 31, false}, {7, 45, 46, true}}) {
    tolvex::StorageData storage;
    storage.sessionsCounter = r.sessions;
    storage.rateCounter = r.before;
    EXPECT_EQ(MainMenuPage::RateRule(storage), r.shows) << r.before;
    EXPECT_EQ(storage.rateCounter, r.after) << r.before;
  }
  tolvex::StorageData& storage = tolvex::MM::DataManager().StorageData();
  storage.isSkipRateUs = false;
  storage.sessionsCounter = 2;
  storage.rateCounter = 3;
  ui.HideElements();
  ui.ShowPage(UIElementEnum::PAGE_MAIN_MENU);
  EXPECT_TRUE(shown("rateandroidpopup"));
  EXPECT_EQ(storage.rateCounter, 16);
}

// Which slot lights by the five levels: the buying order's next kind when the cash covers its price; a kind at its
// top level hides its arrow and never blocks the others.
TEST_F(MainMenuPageTest, TheUpgradeArrowLightsTheNextKindOfTheBuyingOrder) {
  struct Row {
    const char* what;
    int32_t shoes, car, watch, house, girlfriend;
    std::string lit;
  };
  const std::vector<Row> rows = {
      {"a fresh player", 0, 0, 0, 0, 0, "C"},
      {"after the car", 0, 1, 0, 0, 0, "G"},
      {"after the girlfriend", 0, 1, 0, 0, 1, "H"},
      {"after the house", 0, 1, 0, 1, 1, "S"},
      {"after the shoes", 1, 1, 0, 1, 1, "W"},
      {"a full cycle", 1, 1, 1, 1, 1, "C"},
      // A level above the required one meets the requirement: one rule with the vanity item popup.
      {"the car two ahead", 0, 2, 0, 0, 0, "G"},
      {"the girlfriend at her top level", 5, 6, 5, 5, 5, "H"},
  };
  for (const Row& row : rows) {
    setLevels(row.shoes, row.car, row.watch, row.house, row.girlfriend);
    player().tolvexCash = 1'000'000'000'000ULL;
    page()->CheckItems(false);
    EXPECT_EQ(lit(), row.lit) << row.what;
  }
  EXPECT_FALSE(shown("mainmenupage/Panel_InfoGirlfriend/Image_UpArrow")) << "the girlfriend is at her top level";
  EXPECT_TRUE(shown("mainmenupage/Panel_InfoHouse/Image_UpArrow"));

  // The cash must cover the price of the next item.
  setLevels(0, 0, 0, 0, 0);
  player().tolvexCash = static_cast<uint64_t>(priceOf(ItemType::CAR, 1)) - 1;
  page()->CheckItems(false);
  EXPECT_EQ(lit(), "");
  EXPECT_TRUE(shown("mainmenupage/Panel_InfoCar/Image_UpArrow")) << "the white arrow stays";
  player().tolvexCash += 1;
  page()->CheckItems(false);
  EXPECT_EQ(lit(), "C");

  // A level the catalogue lacks (levels can drop and come back from the server) counts 0 and keeps the picture.
  setLevels(99, 0, 0, 0, 0);
  EXPECT_EQ(page()->CheckItems(false), 525 + 100 + 1'100 + 250);
  EXPECT_EQ(text("mainmenupage/Panel_InfoShoes/Image_PriceBack/Text_Price"), "$ 0");
  EXPECT_FALSE(shown("mainmenupage/Panel_InfoShoes/Image_UpArrow"));
}

TEST(MainMenuPageCountUp, StepsATenthOfTheDifferenceAndAtLeastOne) {
  struct Row {
    uint64_t razn, step;
  };
  for (const Row& row : std::vector<Row>{{0, 1}, {9, 1}, {10, 1}, {25, 2}, {1000, 100}, {1005, 100}, {123456789, 12345679}})
    EXPECT_EQ(MainMenuPage::CountUpStep(row.razn), row.step) << row.razn;
}

// An upgrade echo counts the net worth up in tenths every 0.15 s, from 0.5 s after the money leaves (1.5 s for the
// car), and ends exactly on the new net worth; with the net worth fallen meanwhile it shows the new value at once.
TEST_F(MainMenuPageTest, TheNetWorthCountsUpAfterAnUpgrade) {
  setLevels(0, 0, 0, 0, 0);
  player().netWorthCash = 1'000.0f;
  const int32_t price = priceOf(ItemType::CAR, 1);
  player().tolvexCash = static_cast<uint64_t>(price);
  tolvex::IUIManager& ui = tolvex::MM::UIManager();
  ui.HideElements();
  ui.ShowPage(UIElementEnum::PAGE_MAIN_MENU);
  // Before: 1,000 of cash and the items 25 + 525 + 100 + 1,100 + 250; the car's second level adds 1,000.
  ASSERT_EQ(page()->CheckItems(false), 2'000);
  EXPECT_EQ(text("mainmenupage/Text_Score"), "$3, 000");
  tolvex::IPlayerManager& players = tolvex::MM::PlayerManager();
  players.ChangePlayerData("ChangeTolvexCash", {price, false});
  players.ChangePlayerData("UpgradeItem", {static_cast<int32_t>(ItemType::CAR)});
  EXPECT_EQ(page()->ChangedItem(), 1) << "the car's picture changed";
  EXPECT_TRUE(shown("mainmenupage/Panel_Cars/Image_Car/Image_Highlight"));
  ASSERT_EQ(page()->CheckItems(false), 3'000);
  run(1.5 + 0.5 + 0.1);
  EXPECT_EQ(text("mainmenupage/Text_Score"), "$3, 000") << "nothing counted before the first period";
  run(0.1);
  EXPECT_EQ(text("mainmenupage/Text_Score"), "$3, 100") << "a tenth of the 1,000 gained";
  run(0.15);
  EXPECT_EQ(text("mainmenupage/Text_Score"), "$3, 200");
  run(2.0);
  EXPECT_EQ(text("mainmenupage/Text_Score"), "$4, 000");

  // The next upgrade's echo finds the net worth fallen below what the text shows (the house is gone): the cash is
  // 0 and the items 25 + 1,525 + 100 + 0 + 2,250.
  player().netWorthCash = 0.0f;
  player().HouseLevel = -1;
  player().tolvexCash = static_cast<uint64_t>(priceOf(ItemType::GIRLFRIEND, 1));
  players.ChangePlayerData("UpgradeItem", {static_cast<int32_t>(ItemType::GIRLFRIEND)});
  run(1.1);
  EXPECT_EQ(text("mainmenupage/Text_Score"), "$3, 900");
}

// A closed client whose unlock amount the items value reaches opens at the first check, with the new-client
// popup; the next-client panel names the following one.
TEST_F(MainMenuPageTest, AClientOpensWhenTheItemsValueReachesItsAmount) {
  player().clients[1].status = ClientStatus::CLOSED;
  player().clients[1].tolvexCashToUnlock = 0;
  page()->CheckClient(0);
  EXPECT_EQ(player().clients[1].status, ClientStatus::OPENED);
  EXPECT_TRUE(shown("newclientopenedpopup"));
  EXPECT_TRUE(shown("mainmenupage/Image_PaperCharacterInfoPanel"));
  EXPECT_EQ(text("mainmenupage/Image_PaperCharacterInfoPanel/Text_Score"), "At $5, 000") << "Dave unlocks at 5,000";
  EXPECT_EQ(text("mainmenupage/Image_PaperCharacterInfoPanel/Text_NameAndLV"), "Dave - LV1") << "his first level";
}

// With a server, a level-up that has not come back is not asked again: two checks send one request.
class MainMenuPageServerTest : public HomePageTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    startWithServer();
    enterHome(true);
  }
  int levelUpsSent() {
    int count = 0;
    for (const auto& data : network.queued) count += data.actionToInvoke == "ClientLvlUp" ? 1 : 0;
    return count;
  }
};

TEST_F(MainMenuPageServerTest, AClientLevelUpGoesOutOnceUntilItsEcho) {
  const auto home = tolvex::MM::UIManager().GetUIClass<MainMenuPage>(UIElementEnum::PAGE_MAIN_MENU);
  ASSERT_TRUE(home);
  network.queued.clear();
  player().clients[1].status = ClientStatus::CLOSED;
  player().clients[1].tolvexCashToUnlock = 0;
  home->CheckClient(0);
  home->CheckClient(0);
  EXPECT_EQ(levelUpsSent(), 1);
  const auto queued = network.queued;
  network.queued.clear();
  for (const auto& data : queued) players().PlayerDataWasSync(data);
  EXPECT_EQ(player().clients[1].status, ClientStatus::OPENED);
  home->CheckClient(0);
  EXPECT_EQ(levelUpsSent(), 0) << "the opened client's next level needs more than 0";
}

// Once the newspaper is closed the competition panel and the net-worth button take turns every 5 s on the game
// clock: the one in front fades out, then the other fades in, each in a quarter of a second at 60 frames a second.
TEST_F(MainMenuPageTest, TheCompetitionPanelAndTheNetWorthTakeTurnsEveryFiveSeconds) {
  if (shown("mainmenupage/Panel_Goldie")) {
    tapAnywhere();
    run(0.02);
  }
  ASSERT_FALSE(shown("mainmenupage/Panel_Goldie"));
  const auto alpha = [](const char* path) { return at(path).GetComponent<engine::CanvasGroup>()->Alpha(); };
  const double frame = 1.0 / 60.0;
  std::vector<double> fullyIn;  // when either came to stand fully in front
  std::vector<double> fadeStarts;
  float lastIFC = alpha("mainmenupage/IFC_Panel/Image");
  float lastNetWorth = alpha("mainmenupage/IFC_Panel/Button_NetWorth");
  for (double t = frame; t < 21.0; t += frame) {
    run(frame, frame);
    const float ifc = alpha("mainmenupage/IFC_Panel/Image");
    const float netWorth = alpha("mainmenupage/IFC_Panel/Button_NetWorth");
    EXPECT_FALSE(ifc > 0.0f && ifc < 1.0f && netWorth > 0.0f) << "the other fades in only once one is out, t=" << t;
    if ((ifc == 1.0f && lastIFC < 1.0f) || (netWorth == 1.0f && lastNetWorth < 1.0f)) fullyIn.push_back(t);
    if ((ifc < 1.0f && lastIFC == 1.0f) || (netWorth < 1.0f && lastNetWorth == 1.0f)) fadeStarts.push_back(t);
    lastIFC = ifc;
    lastNetWorth = netWorth;
  }
  ASSERT_EQ(fadeStarts.size(), 4u);
  ASSERT_EQ(fullyIn.size(), 4u);
  EXPECT_NEAR(fadeStarts[0], 5.0, 0.1) << "5 s after the newspaper closed";
  for (std::size_t i = 0; i < fadeStarts.size(); ++i) {
    if (i > 0) {
      EXPECT_NEAR(fadeStarts[i] - fadeStarts[i - 1], 5.0, 2 * frame);
    }
    EXPECT_NEAR(fullyIn[i] - fadeStarts[i], 0.5, 3 * frame) << "a quarter of a second out, then one in";
  }
}

// The home screen whose scene is loaded before the services start, so that the sound service finds the scene's
// sound holder and the newspaper narration has its clip; the platform journal records what plays.
class NewspaperTest : public MainMenuPageTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    loadScene("HomeTest",
              "objects:\n  - name: Main\n"
              "    components: [{type: Main, scene: SCENE_ADMIN, isUseServer: false}]\n"
              "    children: [{prefab: SpriteContainer}]\n"
              "  - name: EventSystem\n    components: [EventSystem]\n  - prefab: canvas/MainMenu\n");
    startOffline();
    tolvex::MM::DataManager().StorageData().isShowTutorPanels = false;
    tolvex::MM::DataManager().StorageData().isSkipRateUs = true;
    settings->SetInt("isShowTutorPop", 1);
    settings->SetInt("isShowNextSeason", 1);
    // A fresh player can buy the car: its slot would light if anything showed its buttons.
    player().tolvexCash = 1'000'000;
    tolvex::MM::DataManager().Random().seed(3);  // the narration is drawn from the game's generator
    engine::PlatformJournal::Clear();
    tolvex::MM::StateManager().ChangeApplicationState(ApplicationState::STATE_MAIN_MENU);
    frame(0.001);
  }
  static std::vector<std::string> sounds() {
    std::vector<std::string> played;
    for (const std::string& line : engine::PlatformJournal::Drain())
      if (line.rfind("sound: ", 0) == 0) played.push_back(line.substr(7));
    return played;
  }
  // Whether each slot's buttons show: the tap text, the new button, the up arrow and the information button.
  static bool slotButtonsShown(const char* slot, bool shownNow) {
    const std::string root = std::string("mainmenupage/") + slot;
    bool all = true;
    for (const char* part : {"/Button_New", "/Image_UpArrow", "/Button_Info"}) all &= shown(root + part) == shownNow;
    return all;
  }
};

// The narration plays its clip once the page shows, the slot buttons hidden meanwhile (an echo that checks the
// upgrades leaves the arrows hidden too); at the clip's end the newspaper goes, the rising sound plays and the
// buttons come back.
TEST_F(NewspaperTest, TheNarrationRunsItsClipWithTheSlotButtonsHidden) {
  ASSERT_TRUE(shown("mainmenupage/Panel_Goldie"));
  EXPECT_THAT(sounds(), ::testing::Contains("NewspaperDialouge_3")) << "the drawn narration, 5.7 s long";
  for (const char* slot : kSlots) EXPECT_TRUE(slotButtonsShown(slot, false)) << slot;
  // The echo of a change checks the upgrades again: the car lights, but no arrow comes back.
  page()->CheckItems(false);
  for (const char* slot : kSlots) EXPECT_FALSE(shown(std::string("mainmenupage/") + slot + "/Image_UpArrow")) << slot;

  run(5.6, 1.0 / 64);
  EXPECT_TRUE(shown("mainmenupage/Panel_Goldie")) << "the clip still plays";
  EXPECT_THAT(sounds(), ::testing::Not(::testing::Contains("Rising_Newspaper")));
  run(0.2, 1.0 / 64);
  EXPECT_FALSE(shown("mainmenupage/Panel_Goldie"));
  EXPECT_THAT(sounds(), ::testing::Contains("Rising_Newspaper"));
  for (const char* slot : kSlots) {
    const std::string root = std::string("mainmenupage/") + slot;
    EXPECT_TRUE(shown(root + "/Image_UpArrow")) << slot;
    EXPECT_TRUE(shown(root + "/Button_Info")) << slot;
  }
  EXPECT_EQ(lit(), "C") << "the buttons back, the car lit";
}

// A tap during the narration stops its clip and closes the newspaper at once.
TEST_F(NewspaperTest, ATapStopsTheNarration) {
  ASSERT_TRUE(shown("mainmenupage/Panel_Goldie"));
  run(1.0, 1.0 / 64);
  ASSERT_TRUE(tolvex::MM::SoundManager().CheckIsSFxPlaying(tolvex::Enumerators::SFXCode::NewspaperDialouge_3));
  sounds();
  tapAnywhere();
  EXPECT_FALSE(shown("mainmenupage/Panel_Goldie"));
  EXPECT_FALSE(tolvex::MM::SoundManager().CheckIsSFxPlaying(tolvex::Enumerators::SFXCode::NewspaperDialouge_3));
  EXPECT_THAT(sounds(), ::testing::Contains("Rising_Newspaper"));
  EXPECT_TRUE(shown("mainmenupage/Panel_InfoCar/Image_UpArrow"));
  // The narration's own end, 5.7 s after it began, closes nothing a second time.
  run(5.0, 1.0 / 64);
  EXPECT_THAT(sounds(), ::testing::Not(::testing::Contains("Rising_Newspaper")));
}

// On the first start, shown again by a tap's own handler (whose press the frames see only afterwards), the page does
// not take that press as a tap on its first hint; the next tap moves the hints on.
TEST_F(HomePageTest, ThePressOfTheTapThatShowsThePageLeavesItsHintOpen) {
  startOffline();
  tolvex::MM::DataManager().StorageData().sessionsCounter = 1;
  enterHome(false, true);
  const std::string hint1 = "mainmenupage/Panel_HereAreYourClients", hint2 = "mainmenupage/Panel_TutorialForMyStocks";
  ASSERT_TRUE(shown(hint1)) << "the newspaper, with no narration clip, closes at once";
  const auto page = tolvex::MM::UIManager().GetUIClass<MainMenuPage>(UIElementEnum::PAGE_MAIN_MENU);
  page->Hide();
  engine::UIInput::TapEmpty();
  page->Show();
  run(0.1);
  EXPECT_TRUE(shown(hint1));
  tapAnywhere();
  EXPECT_FALSE(shown(hint1));
  EXPECT_TRUE(shown(hint2));
}

}  // namespace
}  // namespace hometest
