#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HomeFixture.h"
#include "core/IDataManager.h"
#include "core/INetworkManager.h"
#include "core/IPlayerManager.h"
#include "core/IUIManager.h"
#include "engine/input/UIInput.h"
#include "engine/ui/InputField.h"
#include "core/Utilites.h"
#include "home/TutorialPage.h"
#include "player/Player.h"

namespace hometest {
namespace {

using tolvex::TutorialPage;
using tolvex::Enumerators::ApplicationState;
using tolvex::Enumerators::UIElementEnum;

const std::string kPage = "tutorialpage/";
const std::string kLine = kPage + "Panel_Page0/Text_Tutorial";
const std::string kArrow = kLine + "/Image_Arrow";
const std::string kOpenItems = kPage + "Panel_Page0/Button_OpenItems";
const std::string kNetWorth = kPage + "Panel_Page1/Text_NetWorth";
const std::string kCheckMessages = kPage + "Panel_Page1/Button_CheckMessages";
const std::string kMockOpen =
    kPage + "Panel_Page2/ScrollRect_Messages/Panel_MessageItemContainer/Panel_EmailItem/Panel_NewMessage/Button_Open";
const std::string kName = kPage + "Panel_Page3/InputField_EnterName";
const std::string kOk = kPage + "Panel_Page3/Button_Ok";
const std::string kError = kPage + "Panel_Page3/Text_Error";
const std::string kAvailable = kPage + "Panel_Page3/Text_NameAvaliable";

class TutorialPageTest : public HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    enterOffline("Tutorial", ApplicationState::STATE_TUTORIAL);
    page = tolvex::MM::UIManager().GetUIClass<TutorialPage>(UIElementEnum::PAGE_TUTORIAL);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(shown(kLine));
  }
  void tap(const std::string& path) { ASSERT_EQ(engine::UIInput::Tap(at(path)), engine::UIInputResult::Delivered); }
  // Taps through the five lines and opens the items.
  void toTheItems() {
    for (int line = 0; line < TutorialPage::LineCount; ++line) {
      tapAnywhere();
      run(0.07);
      if (line < TutorialPage::LineCount - 1) tapAnywhere();
    }
    ASSERT_EQ(page->TutorState(), 5);
    tap(kOpenItems);
    frame(0.001);
  }
  void type(const std::string& name) {
    auto* field = at(kName).GetComponent<engine::InputField>();
    field->SetText(name);
    field->EndEdit();
  }

  std::shared_ptr<TutorialPage> page;
};

// A letter every 0.06 s; a tap while typing finishes the line at the next letter's time and shows
// the arrow; only the tap after that starts the next line, with the assistant's next picture.
TEST_F(TutorialPageTest, LinesTypeALetterEvery60msAndATapFinishesThenAdvances) {
  const std::string& line0 = TutorialPage::TutorText[0];
  frame(0.059);
  EXPECT_EQ(text(kLine), "");
  for (std::size_t letters = 1; letters <= 10; ++letters) {
    frame(letters == 1 ? 0.001 : TutorialPage::LetterTypingDelay);
    EXPECT_EQ(text(kLine), line0.substr(0, letters));
  }
  EXPECT_FALSE(page->IsAllowInput());

  tapAnywhere();
  EXPECT_EQ(text(kLine), line0.substr(0, 10)) << "the line completes on the next typing tick";
  run(0.06);
  EXPECT_EQ(text(kLine), line0);
  EXPECT_TRUE(shown(kArrow));
  EXPECT_EQ(page->TutorState(), 1);

  tapAnywhere();
  EXPECT_FALSE(shown(kArrow));
  EXPECT_EQ(text(kLine), "");
  for (std::size_t letter = 0; letter < TutorialPage::TutorText[1].size(); ++letter)
    frame(TutorialPage::LetterTypingDelay);
  EXPECT_EQ(text(kLine), TutorialPage::TutorText[1]);
  EXPECT_EQ(page->TutorState(), 2);
}

// Taps while line 4 is typed complete it; in step 5 they do nothing until the open-items button.
TEST_F(TutorialPageTest, TheLastLineWaitsForTheOpenItemsButton) {
  for (int line = 0; line < 4; ++line) {
    tapAnywhere();
    run(0.07);
    tapAnywhere();
  }
  EXPECT_EQ(page->TutorState(), 4) << "the step stays at 4 while line 4 is typed";
  EXPECT_FALSE(shown(kOpenItems));
  tapAnywhere();
  run(0.07);
  EXPECT_EQ(text(kLine), TutorialPage::TutorText[4]);
  EXPECT_EQ(page->TutorState(), 5);
  EXPECT_TRUE(shown(kPage + "Panel_Page0/Image_Paper"));
  tapAnywhere();
  tapAnywhere();
  EXPECT_EQ(page->TutorState(), 5);
  EXPECT_TRUE(shown(kOpenItems));
}

// Without skipping the counter stops at each reveal's target, passing 802 and 1905 for one tick each;
// the last reveal shows the check-messages button.
TEST_F(TutorialPageTest, TheRevealsCountTheNetWorthToEachTarget) {
  toTheItems();
  EXPECT_EQ(page->TutorState(), 6) << "the press of the button's own tap skips nothing";
  std::vector<int> values;
  for (int i = 0; i < 4000 && !shown(kCheckMessages); ++i) {
    frame(0.005);
    if (values.empty() || values.back() != page->NetWorthValue()) values.push_back(page->NetWorthValue());
  }
  ASSERT_TRUE(shown(kCheckMessages));
  EXPECT_TRUE(shown(kPage + "Panel_Page1/Image_BackDark"));
  EXPECT_EQ(page->TutorState(), 10);
  EXPECT_EQ(values.back(), 2000);
  for (int passed : {802, 1905}) EXPECT_EQ(std::count(values.begin(), values.end(), passed), 1) << passed;
  for (int target : {25, 550, 800, 1900}) EXPECT_EQ(std::count(values.begin(), values.end(), target), 1) << target;
  EXPECT_EQ(values.size(), 1u + 25 + 75 + 43 + 86 + 50) << "one value per tick, each shown once";
  EXPECT_EQ(text(kNetWorth), "$" + tolvex::Utilites::FormatLargeNumbers(2000, true, 1, 0));
}

// A tap during the first reveal sets 25 at once and the car's panel shows 0.8 s later; a tap after
// the last reveal changes nothing.
TEST_F(TutorialPageTest, ATapSkipsTheRunningReveal) {
  toTheItems();
  run(0.3);
  tapAnywhere();
  EXPECT_EQ(page->NetWorthValue(), 25);
  EXPECT_TRUE(shown(kPage + "Panel_Page1/Panel_0/Image_ScoreField"));
  EXPECT_EQ(page->TutorState(), 7);
  run(0.79);
  EXPECT_FALSE(shown(kPage + "Panel_Page1/Panel_1"));
  run(0.02);
  EXPECT_TRUE(shown(kPage + "Panel_Page1/Panel_1"));
  for (int reveal = 7; reveal <= 10; ++reveal) tapAnywhere();
  EXPECT_EQ(page->NetWorthValue(), 2000);
  EXPECT_TRUE(shown(kCheckMessages));
  tapAnywhere();
  EXPECT_EQ(page->NetWorthValue(), 2000);
  EXPECT_EQ(page->TutorState(), 10);
}

// Offline: the mock inbox leads to the name page; the checks run on each end of editing, and OK names
// the player, completes the tutorial and opens the save-data popup.
TEST_F(TutorialPageTest, OfflineNamingCompletesTheTutorial) {
  toTheItems();
  for (int reveal = 6; reveal <= 10; ++reveal) tapAnywhere();
  tap(kCheckMessages);
  EXPECT_EQ(page->TutorState(), 11);
  tap(kMockOpen);
  EXPECT_EQ(page->TutorState(), 12);
  EXPECT_TRUE(shown(kName));
  EXPECT_FALSE(clickable(kOk));

  type("DizzyOtter253");
  EXPECT_TRUE(shown(kError));
  EXPECT_FALSE(clickable(kOk));
  type("12345");
  EXPECT_FALSE(shown(kError));
  EXPECT_FALSE(shown(kAvailable));
  EXPECT_FALSE(clickable(kOk));
  type("   ");
  EXPECT_FALSE(clickable(kOk));
  type("  Ann Lee  ");
  EXPECT_EQ(at(kName).GetComponent<engine::InputField>()->GetText(), "Ann Lee");
  EXPECT_TRUE(shown(kAvailable));
  ASSERT_TRUE(clickable(kOk));

  tap(kOk);
  EXPECT_EQ(tolvex::MM::PlayerManager().Player()->name, "Ann Lee");
  EXPECT_TRUE(tolvex::MM::DataManager().StorageData().isTutorComplete);
  EXPECT_TRUE(shown("savedatapopup"));
  EXPECT_FALSE(clickable(kOk)) << "a second OK sends nothing";
}

}  // namespace
}  // namespace hometest

namespace hometest {
namespace {

// With a server the name goes out only after the server's answers: a free name makes OK clickable, a
// name check answered while the name is being set changes nothing, and a refused name lets the
// player try again.
TEST_F(TutorialPageTest, WithAServerTheAnswersDecide) {
  toTheItems();
  for (int reveal = 6; reveal <= 10; ++reveal) tapAnywhere();
  tap(kCheckMessages);
  tap(kMockOpen);
  tolvex::GameSettings::Current().isUseServer = true;
  auto& network = tolvex::MM::NetworkManager();
  const auto answer = [](tolvex::ClientNetworkDataEvent& event, bool value) {
    event.Raise(std::vector<std::any>{value});
  };

  type("Ann");
  EXPECT_FALSE(clickable(kOk)) << "the server has not answered yet";
  answer(network.Event_NameChecked(), false);
  EXPECT_TRUE(shown(kError));
  EXPECT_FALSE(clickable(kOk));
  type("Quill Fenwick");
  answer(network.Event_NameChecked(), true);
  EXPECT_TRUE(shown(kAvailable));
  EXPECT_FALSE(shown(kError));
  ASSERT_TRUE(clickable(kOk));

  tap(kOk);
  EXPECT_FALSE(clickable(kOk));
  answer(network.Event_NameChecked(), true);
  EXPECT_FALSE(clickable(kOk)) << "a late name check must not let a second name go out";
  answer(network.Event_NameSetted(), false);
  EXPECT_TRUE(shown(kError));
  EXPECT_FALSE(clickable(kOk));
  EXPECT_FALSE(shown("savedatapopup"));
  answer(network.Event_NameChecked(), true);
  ASSERT_TRUE(clickable(kOk));
  tap(kOk);
  answer(network.Event_NameSetted(), true);
  EXPECT_TRUE(shown("savedatapopup"));
  tolvex::GameSettings::Current().isUseServer = false;
}

// Entered from a tap's own handler, whose press the frames see only afterwards, the page does not take that press
// as a tap on its first line: the line goes on typing until the next tap.
TEST_F(HomeTest, ThePressOfTheTapThatOpensTheTutorialSkipsNothing) {
  startOffline();
  engine::UIInput::TapEmpty();
  enter("Tutorial", ApplicationState::STATE_TUTORIAL);
  const auto page = tolvex::MM::UIManager().GetUIClass<TutorialPage>(UIElementEnum::PAGE_TUTORIAL);
  run(0.07);
  EXPECT_FALSE(page->IsAllowInput());
  EXPECT_NE(text(kLine), TutorialPage::TutorText[0]);
  tapAnywhere();
  run(0.07);
  EXPECT_TRUE(page->IsAllowInput());
  EXPECT_EQ(text(kLine), TutorialPage::TutorText[0]);
}

}  // namespace
}  // namespace hometest
