/*
 * Runs a click flash on a small canvas with two buttons, stepping fixed frames and probing with
 * simulated taps whether input is on. The fixture loads the scene, hands its dispatcher to the UI
 * manager and keeps pointers to the flash, its button and its front image. A flash starts through
 * a tap or a direct call, and ends by running out or by being disabled; either way the tests
 * compare input, scales and alpha with their values at rest. The last cases change the dispatcher
 * or remove the front image first.
 */
#include "core/ButtonClickAnim.h"

#include <gtest/gtest.h>

#include <string>

#include "EffectFixture.h"
#include "core/UIManager.h"
#include "engine/input/UIInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace {

using engine::UIInputResult;

// Frames of 1/32 s: the front image's alpha falls by 7/32 per frame, so it is above 0 for four
// frames (0.125 s) and below 0 after the fifth (0.156 s, the first past 1/7 s).
constexpr double kFrame = 1.0 / 32;

// scene() has to run before a test touches the pointers below, which are null until then.
class ButtonClickAnimTest : public coretest::EffectTest {
 protected:
  // `enableAfterFinish` goes into the scene text as a YAML boolean. The flash component starts
  // disabled, so a test can tell a running flash by Enabled().
  void scene(bool enableAfterFinish) {
    load("objects:\n"
         "  - name: EventSystem\n    components: [EventSystem]\n"
         "  - name: Canvas\n    children:\n"
         "      - name: Button_Buy\n        size: [100, 40]\n        components:\n"
         "          - {type: Button, onClick: [{component: ButtonClickAnim, operation: Flash}]}\n"
         "          - {type: ButtonClickAnim, enabled: false, enableAfterFinish: " +
         std::string(enableAfterFinish ? "true" : "false") +
         "}\n"
         "        children:\n"
         "          - name: FrontImage\n            components: [Image]\n"
         "      - name: Button_Other\n        anchored: [0, 200]\n        size: [100, 40]\n"
         "        components: [Button]\n");
    // This frame runs before any flash, so the frame counts in the tests start at the flash
    // itself.
    frame(kFrame);
    // The UI manager takes the dispatcher at each state change.
    tolvex::UIManager::currentEventSystem = engine::EventSystem::Current();
    anim = get<tolvex::ButtonClickAnim>("Canvas/Button_Buy");
    button = get<engine::Button>("Canvas/Button_Buy");
    front = get<engine::Image>("Canvas/Button_Buy/FrontImage");
  }
  float scaleOf(const std::string& path) { return at(path)->transform().localScale.x; }

  // Borrowed from the loaded scene, which owns the components.
  tolvex::ButtonClickAnim* anim = nullptr;
  engine::Button* button = nullptr;
  engine::Image* front = nullptr;
};

// The scene data gives the front image no colour, yet it reads white with alpha 0 before any flash
// has run.
TEST_F(ButtonClickAnimTest, AtRestTheFlashIsInvisibleAndInputFlows) {
  scene(true);
  EXPECT_EQ(front->GetColor(), engine::Color(1, 1, 1, 0));
  EXPECT_EQ(engine::UIInput::Tap("Canvas/Button_Other"), UIInputResult::Delivered);
}

// The parameter is the component's `enableAfterFinish` setting.
class ButtonClickAnimFinishTest : public ButtonClickAnimTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ButtonClickAnimFinishTest, FlashBlocksInputForASeventhOfASecondThenRestoresIt) {
  const bool enableAfterFinish = GetParam();
  scene(enableAfterFinish);
  // This tap goes through the button's onClick entry, so it also covers the binding by name to
  // Flash; the other tests call Flash directly.
  ASSERT_EQ(engine::UIInput::Tap("Canvas/Button_Buy"), UIInputResult::Delivered);
  EXPECT_TRUE(anim->Enabled());
  EXPECT_EQ(front->GetColor().a, 1);
  EXPECT_FALSE(button->Interactable());

  double elapsed = 0;
  for (int i = 0; i < 5; ++i) {
    // The tap comes before the frame, so the five checks fall at 0, 1/32, 2/32, 3/32 and 4/32 s,
    // while alpha goes 1, 25/32, 18/32, 11/32, 4/32.
    EXPECT_EQ(engine::UIInput::Tap("Canvas/Button_Other"), UIInputResult::InputOff) << "at " << elapsed << " s";
    frame(kFrame);
    elapsed += kFrame;
  }
  EXPECT_GT(elapsed, 1.0 / 7);
  // Scales grow linearly with time: after 5/32 s the button is at 1.390625 and the front image at
  // 1.46875.
  EXPECT_FLOAT_EQ(scaleOf("Canvas/Button_Buy"), 1 + 2.5f * 5 / 32);
  EXPECT_FLOAT_EQ(scaleOf("Canvas/Button_Buy/FrontImage"), 1 + 3.0f * 5 / 32);
  // 1 - 5 * 7/32 is -3/32; the alpha is not clamped at 0.
  EXPECT_LT(front->GetColor().a, 0);
  EXPECT_EQ(engine::UIInput::Tap("Canvas/Button_Other"), UIInputResult::InputOff)
      << "the flash ends on the frame after the alpha has run out";

  // The sixth frame finds the alpha used up and disables the component, which puts the alpha at
  // exactly 0 instead of -3/32.
  frame(kFrame);
  EXPECT_FALSE(anim->Enabled());
  EXPECT_EQ(engine::UIInput::Tap("Canvas/Button_Other"), UIInputResult::Delivered);
  // Input and scales come back with either setting; whether the button can be pressed again is
  // what the parameter decides.
  EXPECT_EQ(button->Interactable(), enableAfterFinish);
  EXPECT_EQ(scaleOf("Canvas/Button_Buy"), 1);
  EXPECT_EQ(scaleOf("Canvas/Button_Buy/FrontImage"), 1);
  EXPECT_EQ(front->GetColor().a, 0);
}

INSTANTIATE_TEST_SUITE_P(EnableAfterFinish, ButtonClickAnimFinishTest, ::testing::Bool());

TEST_F(ButtonClickAnimTest, DisablingMidFlashRestoresInputAndScalesAtOnce) {
  scene(true);
  anim->Flash();
  // Two frames leave the alpha at 18/32, well short of the end. No frame runs after
  // SetEnabled(false), so the restoring has to happen inside that call.
  frames(2, kFrame);
  anim->SetEnabled(false);
  EXPECT_EQ(engine::UIInput::Tap("Canvas/Button_Other"), UIInputResult::Delivered);
  EXPECT_TRUE(button->Interactable());
  EXPECT_EQ(scaleOf("Canvas/Button_Buy"), 1);
  EXPECT_EQ(front->GetColor().a, 0);
}

// A dispatcher that is already off was not switched off by the flash, so it stays off after it.
TEST_F(ButtonClickAnimTest, LeavesADispatcherItDidNotSwitchOffAlone) {
  scene(true);
  at("EventSystem")->SetActive(false);
  anim->Flash();
  // Eight frames outlast the six that a whole flash takes.
  frames(8, kFrame);
  EXPECT_FALSE(anim->Enabled());
  EXPECT_FALSE(at("EventSystem")->ActiveSelf());
}

// The flash switches the UI manager's dispatcher, not whichever the scene holds.
TEST_F(ButtonClickAnimTest, WithoutADispatcherOfTheUIManagerInputIsLeftAlone) {
  scene(true);
  tolvex::UIManager::currentEventSystem = nullptr;
  anim->Flash();
  EXPECT_TRUE(at("EventSystem")->ActiveSelf());
  EXPECT_EQ(engine::UIInput::Tap("Canvas/Button_Other"), UIInputResult::Delivered);

  // A dispatcher the flash switched off comes back only while the UI manager still has one.
  anim->SetEnabled(false);
  // The flash above was ended first, so this one starts from a disabled component, now with a
  // dispatcher to switch off.
  tolvex::UIManager::currentEventSystem = engine::EventSystem::Current();
  anim->Flash();
  EXPECT_FALSE(at("EventSystem")->ActiveSelf());
  tolvex::UIManager::currentEventSystem = nullptr;
  anim->SetEnabled(false);
  EXPECT_FALSE(at("EventSystem")->ActiveSelf());
}

TEST_F(ButtonClickAnimTest, WithoutAFrontImageTheFlashEndsAtOnce) {
  scene(true);
  // `front` dangles from here on, so the rest of the test looks at input and the component alone.
  engine::Object::Destroy(at("Canvas/Button_Buy/FrontImage"));
  frame(kFrame);
  anim->Flash();
  EXPECT_EQ(engine::UIInput::Tap("Canvas/Button_Other"), UIInputResult::InputOff);
  frame(kFrame);
  EXPECT_FALSE(anim->Enabled());
  EXPECT_EQ(engine::UIInput::Tap("Canvas/Button_Other"), UIInputResult::Delivered);
}

}  // namespace
