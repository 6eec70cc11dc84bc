/*
 * Tests the wheel manager: drawing companies onto the slots, taking stakes out of a working copy
 * of the client, settling a spin into the player record, and reacting to confirmed changes. A test
 * starts the wheel, draws with GenerateCompanys, stakes, and passes the slot the wheel stopped on
 * to CheckWinCompany. Results are read from the record, the manager's copy, the ordered `calls`
 * list of page requests and the sounds in the platform journal. The timed checks, sounds and ad
 * count move on only as the tests step frames, 60 to the second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "WheelFixture.h"
#include "core/SoundComponents.h"
#include "engine/PlatformJournal.h"
#include "core/IPlayerManager.h"
#include "net/IADManager.h"
#include "player/ActionParam.h"
#include "player/Parser.h"

namespace wheeltest {
namespace {

using namespace tolvex;
using Enumerators::ApplicationState;
using Enumerators::CompanyName;
using enum Enumerators::UIElementEnum;

int countOf(const ITradeWheelManager::Slots& slots, CompanyName company) {
  return static_cast<int>(std::count(slots.begin(), slots.end(), company));
}

// Reports an ad as loaded whatever type is asked for and counts the ones shown. A wrong caller
// fails the test through EXPECT_EQ but is still counted, so the count stays the number of
// requests.
class RecordingAds : public IADManager {
 public:
  void Reward(std::vector<std::string>) override {}
  bool IsLoaded(Enumerators::AdsType) const override { return loaded; }
  void ShowAD(Enumerators::AdsType, Enumerators::AdsCaller caller) override {
    EXPECT_EQ(caller, Enumerators::AdsCaller::ROTATE_RULETTE);
    ++shown;
  }
  bool loaded = true;
  int shown = 0;
};

class TradeWheelManagerTest : public WheelTest {
 protected:
  // Set in the constructor because gtest builds the fixture before it runs SetUp, so the flag is
  // already in place there.
  TradeWheelManagerTest() { gameAssets = true; }
  // The game's sound holder in the scene, for the sound service to find as it starts.
  void loadSounds() {
    // The component types are registered before the scene is loaded, so they are known when the
    // prefab is built. Call this before startWheel.
    tolvex::RegisterSoundComponents();
    loadScene("Sounds", "objects:\n  - name: Canvas\n    children: [{prefab: ui/SoundHolder}]\n");
  }
  // The sounds the platform played since the last call, by clip name.
  static std::vector<std::string> played() {
    // Draining empties the journal, so a call whose result is ignored just discards earlier
    // sounds. Other journal lines are dropped with them. The prefix "sound: " is seven characters
    // long, so "sound: Med_Investment" gives "Med_Investment".
    std::vector<std::string> sounds;
    for (const std::string& line : engine::PlatformJournal::Drain())
      if (line.rfind("sound: ", 0) == 0) sounds.push_back(line.substr(7));
    return sounds;
  }
};

TEST_F(TradeWheelManagerTest, EveryDrawHasThreeCompaniesAndTheirSlotCounts) {
  startWheel(false);
  int rareDraws = 0;
  constexpr int kDraws = 500;
  for (int d = 0; d < kDraws; ++d) {
    wheel().GenerateCompanys(nullptr);
    const auto& companies = wheel().LogoCompany();
    const std::set<CompanyName> distinct{companies[0].companyName, companies[1].companyName,
                                         companies[2].companyName};
    // An assertion, not an expectation: with a company drawn twice, the slot counts below would
    // add up two entries and mean nothing.
    ASSERT_EQ(distinct.size(), 3u);
    EXPECT_EQ(companies[0].winChance, 0.5f);
    EXPECT_EQ(companies[1].winChance, 0.25f);
    // The third company has one of two chances: 0.125 with two slots, or 0.06 with a single slot
    // in the rare draw. The exact float comparison works as long as the manager stores the
    // constant and does not calculate it.
    const bool rare = companies[2].winChance == 0.06f;
    if (!rare) {
      EXPECT_EQ(companies[2].winChance, 0.125f);
    }
    rareDraws += rare ? 1 : 0;

    const auto& slots = *wheel().WheelCompanys();
    EXPECT_EQ(countOf(slots, companies[0].companyName), 8);
    EXPECT_EQ(countOf(slots, companies[1].companyName), 4);
    EXPECT_EQ(countOf(slots, companies[2].companyName), rare ? 1 : 2);
    // The outside companies take the last slots.
    const std::size_t inside = rare ? 13 : 14;
    // The three companies fill 8 + 4 + 2 = 14 slots, or 8 + 4 + 1 = 13 in a rare draw. The loop
    // therefore covers the last two or three of the sixteen.
    for (std::size_t s = inside; s < slots.size(); ++s) EXPECT_EQ(distinct.count(slots[s]), 0u) << s;
  }
  // About one draw in five; far outside that the draw is not uniform.
  EXPECT_GT(rareDraws, kDraws / 5 - 40);
  // 500 draws at one in five give 100 on average, so 61 to 139 pass. The standard deviation is
  // about 9, which puts a uniform draw outside this band only very rarely.
  EXPECT_LT(rareDraws, kDraws / 5 + 40);
}

TEST_F(TradeWheelManagerTest, ASeededRunDrawsTheSameWheelAndADriftedLayoutIsMadeAgain) {
  startWheel(false, 11);
  wheel().GenerateCompanys(nullptr);
  // Taken by value: WheelCompanys points at the manager's own slots, which the next draw
  // overwrites, and a reference would compare the new layout with itself.
  const auto first = *wheel().WheelCompanys();
  // Seeding again with the value given to startWheel must repeat the draw. This holds only while
  // nothing else takes a number from the shared generator between the seeding and the draw.
  MM::DataManager().Random().seed(11);
  wheel().GenerateCompanys(nullptr);
  EXPECT_EQ(*wheel().WheelCompanys(), first);

  ITradeWheelManager::Slots drifted{};
  // Every slot gets the first company, so its count is far above the eight it should have and the
  // periodic check has something to find.
  drifted.fill(wheel().LogoCompany()[0].companyName);
  wheel().WheelCompanys(drifted);
  for (int f = 0; f < 60; ++f) frame();  // one second: not checked yet
  EXPECT_EQ(*wheel().WheelCompanys(), drifted);
  // With the 60 frames above this makes 130, a little over two seconds, by which time the check
  // must have run and drawn the layout properly.
  for (int f = 0; f < 70; ++f) frame();
  EXPECT_EQ(countOf(*wheel().WheelCompanys(), wheel().LogoCompany()[0].companyName), 8);
}

TEST_F(TradeWheelManagerTest, StakesComeOutOfTheClientCopyAndNeverExceedIt) {
  startWheel(false);
  fillUI();
  Client& bob = player().clients[0];
  // Set on the record before the draw, because GenerateCompanys makes the copy that the stakes
  // come out of.
  bob.clientCash = 1000;
  wheel().GenerateCompanys(&bob);
  ASSERT_TRUE(wheel().IsClient());
  wheel().ShowInvestment(1);
  wheel().RemoveClientMoney(500);
  EXPECT_EQ(wheel().GetClientMoney(), 500u);
  // A new stake replaces the old one on the same company: the 500 goes back first, so 1000 - 200
  // leaves 800, not 300.
  wheel().RemoveClientMoney(200);
  EXPECT_EQ(wheel().GetClientMoney(), 800u);
  // The stake is cut to what is there: 800 in the copy plus the 200 returned gives 1000, and the
  // copy drops to 0.
  wheel().RemoveClientMoney(5000);
  EXPECT_EQ(wheel().LogoCompany()[1].invest, 1000);
  EXPECT_EQ(wheel().GetClientMoney(), 0u);
  EXPECT_TRUE(wheel().CheckInvestMoney());
  EXPECT_EQ(bob.clientCash, 1000) << "the record is untouched until the settlement";
  // One request to show the investment, then one refresh of the companies for each of the three
  // stakes, the cut one included.
  EXPECT_EQ(calls, (Calls{"page.ShowInvestment", "page.SetCompanys", "page.SetCompanys", "page.SetCompanys"}));

  // A refresh of the copy keeps the stakes out of it: the record's cash is the copy and the stakes together.
  wheel().NumInvestment(0);
  wheel().RemoveClientMoney(0);
  wheel().NumInvestment(1);
  // Replaces the 1000 staked on the second company. The refresh must then give 1000 - 300 = 700;
  // copying the record's cash alone would give 1000.
  wheel().RemoveClientMoney(300);
  enter(ApplicationState::STATE_TRADE_WHEEL);
  manager().SyncPlayerDataEvent().Raise("SetTimingCash");
  EXPECT_EQ(wheel().GetClientMoney(), 700u);
}

TEST_F(TradeWheelManagerTest, ASettledSpinChangesTheRecordAndSoundsTheResult) {
  loadSounds();
  startWheel(false);
  fillUI();
  RecordingAds ads;
  wheel().SetAdManager(&ads);
  enter(ApplicationState::STATE_TRADE_WHEEL);
  Client& bob = player().clients[0];
  bob.clientCash = 1000;
  wheel().GenerateCompanys(&bob);
  const int32_t winning = stakeOn(0, 100);
  // The cash before the spin is the base of the percentage that picks the sounds: 1100 after 1000
  // is a gain of 10 %.
  wheel().CashBefore(1000);
  calls.clear();
  EXPECT_EQ(wheel().CheckWinCompany(winning), 0);
  // A stake of 100 at a chance of 0.5 pays 200, so 1000 - 100 + 200 = 1100.
  EXPECT_EQ(bob.clientCash, 1100);
  EXPECT_EQ(wheel().Client()->clientCash, 1100);
  EXPECT_FALSE(wheel().CheckInvestMoney());
  EXPECT_EQ(calls, (Calls{"page.ShowWin"}));
  // A gain of 10 %: the chart and investment effects of the medium band, then Bob's own line and the assistant's.
  played();
  for (int f = 0; f < 60 * 6; ++f) frame();
  const std::vector<std::string> sounds = played();
  ASSERT_EQ(sounds.size(), 4u) << ::testing::PrintToString(sounds);
  EXPECT_EQ(sounds[0], "Client_Chart_Rising_Med");
  EXPECT_EQ(sounds[1], "Med_Investment");
  // Only the start of the name is compared, since the number at its end depends on which voice
  // line is drawn.
  EXPECT_EQ(sounds[2].rfind("Bob_Med_Net_Gain_", 0), 0u) << sounds[2];
  EXPECT_EQ(sounds[3].rfind("Med_Net_Gain_", 0), 0u) << sounds[3];

  // The interstitial comes with the eighth finished result sequence, and only then.
  for (int spin = 1; spin <= 8; ++spin) {
    // The first pass only lets the winning spin's sequence finish. Later passes start their own on
    // slot 15, which belongs to an outside company in either kind of draw, with nothing staked.
    if (spin > 1) wheel().CheckWinCompany(15);
    for (int f = 0; f < 60 * 12; ++f) frame();
    EXPECT_EQ(wheel().SpinCounter(), spin);
    EXPECT_EQ(ads.shown, spin == 8 ? 1 : 0);
  }
  // A sequence whose timer is stopped is not counted.
  wheel().CheckWinCompany(15);
  // Stopped before any frame runs, so the sequence just started cannot reach its count and the
  // counter stays at 8.
  wheel().StopTimers();
  for (int f = 0; f < 60 * 12; ++f) frame();
  EXPECT_EQ(wheel().SpinCounter(), 8);
}

TEST_F(TradeWheelManagerTest, AContestSpinSettlesTheContestCash) {
  startWheel(false);
  player().contestCash = 1000;
  wheel().GenerateCompanys(nullptr);
  wheel().IsClient(false);
  EXPECT_EQ(wheel().GetClientMoney(), 1000u);
  const int32_t third = stakeOn(2, 100);
  stakeOn(0, 50);
  EXPECT_EQ(wheel().GetClientMoney(), 850u);
  // The payout is the stake divided by the chance, with the fraction dropped: 100 / 0.06 gives
  // 1666 and 100 / 0.125 gives 800. The 50 on the first company is lost, so the cash ends at 2516
  // or 1650.
  const int64_t payout = wheel().LogoCompany()[2].winChance == 0.06f ? 1666 : 800;
  EXPECT_EQ(wheel().CheckWinCompany(third), 2);
  EXPECT_EQ(player().contestCash, static_cast<uint64_t>(1000 - 150 + payout));
  EXPECT_EQ(wheel().CheckWinCompany(15), -1) << "nothing staked any more";
}

// The reactions to confirmed changes: which flags each clears and what it asks of the pages.
TEST_F(TradeWheelManagerTest, EachConfirmedChangeClearsItsFlagsAndRefreshesItsPages) {
  startWheel(true);
  fillUI();
  // One row is an action raised in a given state and mode, the indexes of the flags it must clear,
  // and the exact page requests in order. Rows repeating an action show what depends on state or
  // mode: SetTimeCash clears flag 2 in both states but resets the page only on the wheel.
  struct Case {
    const char* action;
    ApplicationState state;
    bool clientMode;
    std::vector<std::size_t> cleared;
    Calls calls;
  };
  using S = ApplicationState;
  const Case cases[] = {
      {"ChangeContestSpins", S::STATE_TRADE_WHEEL, false, {}, {"page.SetSpin"}},
      {"ChangeContestSpins", S::STATE_TRADE_WHEEL, true, {}, {}},
      {"ChangeContestCash", S::STATE_TRADE_WHEEL, false, {}, {"page.SetContestCash"}},
      {"ChangeClientCash", S::STATE_TRADE_WHEEL, true, {}, {"page.ShowWin"}},
      {"ChangeClientCash", S::STATE_MAIN_MENU, true, {}, {}},
      {"SetTimeCash", S::STATE_TRADE_WHEEL, true, {2}, {"page.Reset"}},
      {"SetTimeCash", S::STATE_MAIN_MENU, true, {2}, {}},
      {"RemovePlayerMessages", S::STATE_MAIN_MENU, true, {7}, {"home.CheckCountMessages", "inbox.CheckMessages"}},
      {"SetTimingCash", S::STATE_TRADE_WHEEL, true, {3}, {}},
      {"AddBonus", S::STATE_TRADE_WHEEL, true, {0}, {"page.SetBonuses"}},
      {"ChangeBonuses", S::STATE_MAIN_MENU, true, {}, {}},
      {"ResetClient", S::STATE_MAIN_MENU, true, {1}, {"chooser.CheckClients", "message.SetAccountClosed"}},
      {"ResetClient", S::STATE_TRADE_WHEEL, true, {1}, {"page.Reset", "message.SetAccountClosed"}},
      {"ResetClient", S::STATE_TRADE_WHEEL, false, {1}, {"message.SetAccountClosed"}},
      {"ClientUnavalible", S::STATE_TRADE_WHEEL, true, {4, 8}, {"message.OpenBlock(0)"}},
      {"ClientUnavalible", S::STATE_TRADE_WHEEL, false, {4, 8}, {}},
      {"ClientUnavalible",
       S::STATE_MAIN_MENU,
       true,
       {4, 8},
       {"message.CheckClose", "inbox.CheckRedMessages", "inbox.CheckMessages", "home.CheckCountMessages"}},
      {"ReadMessage", S::STATE_MAIN_MENU, true, {}, {"inbox.CheckRedMessages", "home.CheckCountMessages"}},
      {"AddBonusMessage", S::STATE_TRADE_WHEEL, true, {5, 6}, {"home.CheckCountMessages", "inbox.CheckMessages"}},
      {"RemoveBonusMessage", S::STATE_MAIN_MENU, true, {5, 6}, {"home.CheckCountMessages", "inbox.CheckMessages"}},
      {"SetClaimCode", S::STATE_MAIN_MENU, true, {5, 6}, {"home.CheckCountMessages", "inbox.CheckMessages"}},
      {"ActivateBonus", S::STATE_MAIN_MENU, true, {}, {"inbox.ResetButtons", "chooser.ResetButtons"}},
      {"UpgradeItem", S::STATE_MAIN_MENU, true, {9}, {}},
      {"ChangeFC", S::STATE_TRADE_WHEEL, true, {}, {}},
  };
  for (const Case& c : cases) {
    enter(c.state);
    if (c.clientMode) {
      wheel().GenerateCompanys(&player().clients[0]);
      wheel().UClientName(player().clients[0].name);
    } else {
      wheel().GenerateCompanys(nullptr);
      wheel().IsClient(false);
    }
    ITradeWheelManager::Flags all;
    // All flags start raised, so the loop below catches both a flag left standing and one cleared
    // without being listed.
    all.fill(true);
    wheel().isChange(all);
    // Emptied after the setup, so that requests made by entering the state or drawing the wheel
    // are not taken for the action's own.
    calls.clear();
    manager().SyncPlayerDataEvent().Raise(c.action);
    for (std::size_t flag = 0; flag < all.size(); ++flag) {
      const bool cleared = std::find(c.cleared.begin(), c.cleared.end(), flag) != c.cleared.end();
      EXPECT_EQ(wheel().isChange()[flag], !cleared) << c.action << " flag " << flag;
    }
    EXPECT_EQ(calls, c.calls) << c.action << " in state " << static_cast<int>(c.state);
    wheel().StopTimers();
  }
  // The bonus offer opens the client message popup on its offer view.
  EXPECT_EQ(messagePopUp()->State(), 3);
  EXPECT_EQ(ui.shown, (std::vector<Key>{POPUP_CLIENT_MESSAGE}));

  // Checked outside the table because this flag is held by the player manager and is not one of
  // the wheel's flags. It is raised first so that the clearing shows.
  manager().IsCheckDaily(true);
  manager().SyncPlayerDataEvent().Raise("ChangeDaily");
  EXPECT_FALSE(manager().IsCheckDaily());
}

TEST_F(TradeWheelManagerTest, ANewRecordClearsEveryFlagAndRefreshesTheCopy) {
  startWheel(true);
  fillUI();
  enter(ApplicationState::STATE_TRADE_WHEEL);
  wheel().GenerateCompanys(&player().clients[0]);
  wheel().NumInvestment(0);
  wheel().RemoveClientMoney(1000);
  ITradeWheelManager::Flags all;
  all.fill(true);
  wheel().isChange(all);

  // A block (a reconnect, say) in which the client has less cash.
  auto delivered = block();
  delivered->clients[0].clientCash = 3000;
  // Made again after the cash is changed; otherwise this second form of the clients would still
  // carry the old amount.
  delivered->Clients = Parser::Parse(delivered->clients, Player::TwinLevel);
  manager().SetPlayer(delivered);
  for (bool flag : wheel().isChange()) EXPECT_FALSE(flag);
  // 3000 in the new record less the 1000 staked before it arrived.
  EXPECT_EQ(wheel().GetClientMoney(), 2000u) << "the copy follows the new record, less what is staked";

  // In contest mode the new record's contest cash is staked on a fresh draw.
  wheel().GenerateCompanys(nullptr);
  wheel().IsClient(false);
  // Leaves only the requests caused by the second record, which must come in this order.
  calls.clear();
  auto contest = block();
  manager().SetPlayer(contest);
  EXPECT_EQ(wheel().contestCash(), player().contestCash);
  EXPECT_EQ(calls, (Calls{"page.ResetGoldie", "home.CheckCountMessages", "inbox.CheckMessages"}));
}

}  // namespace
}  // namespace wheeltest
