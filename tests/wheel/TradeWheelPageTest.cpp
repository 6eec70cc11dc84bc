#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "WheelPageFixture.h"
#include "content/ContentTables.h"
#include "core/IDataManager.h"
#include "core/ITimerManager.h"
#include "core/StorageData.h"
#include "support/LoggedAnalytics.h"
#include "player/ActionParam.h"
#include "engine/PlatformJournal.h"
#include "engine/input/Input.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/UILineRenderer.h"
#include "player/IStockMarketManager.h"
#include "player/LogoCompany.h"
#include "player/Stock.h"
#include "player/Tournament.h"
#include "wheel/NiceInvestingPopUp.h"
#include "wheel/TradeWheelManager.h"
#include "wheel/WheelPageRules.h"

namespace wheeltest {
namespace {

using Phase = tolvex::TradeWheelPage::Phase;
namespace rules = tolvex::WheelPageRules;

TEST(WheelPageRules, TheStoppedAngleGivesTheNearestSlotOnThePlainValue) {
  const std::vector<std::pair<float, int>> cases = {
      {0.1f, 0}, {359.9f, 15}, {11.5f, 0}, {22.75f, 0} /* halfway: the first */, {349.0f, 15}, {180.0f, 7}, {34.0f, 1}};
  for (const auto& [angle, slot] : cases) EXPECT_EQ(rules::SlotAt(angle), slot) << angle;
  EXPECT_FLOAT_EQ(rules::SlotAngle(15), 349.0f);
}

TEST(WheelPageRules, FacesClocksAndTheMeter) {
  struct Face {
    uint64_t money, before;
    bool isCheckWin;
    int face;
  };
  for (const Face& c : std::vector<Face>{{175, 100, true, 1},
                                         {176, 100, true, 2},
                                         {995, 1000, true, 1},  // -0.5 %: whole part 0
                                         {25, 100, true, 3},
                                         {24, 100, true, 4},
                                         {24, 100, false, 0},
                                         {50, 0, true, 2},  // before any spin
                                         {0, 0, true, 1}})
    EXPECT_EQ(rules::GoldieFace(rules::PercentChange(c.money, c.before), c.isCheckWin), c.face)
        << c.money << " after " << c.before;

  const std::vector<std::tuple<int64_t, int32_t, std::string>> clocks = {
      {61, 5, "01:01"}, {60, 5, "60"}, {7, 5, "07"}, {3903, 5, "05:03"}, {0, 5, "00"}, {-1, 5, ""}, {30, 0, ""}};
  for (const auto& [seconds, rate, shown] : clocks) EXPECT_EQ(rules::PerHourClock(seconds, rate), shown) << seconds;

  // Present rate over table rate, times 6, halves to even; no table rate stands at mark 0.
  const std::vector<std::tuple<int32_t, int32_t, int32_t, float>> meter = {
      {100, 100, 6, 112.5f}, {250, 600, 2, -7.0f}, {350, 600, 4, 56.0f}, {900, 600, 9, 112.5f}, {5, 0, 0, -70.0f}};
  for (const auto& [present, rate, mark, height] : meter) {
    EXPECT_EQ(rules::MeterMark(present, rate), mark) << present << "/" << rate;
    EXPECT_FLOAT_EQ(rules::MeterHeight(mark), height);
  }

  EXPECT_EQ(rules::RoundHalfEven(500.5), 500);
  EXPECT_EQ(rules::RoundHalfEven(501.5), 502);
  EXPECT_EQ(rules::RoundHalfEven(1e30), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(rules::RoundHalfEven(std::nan("")), 0);
}

TEST(WheelPageRules, TheClientCardReactsToTheChangeOfMood) {
  using tolvex::Enumerators::ClientMod;
  const std::vector<std::tuple<ClientMod, ClientMod, const char*>> cases = {
      {ClientMod::HAPPY, ClientMod::NORMAL, nullptr}, {ClientMod::SAD, ClientMod::NORMAL, "Win"},
      {ClientMod::NORMAL, ClientMod::SAD, "Loss"},    {ClientMod::NORMAL, ClientMod::HAPPY, "Win"},
      {ClientMod::SAD, ClientMod::SAD, nullptr},      {ClientMod::HAPPY, ClientMod::HAPPY, nullptr}};
  for (const auto& [before, now, trigger] : cases) {
    const char* fired = rules::CardTrigger(before, now);
    EXPECT_EQ(fired == nullptr ? std::string("none") : fired, trigger == nullptr ? std::string("none") : trigger)
        << static_cast<int>(before) << " to " << static_cast<int>(now);
  }
}

// A spin with fixed random values, frame by frame: 0.2 s back, 2 s fast, the braking time drawn, then 0.2 s of
// vibration and the settling on the slot nearest to where the wheel stopped; the stake is settled and the vials
// paid.
TEST_F(WheelPageTest, AFrameSteppedSpinRunsItsPhasesAndSettlesOnTheNearestSlot) {
  enter(true);
  const uint32_t vials = player().vials;
  stake(0, 200.0f);
  ASSERT_GT(wheel().LogoCompany()[0].invest, 0);
  EXPECT_EQ(text("InvestButtonParent/Button_Invest/Text_Count"), "1");
  const int64_t recorded = player().clients[0].clientCash;

  tap("InvestButtonParent/Button_Invest");
  EXPECT_EQ(page->SpinPhase(), Phase::WindUp);
  EXPECT_EQ(text("InvestButtonParent/Button_Invest/Text_Count"), "0");
  EXPECT_EQ(player().vials, vials - 1);
  EXPECT_GE(page->StartSpeed(), 800);
  EXPECT_LE(page->StartSpeed(), 1000);
  EXPECT_GE(page->StopSpeed(), 100);
  EXPECT_LE(page->StopSpeed(), 200);
  EXPECT_GE(page->TimeStop(), 1.0f);
  EXPECT_LE(page->TimeStop(), 2.0f);

  std::map<Phase, double> started;
  double t = 0;
  float lastBrakingAngle = 0;
  Phase seen = Phase::WindUp;
  started[seen] = 0;
  while (page->SpinPhase() != Phase::Idle && t < 10) {
    frame();
    t += 1.0 / 60.0;
    if (page->SpinPhase() != seen) {
      seen = page->SpinPhase();
      started[seen] = t;
    }
    if (seen == Phase::Braking) lastBrakingAngle = page->WheelAngle();
  }
  const double frameTime = 1.0 / 60.0 + 1e-6;
  EXPECT_NEAR(started[Phase::Fast], 0.2, frameTime);
  EXPECT_NEAR(started[Phase::Braking] - started[Phase::Fast], 2.0, frameTime);
  EXPECT_NEAR(started[Phase::VibrateForward] - started[Phase::Braking], page->TimeStop(), frameTime);
  EXPECT_NEAR(started[Phase::Settling] - started[Phase::VibrateForward], 0.2, 2 * frameTime);
  ASSERT_EQ(page->SpinPhase(), Phase::Idle);
  EXPECT_EQ(page->WinningSlot(), rules::SlotAt(lastBrakingAngle));
  EXPECT_FLOAT_EQ(page->WheelAngle(), rules::SlotAngle(static_cast<std::size_t>(page->WinningSlot())));
  EXPECT_FALSE(wheel().IsSpin());
  EXPECT_EQ(wheel().LogoCompany()[0].invest, 0) << "settled";
  EXPECT_NE(player().clients[0].clientCash, recorded) << "the stake was won or lost";
  EXPECT_THAT(text("SpinningWheelParent/Text_WheelState"),
              ::testing::HasSubstr("SLOT " + std::to_string(page->WinningSlot()) + " "));
}

// The spin counter's events: the first spin and the hundredth; at the int limit the counter is pinned back, so
// neither comes again. A contest spin at exactly the starting contest cash tells that a contest play began.
TEST_F(WheelPageTest, SpinCounterEventsAndThePinnedCounter) {
  using tolvex::Enumerators::AnalyticEvents;
  enter(false);
  const testsupport::LoggedAnalytics sent;
  tolvex::StorageData& storage = tolvex::MM::DataManager().StorageData();
  player().contestSpins = 10;
  player().vials = 10;
  const struct {
    int32_t before, after;
    std::vector<AnalyticEvents> events;
  } cases[] = {{0, 1, {AnalyticEvents::spin_wheel_first_time}},
               {99, 100, {AnalyticEvents::spin_wheel_hundred_times}},
               {999, 1000, {}},
               {2147483646, 2147482647, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    storage.wheelSpinsCounter = c.before;
    const uint64_t start = player().contestCash;
    wheel().contestCash(start);
    const std::size_t already = sent.size();
    stake(0, 100.0f);
    const bool atStart =
        player().contestCash == tolvex::ContentTables::Shared().playerDefaults.defaultContestCash;
    tap("InvestButtonParent/Button_Invest");
    EXPECT_EQ(storage.wheelSpinsCounter, c.after);
    std::vector<AnalyticEvents> events(sent.begin() + static_cast<std::ptrdiff_t>(already), sent.end());
    EXPECT_EQ(std::erase(events, AnalyticEvents::start_play_in_tournament), atStart ? 1u : 0u)
        << "a spin at exactly the contest's starting cash, the first or a later one";
    if (c.before == 0) {
      EXPECT_TRUE(atStart);
    }
    EXPECT_EQ(events, c.events);
    runSpin();
    frames(2.5);
  }
}

TEST_F(WheelPageTest, ATapOnTheWheelStopsTheSpinOnceAndOnlyBeforeBraking) {
  enter(true);
  stake(1, 100.0f);
  tap("InvestButtonParent/Button_Invest");
  for (int i = 0; i < 30; ++i) frame();
  ASSERT_EQ(page->SpinPhase(), Phase::Fast);
  tap("SpinningWheelParent/SpinningWheel");
  frame();
  ASSERT_EQ(page->SpinPhase(), Phase::Braking);
  EXPECT_GE(page->StopSpeed(), 200);
  EXPECT_LE(page->StopSpeed(), 259);
  const float timeStop = page->TimeStop();
  EXPECT_TRUE(timeStop == 1.0f || timeStop == 2.0f) << timeStop;
  tap("SpinningWheelParent/SpinningWheel");
  frame();
  EXPECT_EQ(page->TimeStop(), timeStop) << "a second tap does nothing";
  const double t = runSpin();
  EXPECT_LT(t, timeStop + 0.6);
}

TEST_F(WheelPageTest, LeavingMidSpinStopsTheSpinLoops) {
  enter(true);
  stake(0, 100.0f);
  tap("InvestButtonParent/Button_Invest");
  frames(0.5);
  tap("HomeButtonParent/HomeButton");
  frames(0.1);
  const float angle = page->WheelAngle();
  const Phase phase = page->SpinPhase();
  frames(3);
  EXPECT_EQ(page->WheelAngle(), angle);
  EXPECT_EQ(page->SpinPhase(), phase);
  EXPECT_EQ(page.use_count(), 1) << "no timer keeps the disposed page";
}

TEST_F(WheelPageTest, TheWheelTurnsLikeAKnobUnderTheFinger) {
  enter(true);
  engine::GameObject* wheelObject = at(std::string(Page) + "SpinningWheelParent/SpinningWheel");
  const engine::Vector2 centre = engine::UIInput::ScreenPosition(*wheelObject);
  const float before = page->WheelAngle();
  engine::Input::PressPointer(centre + engine::Vector2{200, 0});
  frame();
  engine::Input::MovePointer(centre + engine::Vector2{0, 200});
  frame();
  engine::Input::ReleasePointer(centre + engine::Vector2{0, 200});
  frame();
  EXPECT_NEAR(std::fmod(page->WheelAngle() - before + 360.0f, 360.0f), 90.0f, 0.01f);
}

// What Invest does in each case: too few vials, the contest notice, a contest spin and a client spin.
TEST_F(WheelPageTest, InvestBranches) {
  struct Case {
    const char* name;
    bool isClient;
    uint32_t vials, spins;
    bool stakeFirst;
    const char* popup;  // the root shown, or ""
    bool spins_;
  };
  const std::vector<Case> cases = {
      {"no stake", true, 5, 0, false, "", false},
      {"no vials", true, 0, 0, true, "vialrefillpopup", false},
      {"client mode", true, 5, 0, true, "", true},
      {"contest without spins", false, 5, 0, true, "cantspinnowpopup", false},
      {"contest mode", false, 5, 3, true, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    enter(c.isClient);
    // Vials are spent through their action, which starts the refill countdown the refill popup shows.
    ASSERT_GE(player().vials, c.vials);
    if (player().vials > c.vials)
      tolvex::MM::PlayerManager().ChangePlayerData("ChangeVials", {static_cast<int>(player().vials - c.vials), false});
    ASSERT_EQ(player().vials, c.vials);
    player().contestSpins = c.spins == 0 ? 1 : c.spins;  // spins to stake with
    if (c.stakeFirst) stake(0, 100.0f);
    player().contestSpins = c.spins;
    tap("InvestButtonParent/Button_Invest");
    EXPECT_EQ(wheel().IsSpin(), c.spins_);
    EXPECT_EQ(player().vials, c.spins_ ? c.vials - 1 : c.vials);
    if (!c.isClient) {
      EXPECT_EQ(player().contestSpins, c.spins_ ? c.spins - 1 : c.spins);
    }
    if (*c.popup != '\0') {
      EXPECT_TRUE(root(c.popup)->ActiveSelf());
    }
  }
}

// The slider counts in returns: the stake shown is the return times the chance, halves to even; the odds texts; the
// invest-all warning above 90 % once per opening.
TEST_F(WheelPageTest, TheStakeSliderRoundsAndWarnsOnceAboveNinetyPercent) {
  enter(true);
  tolvex::Client& copy = *wheel().Client();
  copy.clientCash = 1000;
  const std::string slider = std::string(Page) + "Panel_ClientInvestment/Panel_Buy/Slider";
  const struct {
    float chance;
    const char* percent;
    const char* odds;
  } odds[] = {{0.5f, "50%", "1 - 2"}, {0.25f, "25%", "1 - 4"}, {0.125f, "12.5%", "1 - 8"}, {0.06f, "6%", "1 - 16"}};
  for (const auto& o : odds) {
    wheel().LogoCompany()[0].winChance = o.chance;
    wheel().ShowInvestment(0);
    EXPECT_EQ(text("Panel_ClientInvestment/Panel_Buy/InnerPanelParent/Text_Change"), o.percent);
    EXPECT_EQ(text("Panel_ClientInvestment/Panel_Buy/InnerPanelParent/Text_PayOut"), o.odds);
    tap("Panel_ClientInvestment/Panel_Buy/Button_Close");
  }
  wheel().LogoCompany()[0].winChance = 0.5f;
  wheel().ShowInvestment(0);
  EXPECT_EQ(at(slider)->GetComponent<engine::Slider>()->MaxValue(), 2000.0f);
  engine::UIInput::SetSliderValue(slider, 1001.0f);
  EXPECT_EQ(page->Investment()->Invest(), 500) << "500.5 rounds to the even 500";
  EXPECT_EQ(text("Panel_ClientInvestment/Panel_Buy/InnerPanelParent/Text_Invest"), "$500");
  engine::UIInput::SetSliderValue(slider, 1800.0f);  // exactly 90 %
  tap("Panel_ClientInvestment/Panel_Buy/Button_Buy");
  EXPECT_FALSE(root("investingallpopup")->ActiveSelf());
  EXPECT_EQ(wheel().LogoCompany()[0].invest, 900);
  EXPECT_EQ(wheel().GetClientMoney(), 100u);

  wheel().ShowInvestment(0);
  engine::UIInput::SetSliderValue(slider, 1802.0f);  // 90.1 %
  tap("Panel_ClientInvestment/Panel_Buy/Button_Buy");
  EXPECT_TRUE(root("investingallpopup")->ActiveSelf());
  EXPECT_EQ(wheel().LogoCompany()[0].invest, 900) << "not placed yet";
  tap("Panel_ClientInvestment/Panel_Buy/Button_Buy");
  EXPECT_EQ(wheel().LogoCompany()[0].invest, 901);
  EXPECT_FALSE(page->Investment()->IsShown());

  // Everything on one company: the assistant's face 3; back down: the last mood face.
  wheel().ShowInvestment(0);
  engine::UIInput::SetSliderValue(slider, 2000.0f);
  EXPECT_EQ(page->Goldie()->ShownFace(), 3);
  engine::UIInput::SetSliderValue(slider, 100.0f);
  EXPECT_EQ(page->Goldie()->ShownFace(), page->Goldie()->beforeState());
}

TEST_F(WheelPageTest, WithNoMoneyTheSliderIsOffAndAStakeCanNeverExceedTheMoney) {
  enter(true);
  tolvex::Client& copy = *wheel().Client();
  copy.clientCash = 0;
  wheel().ShowInvestment(0);
  const std::string slider = std::string(Page) + "Panel_ClientInvestment/Panel_Buy/Slider";
  EXPECT_FALSE(at(slider)->GetComponent<engine::Slider>()->Interactable());
  EXPECT_EQ(at(slider)->GetComponent<engine::Slider>()->Value(), 0.0f);
  tap("Panel_ClientInvestment/Panel_Buy/Button_Close");

  // A large account: the float slider's end rounds above the money; the stake stays within it.
  copy.clientCash = 123'456'789'012'345'677;
  wheel().LogoCompany()[1].winChance = 0.06f;
  wheel().ShowInvestment(1);
  const float top = at(slider)->GetComponent<engine::Slider>()->MaxValue();
  engine::UIInput::SetSliderValue(slider, top);
  EXPECT_LE(static_cast<uint64_t>(page->Investment()->Invest()), page->Investment()->Money());
}

// The assistant types its line over 1.5 s, then blinks: three flashes of 0.25 s on and off with nothing staked,
// two over line 3 once something is, with 2 s of the resting line between bursts.
TEST_F(WheelPageTest, TheAssistantTypesThenBlinksOnVirtualTime) {
  enter(true);
  tolvex::GoldiePanelPanel& goldie = *page->Goldie();
  const auto& lines = tolvex::GoldiePanelPanel::goldieTexts;
  const auto timeline = [&](bool isInvest, const std::vector<std::pair<double, std::string>>& expected) {
    goldie.SetGoldie(isInvest, false, false);
    double t = 0;
    for (const auto& [when, line] : expected) {
      while (t < when - 1e-9) {
        frame(1.0 / 64);
        t += 1.0 / 64;
      }
      EXPECT_EQ(goldie.ShownLine(), line) << (isInvest ? "staked" : "nothing staked") << " at " << when;
    }
  };
  const std::string rest = lines[0];
  goldie.SetGoldie(false, false, false);
  frames(0.75);
  EXPECT_THAT(rest, ::testing::StartsWith(goldie.ShownLine()));
  EXPECT_GT(goldie.ShownLine().size(), 10u);
  EXPECT_LT(goldie.ShownLine().size(), rest.size());
  timeline(false, {{1.9, rest},
                   {2.125, lines[1]},
                   {2.375, ""},
                   {2.625, lines[1]},
                   {2.875, ""},
                   {3.125, lines[1]},
                   {3.375, rest},
                   {5.125, rest},
                   {5.375, lines[1]}});
  timeline(true, {{1.9, lines[3]}, {2.125, lines[4]}, {2.375, lines[3]}, {2.625, lines[4]}, {2.875, lines[3]},
                  {4.625, lines[3]}, {4.875, lines[4]}});
  goldie.Stop();
  EXPECT_EQ(goldie.ShownLine(), rest);
}

// The bonus of the winning slot after the result: an FC bonus opens the video offer, a vial bonus the bonus popup,
// each emptying the slot; a free spin counts only in contest mode, so a client's spin leaves it alone.
TEST_F(WheelPageTest, TheWinningSlotsBonusAfterTheResult) {
  using tolvex::Enumerators::BonusNames;
  for (const BonusNames kind : {BonusNames::FC, BonusNames::Vials, BonusNames::FreeSpin}) {
    SCOPED_TRACE(static_cast<int>(kind));
    TearDown();
    SetUp();
    enter(true);
    player().wheelBonuses.assign(16, static_cast<int32_t>(kind));
    page->SetBonuses();
    stake(0, 100.0f);
    tap("InvestButtonParent/Button_Invest");
    runSpin();
    const auto slot = static_cast<std::size_t>(page->WinningSlot());
    frames(1.25);
    const bool counts = kind != BonusNames::FreeSpin;
    EXPECT_EQ(player().wheelBonuses[slot], counts ? -1 : static_cast<int32_t>(kind));
    EXPECT_EQ(page->FreeFc()->IsShown(), kind == BonusNames::FC);
    EXPECT_EQ(root("bonusitempopup")->ActiveSelf(), kind == BonusNames::Vials);
    const auto* icon = at(std::string(Page) + "SpinningWheelParent/SpinningWheel/Image_Bonus0")->GetComponent<engine::Image>();
    EXPECT_EQ(icon->GetColor().a, counts ? 1.0f : 0.0f) << "a free spin is not drawn in client mode";
  }
  // The offer counts down in whole seconds and closes after 30.
  page->FreeFc()->ShowFreeFc();
  frames(1.0 / 64);
  // The offer stands beside the page on the canvas.
  const auto timerText = [] {
    return at("Canvas/FreeTolvexCashDisplayParent/Text_Timer")->GetComponent<engine::Text>()->GetText();
  };
  EXPECT_EQ(timerText(), "29 S");
  frames(29.5);
  EXPECT_EQ(timerText(), "0 S");
  frames(0.5);
  EXPECT_FALSE(page->FreeFc()->IsShown());
}

TEST_F(WheelPageTest, TheContestPanelShowsRankSpinsAndPrizesEvenWhenFewerThanThree) {
  auto tournament = std::make_shared<tolvex::Tournament>();
  tournament->androidPrizes = {{tolvex::Enumerators::TournamentPrizeType::GiftCard, 50}};
  enter(false);
  tolvex::MM::PlayerManager().SetTournament(tournament);
  player().contestSpins = 4;
  tolvex::MM::PlayerManager().SetPlayerRank(0);
  page->ContestPanel().ShowPanel();
  EXPECT_EQ(text("WheelContestPanel/Panel_AccValue/Panel_Rank/Text_Rank"), "RANK <color='#43BDA0FF'>#1</color>");
  EXPECT_EQ(text("WheelContestPanel/Panel_AccValue/Panel_Wheel/Text_SpinsValue"), "SPINS\nREMAINING\n4");
  EXPECT_EQ(text("WheelContestPanel/Panel_Prize0/Image_Prize/Text"), "$50");
  EXPECT_FALSE(shown(std::string(Page) + "WheelContestPanel/Panel_Prize1"));
  EXPECT_FALSE(shown(std::string(Page) + "WheelContestPanel/Panel_Prize2"));
  tournament->androidPrizes = {{tolvex::Enumerators::TournamentPrizeType::GiftCard, 50},
                               {tolvex::Enumerators::TournamentPrizeType::FC, 100},
                               {tolvex::Enumerators::TournamentPrizeType::Vials, 3}};
  page->ContestPanel().UpdateContestPanel();
  EXPECT_EQ(text("WheelContestPanel/Panel_Prize1/Image_Prize/Text"), "100");
  EXPECT_TRUE(shown(std::string(Page) + "WheelContestPanel/Panel_Prize2"));
  EXPECT_FALSE(shown(std::string(Page) + "WheelClientPanel"));
}

// The client panel: the graph of the recorded values with its end bubble and the preview of a winning stake; the
// meter pointer; nothing NaN for a client whose first value is 0.
TEST_F(WheelPageTest, TheClientPanelDrawsTheGraphTheMeterAndTheEndValue) {
  enter(true);
  tolvex::Client& copy = *wheel().Client();
  const int64_t def = copy.GetDefCash();
  ASSERT_GT(def, 0);
  tolvex::WheelClientPanelPanel& panel = *page->ClientPanel();
  const std::string end = "WheelClientPanel/Graph/EndBubble/EndBubble/AccountValueIndicatorParent/"
                          "AccountValueIndicator/AccountValueAmount";
  for (const auto& [cash, colour] : std::vector<std::pair<int64_t, std::string>>{
           {def * 11 / 10, "white"}, {def * 11 / 10 + 1, "#00FF00FF"}, {def * 9 / 10 - 1, "red"}}) {
    panel.SetEndValue(cash);
    EXPECT_THAT(text(end), ::testing::HasSubstr("<color=" + colour + ">$")) << cash;
  }
  const auto* graph = at(std::string(Page) + "WheelClientPanel/Graph")->GetComponent<engine::UILineRenderer>();
  copy.transactions = {def};
  panel.SetGraph();
  EXPECT_EQ(graph->Points(), (std::vector<engine::Vector2>{{0, 0}}));
  panel.SetInvestGraph(def * 2);
  EXPECT_EQ(graph->Points(), (std::vector<engine::Vector2>{{0, 0}, {1, 0.8f}}));
  copy.transactions = {0, 50};
  panel.SetGraph();
  for (const engine::Vector2& p : graph->Points()) EXPECT_FALSE(std::isnan(p.y));

  copy.cashPerHourToCollect = copy.GetPerHourToCollectCash();
  panel.SetSliderPosition(false);
  const engine::GameObject* pointer =
      at(std::string(Page) + "WheelClientPanel/DollarPerHourIndicatorParent/DollarPerHourIndicator/Image_Slide");
  EXPECT_FLOAT_EQ(pointer->transform().localPosition.y, 112.5f);
  EXPECT_EQ(pointer->GetComponent<engine::Image>()->GetColor(), (engine::Color{0, 1, 0, 0.7f}));
}

}  // namespace
}  // namespace wheeltest

namespace wheeltest {
namespace {

using tolvex::Enumerators::UIElementEnum;

std::string plain(const std::string& path) { return engine::FindObjectByPath(path)->GetComponent<engine::Text>()->PlainText(); }

// The my-stocks tile, a trading part's component in the page's scene, is built by the page: it shows the holdings
// and follows the market while the page lives; its Trade button leaves for the personal trade, and the disposed
// page's tile follows no more.
TEST_F(WheelPageTest, TheMyStocksTileFollowsTheMarketWhileThePageLives) {
  enter(true);
  tolvex::IStockMarketManager& market = tolvex::MM::StockMarketManager();
  const auto hold = [&](float price) {
    for (tolvex::Stock& stock : player().stocks) {
      stock.sharesCount = 0;
      stock.nextStepTime = tolvex::MM::TimerManager().ServerTime() + engine::TimeSpan(1, 0, 0, 0);
    }
    player().stocks[0].sharesCount = 100;
    player().stocks[0].sharesPrice = price;
    player().stocks[0].sharesAVG = 10.0f;
    market.CalcStocks();
    market.InvokeChangeStocks();
  };
  const std::string tile = std::string(Page) + "Panel_MyStoks/";
  hold(12.5f);
  EXPECT_EQ(plain(tile + "Text_MyStoksScore"), "$1,250");
  EXPECT_EQ(plain(tile + "Text_MyStoksPersent"), "25.00%");
  tap("Panel_MyStoks/Button_Trade");
  EXPECT_EQ(tolvex::MM::StateManager().AppState(), tolvex::Enumerators::ApplicationState::STATE_PERSONAL_TRADE);
  page->Dispose();
  hold(20.0f);
  EXPECT_EQ(plain(tile + "Text_MyStoksScore"), "$1,250") << "the disposed page's tile follows the market no more";
}

// The next-item offer waits for the item to be affordable: the market's "can buy" event, raised on its clock tick
// when the Tolvex cash reaches the price, opens it on the wheel page without another Show.
TEST_F(WheelPageTest, TheNextItemOfferOpensWhenTheMarketSaysItCanBeBought) {
  tolvex::NiceInvestingPopUp::isShow = true;
  enter(true);
  tolvex::IPlayerManager& players = tolvex::MM::PlayerManager();
  player().tolvexCash = 0;
  clockSecond();
  ASSERT_FALSE(players.CanBuyNewItem());
  tolvex::MM::UIManager().HidePopup(UIElementEnum::POPUP_NICE_INVESTING);
  tolvex::TradeWheelPage::isNextItemWasShown = false;
  ASSERT_NE(players.NextItem(), nullptr);
  player().tolvexCash = static_cast<uint64_t>(players.NextItem()->price);
  clockSecond();
  frame();
  EXPECT_TRUE(players.CanBuyNewItem());
  EXPECT_TRUE(shown("Canvas/niceinvestingpopup"));
  EXPECT_TRUE(tolvex::TradeWheelPage::isNextItemWasShown);
}

// A spin that reaches the client's bonus challenge on a slot holding a vial bonus: the vial bonus shows first and
// holds the challenge bonus back; its OK makes the page check again, and half a second later the challenge bonus
// follows with half the client's daily maximum, paid by its own OK.
TEST_F(WheelPageTest, TheBonusPopupsOkBringsTheClientsChallengeBonusAfterASlotBonus) {
  using tolvex::Enumerators::BonusNames;
  enter(true);
  player().wheelBonuses.assign(16, static_cast<int32_t>(BonusNames::Vials));
  page->SetBonuses();
  tolvex::Client& record = player().clients[0];
  tolvex::Client& copy = *wheel().Client();
  for (tolvex::Client* client : {&record, &copy}) {
    client->bonusLvl = 0;
    client->clientCash = client->GetDefCash() * 4;
    client->bonusMessageTime = tolvex::MM::TimerManager().ServerTime() + engine::TimeSpan(1, 0, 0);
    client->maxCashBonusInDay = 5000;
  }
  stake(0, 100.0f);
  tap("InvestButtonParent/Button_Invest");
  runSpin();
  frames(1.25);
  ASSERT_EQ(wheel().Client()->bonusLvl, 1) << "the spin reached the challenge";
  const std::string popup = "Canvas/bonusitempopup/Panel_Container/";
  ASSERT_TRUE(shown("Canvas/bonusitempopup"));
  EXPECT_TRUE(shown(popup + "Panel_Vials"));

  const uint64_t cash = player().tolvexCash;
  ASSERT_EQ(engine::UIInput::Tap(popup + "Button_OK"), engine::UIInputResult::Delivered);
  EXPECT_FALSE(shown("Canvas/bonusitempopup"));
  frames(0.5);
  ASSERT_TRUE(shown("Canvas/bonusitempopup"));
  EXPECT_TRUE(shown(popup + "Panel_Tolvex"));
  EXPECT_EQ(plain(popup + "Text_Header"), "BONUS EARNED");
  ASSERT_EQ(engine::UIInput::Tap(popup + "Button_OK"), engine::UIInputResult::Delivered);
  EXPECT_EQ(player().tolvexCash, cash + 2500);
  frames(1.0);
  EXPECT_FALSE(shown("Canvas/bonusitempopup")) << "the challenge bonus is paid once";
}

}  // namespace
}  // namespace wheeltest

namespace wheeltest {
namespace {

// Every sound the platform played, with the time it started, over `seconds` of frames of 1/64 s.
struct Heard {
  double at;
  std::string sound;
  bool operator==(const Heard&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Heard& heard) { return out << heard.sound << " at " << heard.at; }

class ResultSoundsTest : public WheelPageTest {
 protected:
  // Dave (the third client, a default cash of 15,000) holds `before` on the wheel and stakes `stake` on the first
  // tile, which loses: the result confirmed offline plays the result sounds.
  void loseOnDave(int64_t before, int64_t stake) {
    enter(true);
    tolvex::Client& dave = player().clients[2];
    dave.status = tolvex::Enumerators::ClientStatus::OPENED;
    dave.clientCash = before;
    wheel().GenerateCompanys(&dave);
    wheel().NumInvestment(0);
    wheel().RemoveClientMoney(stake);
    wheel().CashBefore(static_cast<uint64_t>(before));
    int32_t losing = 0;
    while ((*wheel().WheelCompanys())[static_cast<std::size_t>(losing)] == wheel().LogoCompany()[0].companyName) ++losing;
    engine::PlatformJournal::Clear();
    tolvex::MM::DataManager().Random().seed(5);  // the voice lines are drawn from the game's generator
    wheel().CheckWinCompany(losing);
  }
  static int32_t spinCounter() { return dynamic_cast<tolvex::TradeWheelManager&>(wheel()).SpinCounter(); }
  std::vector<Heard> listen(double seconds) {
    std::vector<Heard> heard;
    for (double t = 0; t < seconds; t += 1.0 / 64) {
      for (const std::string& line : engine::PlatformJournal::Drain())
        if (line.rfind("sound: ", 0) == 0 && line.find("Wheel_") == std::string::npos) heard.push_back({t, line.substr(7)});
      frame(1.0 / 64);
    }
    return heard;
  }
};

// A loss of a fifteenth (-6.7 %): the chart effect (1.0 s long) at once, the investment effect (1.2 s) a fifth of the chart
// later, Dave's own voice (the third client's set) a fifth of the investment effect after that, the assistant
// seven tenths of his line later; the interstitial count a second after the voice started.
TEST_F(ResultSoundsTest, TheResultSoundsFollowOneAnotherByTheirLengths) {
  loseOnDave(15'000, 1'000);
  EXPECT_EQ(player().clients[2].clientCash, 14'000);
  const std::vector<Heard> heard = listen(4.0);
  const std::vector<Heard> expected = {{0.0, "Client_Chart_Fall_Short"},
                                       {0.2, "Small_Investment_Loss"},
                                       {0.44, "Dave_Med_Net_Loss_1"},
                                       {3.17, "Med_Net_Loss_0"}};  // 0.44 + 0.7 x 3.9
  ASSERT_EQ(heard.size(), expected.size()) << ::testing::PrintToString(heard);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(heard[i].sound, expected[i].sound);
    EXPECT_NEAR(heard[i].at, expected[i].at, 1.0 / 64) << heard[i].sound;
  }
  EXPECT_EQ(spinCounter(), 0) << "the interstitial count waits until 4.17 s";
  frames(0.2);
  EXPECT_EQ(spinCounter(), 1);
}

// At or below a tenth of his default cash (1,400 of 15,000, after a loss of 12.5 %) the client no longer speaks, nor
// the assistant after him; the interstitial count comes a second after a fifth of the investment effect.
TEST_F(ResultSoundsTest, AClientAtOrBelowATenthOfHisDefaultCashStaysSilent) {
  loseOnDave(1'600, 200);
  EXPECT_EQ(player().clients[2].clientCash, 1'400);
  const std::vector<Heard> heard = listen(1.3);
  ASSERT_EQ(heard.size(), 2u) << ::testing::PrintToString(heard);
  EXPECT_EQ(heard[0].sound, "Client_Chart_Fall_Med");
  EXPECT_NEAR(heard[0].at, 0.0, 1.0 / 64);
  EXPECT_EQ(heard[1].sound, "Med_Investment_Loss");
  EXPECT_NEAR(heard[1].at, 0.32, 1.0 / 64) << "a fifth of the 1.6 s chart";
  EXPECT_EQ(spinCounter(), 0);
  frames(0.4);
  EXPECT_EQ(spinCounter(), 1) << "at 0.32 + 0.2 x 1.8 + 1 s";
  EXPECT_TRUE(listen(3.0).empty());
}

}  // namespace
}  // namespace wheeltest
