#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HomeFixture.h"
#include "competitions/LegendsPage.h"
#include "core/IDataManager.h"
#include "core/IPlayerManager.h"
#include "core/IStateManager.h"
#include "core/ITopBarView.h"
#include "core/ITradeWheelManager.h"
#include "core/IUIManager.h"
#include "core/StorageData.h"
#include "core/Utilites.h"
#include "engine/input/UIInput.h"
#include "engine/ui/CanvasGroup.h"
#include "home/MainPopUp.h"
#include "player/ActionParam.h"
#include "player/Player.h"

namespace hometest {
namespace {

using tolvex::MainPopUp;
using tolvex::Enumerators::ApplicationState;
using tolvex::Enumerators::UIElementEnum;

const std::string kCash = "mainpopup/Panel_TolvexCash";
const std::string kRank = "mainpopup/Panel_PlayerRank";
const std::string kCashText = kCash + "/Panel_CashCount/Text_TolvexCashCount";

class MainPopUpTest : public HomeTest {
 protected:
  // The bar over a state's page; the home page's first-start hints, which hide the bar, are done.
  void enterState(const std::string& canvas, ApplicationState state) {
    startOffline();
    tolvex::MM::DataManager().StorageData().isShowTutorPanels = false;
    enter(canvas, state);
  }
  static std::shared_ptr<MainPopUp> bar() {
    return tolvex::MM::UIManager().GetUIClass<MainPopUp>(UIElementEnum::POPUP_MAIN);
  }
  static float alpha(const std::string& path) { return at(path).GetComponent<engine::CanvasGroup>()->Alpha(); }
  // What the cash and rank place shows once no fade runs: "cash", "rank", "none", or "fading".
  static std::string face() {
    const bool cash = shown(kCash), rank = shown(kRank);
    if (cash && !rank && alpha(kCash) == 1) return "cash";
    if (rank && !cash && alpha(kRank) == 1) return "rank";
    if (!cash && !rank) return "none";
    return "fading";
  }
  static void tapPath(const std::string& path) {
    ASSERT_EQ(engine::UIInput::Tap(at(path)), engine::UIInputResult::Delivered) << path;
  }
  // Runs frames of 1/60 s up to `t` seconds after the start of the timeline (a fade steps once a frame).
  void runTo(double t) {
    run(t - _elapsed, 1.0 / 60);
    _elapsed = t;
  }
  // A commission of `amount` collected from the first client's card, as its dollar icon does.
  void collect(uint64_t amount) {
    player().clients[0].cashToCollect = static_cast<float>(amount);
    bar()->SetDegCash();
    tolvex::MM::PlayerManager().ChangePlayerData("GetTolvexCash", {player().clients[0].name});
  }

  double _elapsed = 0;
};

// The swap timeline: the cash and the rank take turns every 4 s, a fade taking half a second; a tap on the cash
// shows the rank at once, and a pin holds the cash 6 s, ignoring taps on it meanwhile.
TEST_F(MainPopUpTest, TheCashAndTheRankTakeTurnsAndAPinHoldsTheCash) {
  enterState("MainMenu", ApplicationState::STATE_MAIN_MENU);
  struct Step {
    double at;
    const char* action;  // "" nothing, "tap" the cash panel, "pin" GetCash
    const char* face;
  };
  const std::vector<Step> timeline = {
      {0.1, "", "cash"},     {3.9, "", "cash"},     {4.1, "", "fading"}, {4.7, "", "rank"},   {7.9, "", "rank"},
      {8.7, "", "cash"},     {10.0, "tap", "cash"}, {10.7, "", "rank"},  {13.9, "", "rank"},  {14.7, "", "cash"},
      {20.0, "pin", "cash"}, {21.0, "tap", "cash"}, {21.7, "", "cash"},  {25.9, "", "cash"},  {26.7, "", "rank"},
  };
  for (const Step& step : timeline) {
    runTo(step.at);
    const std::string action = step.action;
    if (action == "tap") tapPath(kCash + "/Button");
    if (action == "pin") bar()->GetCash();
    if (!action.empty()) continue;
    EXPECT_EQ(face(), step.face) << "at " << step.at << " s";
  }
  EXPECT_EQ(text(kRank + "/Panel_Back/Text_Number"), "#1");
  players().SetMyStocksRank(41);
  EXPECT_EQ(text(kRank + "/Panel_Back/Text_Number"), "#42");
}

// With a wheel client the rank never shows and a tap on the cash does nothing; in the competition state neither
// shows until a pin shows the cash, which fades out at the next swap.
TEST_F(MainPopUpTest, TheWheelsClientKeepsTheCashAndTheCompetitionShowsItOnlyWhenPinned) {
  enterState("TradeWheel", ApplicationState::STATE_TRADE_WHEEL);
  tolvex::MM::TradeWheelManager().IsClient(true);
  runTo(0.5);
  tapPath(kCash + "/Button");
  for (double t : {1.0, 4.6, 8.6, 12.6}) {
    runTo(t);
    EXPECT_EQ(face(), "cash") << "at " << t << " s";
  }

  _elapsed = 0;
  enter("IFC", ApplicationState::STATE_IFC);
  EXPECT_TRUE(at(kCash + "/Image").ActiveSelf()) << "the competition's background";
  runTo(4.6);
  EXPECT_EQ(face(), "none");
  bar()->GetCash();
  runTo(5.2);
  EXPECT_EQ(face(), "cash");
  runTo(10.5);
  EXPECT_EQ(face(), "cash");
  runTo(11.2);
  EXPECT_EQ(face(), "none");
  EXPECT_FALSE(shown("mainpopup/Panel_Crown")) << "crowns show on the home screen and the inbox only";
}

// The count-up after a collection: `steps` increments of `step` (the last may overshoot, the text ends on the cash),
// one every `period` seconds, but at most one a frame.
TEST_F(MainPopUpTest, TheCollectionCountsUpByItsStepAndPeriod) {
  struct Case {
    uint64_t amount;
    int steps;
    uint64_t step;
    double period;
  };
  const double frameStep = 0.005;
  const std::vector<Case> cases = {
      {5, 5, 1, 0.2}, {30, 30, 1, 2.0 / 30}, {59, 59, 1, 2.0 / 59}, {1000, 59, 17, frameStep}, {10, 10, 1, 0.1}};
  enterState("MainMenu", ApplicationState::STATE_MAIN_MENU);
  for (const Case& c : cases) {
    const uint64_t before = player().tolvexCash;
    collect(c.amount);
    ASSERT_EQ(player().tolvexCash, before + c.amount);
    EXPECT_EQ(bar()->razn, c.amount);
    std::vector<double> times;
    std::vector<uint64_t> values;
    uint64_t last = before;
    for (double t = 0; t < 4.0; t += frameStep) {
      frame(frameStep);
      if (bar()->defCash != last) {
        times.push_back(t);
        values.push_back(bar()->defCash - last);
        last = bar()->defCash;
      }
    }
    ASSERT_EQ(static_cast<int>(values.size()), c.steps) << c.amount;
    for (std::size_t i = 0; i + 1 < values.size(); ++i) EXPECT_EQ(values[i], c.step) << c.amount << " step " << i;
    EXPECT_GE(times.front(), MainPopUp::CountUpDelay - frameStep) << c.amount;
    const double mean = (times.back() - times.front()) / (c.steps - 1);
    EXPECT_NEAR(mean, c.period, 1.5 * frameStep) << c.amount;
    EXPECT_EQ(text(kCashText), tolvex::Utilites::FormatLargeNumbers(player().tolvexCash)) << c.amount;
  }
}

// The bills of a collection fly from the dollar icon tapped first, which leaves the list; the later one waits for its
// own echo. The app entry object carries the bill's template.
TEST_F(MainPopUpTest, TheBillsFlyFromTheIconTappedFirst) {
  startOffline();
  tolvex::MM::DataManager().StorageData().isShowTutorPanels = false;
  loadScene("HomeTest",
            "objects:\n  - name: Main\n"
            "    components: [{type: Main, scene: SCENE_ADMIN, isUseServer: false}]\n"
            "    children: [{prefab: SpriteContainer}]\n"
            "  - name: EventSystem\n    components: [EventSystem]\n  - prefab: canvas/MainMenu\n");
  tolvex::MM::StateManager().ChangeApplicationState(ApplicationState::STATE_MAIN_MENU);
  run(0.1);
  engine::GameObject& first = at("mainpopup/Panel_Vials");
  engine::GameObject& later = at("mainpopup/Panel_FC");
  // Two icons apart, as the client strip's cards stand.
  first.transform().SetPosition({120, -840, 0});
  later.transform().SetPosition({-360, -840, 0});
  tolvex::MM::TradeWheelManager().Transforms({engine::Ref<engine::GameObject>(&first), engine::Ref<engine::GameObject>(&later)});
  engine::GameObject& canvas = *engine::GameObject::Find("Canvas");
  const std::size_t before = canvas.ChildCount();

  collect(30);
  ASSERT_EQ(tolvex::MM::TradeWheelManager().Transforms().size(), 1u);
  EXPECT_EQ(tolvex::MM::TradeWheelManager().Transforms().front().Get(), &later);
  frame(0.001);
  ASSERT_EQ(canvas.ChildCount(), before + 1) << "the first bill at once, the others staggered after it";
  engine::GameObject& bill = *canvas.Child(canvas.ChildCount() - 1);
  EXPECT_NE(bill.FindChild("DollarImage"), nullptr);
  EXPECT_EQ(bill.transform().Position(), first.transform().Position());
  EXPECT_TRUE(bill.FindChild("GlowParticle")->ActiveSelf()) << "the first bill glows";
}

// Nothing collected, or the cash fell between the tap and the echo: no count-up (the amount would wrap or divide by
// zero), the cash shows at once, and the tapped icon leaves the list.
TEST_F(MainPopUpTest, ACollectionWithNothingToCountShowsTheCashAtOnce) {
  enterState("MainMenu", ApplicationState::STATE_MAIN_MENU);
  engine::GameObject& icon = at("mainpopup/Panel_FC");
  for (const bool cashFell : {false, true}) {
    tolvex::MM::TradeWheelManager().Transforms().emplace_back(&icon);
    player().clients[0].cashToCollect = 30;
    bar()->SetDegCash();
    if (cashFell) player().tolvexCash -= 100;
    if (!cashFell) player().clients[0].cashToCollect = 0;
    tolvex::MM::PlayerManager().ChangePlayerData("GetTolvexCash", {player().clients[0].name});
    EXPECT_EQ(bar()->razn, 0u);
    EXPECT_TRUE(tolvex::MM::TradeWheelManager().Transforms().empty());
    run(2.0);
    EXPECT_EQ(text(kCashText), tolvex::Utilites::FormatLargeNumbers(player().tolvexCash)) << cashFell;
  }
}

// The vials at their maximum show "10/10" without countdown or plus; a used vial starts the cooldown, whose
// countdown and plus appear at the next clock second. The crowns follow AddCrown's echo.
TEST_F(MainPopUpTest, TheVialsCountdownAndTheCrownsFollowTheRecord) {
  enterState("MainMenu", ApplicationState::STATE_MAIN_MENU);
  ASSERT_EQ(player().vials, 10u);
  const std::string plus = "mainpopup/Panel_Vials/Button_GetVials/Button_Plus";
  const std::string counter = "mainpopup/Panel_Vials/Text_VialsCounter";
  EXPECT_EQ(text("mainpopup/Panel_Vials/Button_GetVials/Image_Back/Text_VialCount"), "10/10");
  EXPECT_FALSE(shown(plus));
  EXPECT_FALSE(shown(counter));
  player().vialCooldown = nullptr;
  tolvex::MM::PlayerManager().ChangePlayerData("ChangeVials", {1, false});
  EXPECT_EQ(text("mainpopup/Panel_Vials/Button_GetVials/Image_Back/Text_VialCount"), "9/10");
  second();
  EXPECT_TRUE(shown(plus));
  EXPECT_TRUE(shown(counter));
  EXPECT_FALSE(text(counter).empty());

  EXPECT_TRUE(shown("mainpopup/Panel_Crown"));
  EXPECT_FALSE(shown("mainpopup/Panel_Trillionaires"));
  player().crown = 3;
  player().trillionairesCrown = 1;
  tolvex::MM::PlayerManager().SyncPlayerDataEvent().Raise("AddCrown");
  EXPECT_EQ(text("mainpopup/Panel_Crown/Button_GetCrown/Image_Back/Text_CrownCount"), "3");
  EXPECT_TRUE(shown("mainpopup/Panel_Trillionaires"));
  EXPECT_EQ(text("mainpopup/Panel_Trillionaires/Button_GetTrillionaires/Image_Back/Text_CrownCount"), "1");
  bar()->ActivateCrown(false);
  EXPECT_FALSE(shown("mainpopup/Panel_Crown"));
  EXPECT_FALSE(shown("mainpopup/Panel_Trillionaires"));
  bar()->ActivateCrown(true);
  EXPECT_TRUE(shown("mainpopup/Panel_Trillionaires"));
}

// Every button reaches its page or popup: FC the store, the vials' plus the refill, the rank's button the standings,
// the crowns the legends, the trillionaires crowns the legends with their standings.
TEST_F(MainPopUpTest, TheButtonsOpenTheirPagesAndPopups) {
  enterState("MainMenu", ApplicationState::STATE_MAIN_MENU);
  const auto isShown = [&](UIElementEnum key) {
    const auto shownElements = ui().ShownElements();
    return std::find(shownElements.begin(), shownElements.end(), ui().GetElement(key)) != shownElements.end();
  };
  tapPath("mainpopup/Panel_FC/Panel_GetFC");
  EXPECT_TRUE(isShown(UIElementEnum::POPUP_STORE));
  tolvex::MM::PlayerManager().ChangePlayerData("ChangeVials", {1, false});
  tapPath("mainpopup/Panel_Vials/Button_GetVials/Button_Plus");
  EXPECT_TRUE(isShown(UIElementEnum::POPUP_VIAL_REFILL));
  runTo(4.6);
  tapPath(kRank + "/Panel_Back/Button_Standings/RulesButton");
  EXPECT_TRUE(isShown(UIElementEnum::POPUP_MY_STOCKS_STANDINGS));

  player().trillionairesCrown = 1;
  bar()->ActivateCrown(true);
  tapPath("mainpopup/Panel_Trillionaires/Button_GetTrillionaires/Button_Plus");
  EXPECT_EQ(tolvex::MM::StateManager().AppState(), ApplicationState::STATE_LEGENDS);
  run(1.0);
  EXPECT_TRUE(isShown(UIElementEnum::POPUP_TRILLIONAIRES_STANDINGS)) << tolvex::LegendsPage::isShowTrillionaires;

  enter("MainMenu", ApplicationState::STATE_MAIN_MENU);
  tapPath("mainpopup/Panel_Crown/Button_GetCrown/Button_Plus");
  EXPECT_EQ(tolvex::MM::StateManager().AppState(), ApplicationState::STATE_LEGENDS);
  run(1.0);
  EXPECT_TRUE(isShown(UIElementEnum::PAGE_LEGENDS));
  EXPECT_FALSE(isShown(UIElementEnum::POPUP_TRILLIONAIRES_STANDINGS));
}

}  // namespace
}  // namespace hometest
