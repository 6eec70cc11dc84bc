/*
 * Tests the wait popup and the CloseOnFade helper. The popup comes from the UI service once the
 * tutorial canvas is loaded and the tutorial state announced; the tests then show it, hide it and
 * run frames, reading label and angle back from the scene. CloseOnFade is tested through a small
 * popup defined here and driven by simulated taps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "core/CloseOnFade.h"
#include "core/UIObjectMissing.h"
#include "core/Utilites.h"
#include "core/WaitPopUp.h"
#include "engine/input/UIInput.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using tolvex::MM;
using tolvex::WaitPopUp;
using tolvex::Enumerators::ApplicationState;
using tolvex::Enumerators::UIElementEnum;

class WaitPopUpTest : public coretest::UIServiceTest {
 protected:
  void SetUp() override {
    UIServiceTest::SetUp();
    // The canvas must be loaded before the state is announced, because the announcement makes the
    // elements of that state look up their scene objects.
    loadCanvas("Tutorial");
    client().InitServices();
    announce(ApplicationState::STATE_TUTORIAL);
    wait = ui().GetUIClass<WaitPopUp>(UIElementEnum::POPUP_WAIT);
  }
  static std::string label() {
    return root("waitpopup")->FindChild("Text_Label")->GetComponent<engine::Text>()->GetText();
  }
  static float angle() { return root("waitpopup")->FindChild("Image_Rotate")->transform().localEulerAngles.z; }

  std::shared_ptr<WaitPopUp> wait;
};

TEST_F(WaitPopUpTest, ShowResetsTheLabelAndShowTextKeepsOnePlaceInTheShownList) {
  ASSERT_NE(wait, nullptr);
  EXPECT_FALSE(root("waitpopup")->ActiveSelf());

  wait->ShowText("Reconnecting");
  EXPECT_TRUE(root("waitpopup")->ActiveSelf());
  EXPECT_EQ(label(), "Reconnecting");
  wait->ShowText("Logging in");
  EXPECT_EQ(label(), "Logging in");
  EXPECT_EQ(std::count(ui().ShownElements().begin(), ui().ShownElements().end(), wait), 1);

  // A text given to ShowText does not outlive the next plain show: the default label returns.
  ui().ShowPopup(UIElementEnum::POPUP_WAIT);
  EXPECT_EQ(label(), "Please wait");
}

TEST_F(WaitPopUpTest, TheImageTurnsThreeDegreesClockwisePerFrameOnlyWhileShown) {
  ui().ShowPopup(UIElementEnum::POPUP_WAIT);
  frame(1.0 / 60);
  frame(0.25);
  // Two frames of very different length each turn the image by three degrees, giving -6; clockwise
  // is negative about z.
  EXPECT_FLOAT_EQ(angle(), -6.0f) << "per frame, whatever the frame's length";

  ui().HidePopup(UIElementEnum::POPUP_WAIT);
  // Called directly, so the check does not depend on whether the service updates hidden popups.
  wait->Update();
  EXPECT_FLOAT_EQ(angle(), -6.0f);
}

TEST_F(WaitPopUpTest, AGoneRootIsLeftAlone) {
  engine::Object::Destroy(root("waitpopup"));
  frame();
  // The test's shared pointer keeps the popup alive after its scene object is gone, so these three
  // calls must cope with a missing root.
  wait->Show();
  wait->Update();
  wait->Hide();
  EXPECT_EQ(root("waitpopup"), nullptr);
}

TEST_F(WaitPopUpTest, AMissingWidgetIsReportedAndTheRestOfTheSetInitialises) {
  // This popup has its label but no Image_Rotate, so its initialisation fails at that widget.
  loadScene("NoSpinner",
            "objects:\n  - name: Canvas\n    children:\n      - name: WaitPopUp\n        children:\n"
            "          - name: Text_Label\n            components: [Text]\n");
  announce(ApplicationState::STATE_LEGENDS);
  EXPECT_THAT(initReports(), Contains(HasSubstr("POPUP_WAIT (tolvex.WaitPopUp) did not initialise: no scene object "
                                                "Canvas/waitpopup/Image_Rotate")));
  EXPECT_THAT(initReports(), Contains(HasSubstr("PAGE_LEGENDS")));
  // Stopping at the first failing element would leave fewer than seven reports.
  EXPECT_EQ(initReports().size(), 7u) << "every element of the set was tried";
}

// A popup that closes on a tap of its background.
class TapPopUp : public tolvex::CloseOnFade, public tolvex::UIElement {
 public:
  void Init() override {
    // _popup must be set before SetFadeTrigger, whose one-argument form searches under it for the
    // background image.
    _popup = tolvex::Utilites::Find("TapPopUp");
    SetFadeTrigger(engine::Delegate<>(this, &TapPopUp::OnClickClose));
  }
  void Update() override {}
  void Show() override {}
  void Hide() override {}
  void Dispose() override {}
  void OnClickClose() { ++closes; }
  void OnOther() { ++others; }
  void AddSecondTrigger() { SetFadeTrigger(engine::Delegate<>(this, &TapPopUp::OnOther), _popup.Get()); }

  int closes = 0, others = 0;
};

TEST_F(WaitPopUpTest, ATapOnTheFadedBackgroundRunsEveryActionSetOnIt) {
  loadScene("Tap",
            "objects:\n  - name: EventSystem\n    components: [EventSystem]\n  - name: Canvas\n    children:\n"
            "      - name: tappopup\n        children:\n          - name: Image_BackFade\n"
            "            components: [Image]\n      - name: bare\n");
  auto popup = std::make_shared<TapPopUp>();
  popup->Init();
  EXPECT_EQ(engine::UIInput::Tap("Canvas/tappopup/Image_BackFade"), engine::UIInputResult::Delivered);
  EXPECT_EQ(popup->closes, 1);

  popup->AddSecondTrigger();
  TapPopUp* raw = popup.get();
  popup.reset();  // the triggers keep it
  engine::UIInput::Tap("Canvas/tappopup/Image_BackFade");
  // closes rises from 1 to 2 while others becomes 1, so the second action was added to the first
  // and did not replace it. raw is valid here only because the triggers still hold the popup.
  EXPECT_EQ(raw->closes, 2);
  EXPECT_EQ(raw->others, 1);

  // Init never ran on this one, so it has no _popup to search. The next case names an object, but
  // that object has no Image_BackFade child.
  TapPopUp bare;
  EXPECT_THROW(bare.SetFadeTrigger(engine::Delegate<>(&bare, &TapPopUp::OnClickClose)), tolvex::UIObjectMissing);
  EXPECT_THROW(bare.SetFadeTrigger(engine::Delegate<>(&bare, &TapPopUp::OnClickClose),
                                   engine::GameObject::Find("Canvas/bare")),
               tolvex::UIObjectMissing);
}

}  // namespace
