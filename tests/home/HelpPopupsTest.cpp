/*
 * Drives the help popups and their movie buttons through real taps on the game's loaded canvases,
 * with the services offline. A test opens a canvas in an application state, shows a popup through
 * the UI manager or directly with a mode, taps widgets by path, and then reads the animator state,
 * the stored settings and the movie player. The tutor popup has two separate conditions that the
 * tests keep apart: whether it is shown at all, and whether its panel is folded open.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "HomeFixture.h"
#include "core/IUIManager.h"
#include "engine/SettingsStore.h"
#include "engine/input/UIInput.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Toggle.h"
#include "engine/video/VideoPlayer.h"
#include "home/ShowVideo.h"
#include "home/TutorPopup.h"
#include "home/TutorialSHRPopUp.h"

namespace hometest {
namespace {

using tolvex::TutorPopup;
using tolvex::Enumerators::ApplicationState;
using tolvex::Enumerators::UIElementEnum;

// The paths below are built from this one, so it must stay first: constants at this level are
// initialized in the order they are written.
const std::string kTutor = "tutorpopup/Panel_Tutor";
const std::string kFold = kTutor + "/Panel_SmallTutor/Button_Tutorial";
const std::string kToggle = kTutor + "/Panel_View/Toggle_DontShowAgain";
const std::string kClose = kTutor + "/Panel_View/Button_Close";

class HelpPopupsTest : public HomeTest {
 protected:
  void open(ApplicationState state) {
    // The canvas follows the state: MainMenu for the main menu, TradeWheel for anything else.
    enterOffline(state == ApplicationState::STATE_MAIN_MENU ? "MainMenu" : "TradeWheel", state);
    popup = tolvex::MM::UIManager().GetUIClass<TutorPopup>(UIElementEnum::POPUP_TUTOR);
    ASSERT_NE(popup, nullptr);
  }
  // Requires the tap to be delivered, so a test cannot pass by tapping a widget that did not
  // receive it.
  void tap(const std::string& path) { ASSERT_EQ(engine::UIInput::Tap(at(path)), engine::UIInputResult::Delivered); }
  static std::string playing() { return at(kTutor).GetComponent<engine::Animator>()->CurrentState(); }
  // The fallback of -1 tells "never written" apart from a stored 0 or 1.
  static int dontShow() { return engine::SettingsStore::Instance().GetInt(TutorPopup::DontShowKey, -1); }

  std::shared_ptr<TutorPopup> popup;
};

// The opening and folding states by mode and fold state, at home and elsewhere.
TEST_F(HelpPopupsTest, TheFoldButtonPlaysTheStateOfItsModeAndFoldState) {
  struct Case {
    ApplicationState state;
    int mode;
    const char* start;
    const char* opening;
    const char* folding;
  };
  // State names do not always match the direction: in mode 2 and on the trade wheel, opening the
  // panel plays a Hide state and folding it plays a Show state.
  const Case cases[] = {
      {ApplicationState::STATE_MAIN_MENU, 0, "Start", "Show", "Hide"},
      {ApplicationState::STATE_MAIN_MENU, 2, "Start2", "Hide2", "Show2"},
      {ApplicationState::STATE_TRADE_WHEEL, 0, "Start1", "Hide1", "Show1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    open(c.state);
    if (c.mode == 0)
      tolvex::MM::UIManager().ShowPopup(UIElementEnum::POPUP_TUTOR);
    else
      popup->Show(c.mode);
    EXPECT_EQ(playing(), c.start);
    EXPECT_EQ(shown(kClose), c.mode != 2);
    EXPECT_EQ(shown(kToggle), c.mode != 2);
    tap(kFold);
    EXPECT_EQ(playing(), c.opening);
    EXPECT_TRUE(popup->IsOpen());
    tap(kFold);
    EXPECT_EQ(playing(), c.folding);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_TRUE(shown("tutorpopup"));
    // Each row needs fresh services and a folded popup, so the fixture is rebuilt by hand. The
    // last SetUp is paired with the TearDown the test framework runs itself.
    TearDown();
    SetUp();
  }
}

// Reopened when the settings close, the popup plays "Start3" and goes on in plain mode; the fold state
// survives hiding.
TEST_F(HelpPopupsTest, ModeThreeDropsToPlainAndTheFoldStateSurvivesAHide) {
  open(ApplicationState::STATE_MAIN_MENU);
  popup->Show(2);
  // The close button is hidden in mode 2, so its handler is called directly instead of being
  // tapped.
  popup->OnClickButtonClose();
  EXPECT_TRUE(shown("tutorpopup")) << "beside the settings popup the popup cannot be closed";
  tap(kFold);
  // The panel was opened by the tap above. Mode 3 plays its own start state but leaves the mode
  // number at 0, which brings the close button back.
  popup->Show(3);
  EXPECT_EQ(playing(), "Start3");
  EXPECT_EQ(popup->Num(), 0);
  EXPECT_TRUE(shown(kClose));
  tap(kClose);
  EXPECT_FALSE(shown("tutorpopup"));
  tolvex::MM::UIManager().ShowPopup(UIElementEnum::POPUP_TUTOR);
  EXPECT_TRUE(popup->IsOpen());
  // The panel is still open after the hide, so this tap folds it, and "Hide" is the folding state
  // of plain mode at home.
  tap(kFold);
  EXPECT_EQ(playing(), "Hide");
}

// The toggle writes 1 and 0; with it on, folding the open panel also closes the popup, opening it never does.
TEST_F(HelpPopupsTest, TheDontShowToggleIsStoredAndClosesOnFolding) {
  open(ApplicationState::STATE_MAIN_MENU);
  tolvex::MM::UIManager().ShowPopup(UIElementEnum::POPUP_TUTOR);
  // Showing the popup writes nothing by itself.
  EXPECT_EQ(dontShow(), -1);
  tap(kToggle);
  EXPECT_EQ(dontShow(), 1);
  tap(kFold);
  EXPECT_TRUE(shown("tutorpopup"));
  tap(kFold);
  EXPECT_FALSE(shown("tutorpopup"));
  tolvex::MM::UIManager().ShowPopup(UIElementEnum::POPUP_TUTOR);
  // The toggle is still on after the popup is shown again, so this tap turns it off and stores 0.
  tap(kToggle);
  EXPECT_EQ(dontShow(), 0);
}

// The movie buttons play movies 0, 2 and 1 stretched; the scene component plays its movie scaled to
// cover, and a tap ends it.
TEST_F(HelpPopupsTest, MoviesPlayFullScreen) {
  open(ApplicationState::STATE_MAIN_MENU);
  tolvex::MM::UIManager().ShowPopup(UIElementEnum::POPUP_TUTOR);
  engine::VideoPlayer& movies = engine::VideoPlayer::Current();
  const std::pair<const char*, const char*> buttons[] = {
      {"Panel_Earn/Button_Earn", "earn_tolvex_tutorial.mp4"},
      {"Panel_Earn (1)/Button_NetWorth", "net_worth_tolvex_tutorial.mp4"},
      {"Panel_Earn (2)/Button_MyStocks", "my_Stocks_tolvex_tutorial1.mp4"},
  };
  // No movie is ended between the taps; each button's movie replaces the one before it.
  for (const auto& [button, file] : buttons) {
    tap(kTutor + "/Panel_View/" + button);
    EXPECT_EQ(movies.CurrentFile(), file);
    EXPECT_EQ(movies.CurrentScaling(), engine::VideoScaling::StretchToFill);
  }
  tolvex::ShowVideo video;
  video.PlayVideo(3);
  EXPECT_EQ(movies.CurrentFile(), "ifc_tolvex_tut.mp4");
  EXPECT_EQ(movies.CurrentScaling(), engine::VideoScaling::AspectFill);
  EXPECT_EQ(video.num.Value(), 3);
  // The movie is ended first, so that the check after PlayVideo(4) can show that this number
  // starts nothing. The stored number stays 3 as well.
  EXPECT_TRUE(movies.Skip());
  EXPECT_FALSE(movies.IsPlaying());
  video.PlayVideo(4);
  EXPECT_FALSE(movies.IsPlaying());
  EXPECT_EQ(video.num.Value(), 3);
}

// Got it hides the wheel hint; only with the toggle on does it keep the hint away.
TEST_F(HelpPopupsTest, TheWheelHintRemembersOnlyWithItsToggleOn) {
  open(ApplicationState::STATE_TRADE_WHEEL);
  engine::SettingsStore& store = engine::SettingsStore::Instance();
  // The order matters: the store is kept between the passes, so the pass with the toggle off must
  // run while the key is still absent.
  for (bool toggleOn : {false, true}) {
    tolvex::MM::UIManager().ShowPopup(UIElementEnum::POPUP_TUTORIAL_S_H_R);
    ASSERT_TRUE(shown("tutorialshrpopup"));
    if (toggleOn) tap("tutorialshrpopup/Toggle_DontShowAgain");
    tap("tutorialshrpopup/Button_GotIt");
    EXPECT_FALSE(shown("tutorialshrpopup"));
    EXPECT_EQ(store.HasKey(tolvex::TutorialSHRPopUp::DontShowKey), toggleOn);
  }
  EXPECT_EQ(store.GetString(tolvex::TutorialSHRPopUp::DontShowKey), "notshow");
}

}  // namespace
}  // namespace hometest
