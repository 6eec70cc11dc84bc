/*
 * Loads small scenes written as inline text and checks what the UI components make of their
 * settings. Bad values must stop the load with an error that names the object, while an unknown
 * sprite only draws a warning. The last test drives an animator and a particle effect by direct
 * calls and a button tap, then switches their objects off and on to see what state is kept.
 */
#include "UIFixture.h"
#include "engine/Log.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/input/UIInput.h"

using namespace enginetest;

namespace {

class WidgetSettingsTest : public UITest {};

TEST_F(WidgetSettingsTest, BadSceneDataFailsTheLoadNamingTheObject) {
  // Each row pairs one component's text with a fragment of the expected message. The fragment is
  // searched for, not compared whole, so the wording around it may change freely.
  struct Case {
    const char* component;
    const char* reason;
  };
  const Case cases[] = {
      {"{type: Button, intractable: false}", "Button: unknown setting 'intractable'"},
      {"{type: Text, color: [1, 0]}", "setting 'color' needs [r, g, b] or [r, g, b, a]"},
      {"{type: Text, color: purple}", "unknown colour name 'purple'"},
      {"{type: Image, material: shiny}", "material must be normal or greyscale"},
      {"{type: Button, onClick: [{component: Counter, operation: Miss}]}", "no operation 'Miss' on component type 'Counter'"},
      {"{type: Button, onClick: [{operation: Hit}]}", "a listener needs component and operation"},
      {"{type: EventTrigger, triggers: [{event: hover}]}", "unknown event 'hover'"},
      {"{type: InputField, contentType: emoji}", "contentType must be standard or password"},
      {"{type: Animator, defaultState: Run, states: [Idle]}", "default state 'Run' is not among its states"},
  };
  for (const auto& c : cases) {
    // The row's text is spliced into the component list of Widget, a child of Canvas, so the error
    // has to give the full path and not just the last name. Each pass reuses the scene name "Bad"
    // and relies on the newest text being the one loaded.
    eng->Scenes().AddScene("Bad", std::string("objects:\n  - name: Canvas\n    children:\n      - name: Widget\n"
                                              "        components: [") + c.component + "]\n");
    try {
      eng->LoadFirstScene("Bad");
      // ADD_FAILURE records the failure without leaving the loop, so one row that loads does not
      // hide the results of the rows after it.
      ADD_FAILURE() << c.component << " loaded";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("object 'Canvas/Widget'"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
}

TEST_F(WidgetSettingsTest, UnknownSpritesAreWarnedAboutAndKept) {
  // The fixture's engine goes first; assigning the new one directly would construct it while the
  // old one was still alive.
  eng.reset();
  engine::EngineOptions options;
  options.assetsDirectory = TOLVEX_TEST_DATA "/engine/ui/assets";
  eng = std::make_unique<engine::Engine>(options);
  // Capturing starts before the load because the first expected warning comes from reading the
  // scene.
  engine::LogCapture log;
  Load(R"(
objects:
  - name: Logo
    components: [{type: Image, sprite: logo_0}]
  - name: Odd
    components: [{type: Image, sprite: logo_9}]
)");
  // The whole list is compared, so a warning about logo_0 would fail here too.
  EXPECT_EQ(log.Lines(engine::LogLevel::Warning), std::vector<std::string>{"Image: sprite 'logo_9' is not in the sprite manifest"});
  auto* logo = Get<engine::Image>("Logo");
  logo->SetOverrideSprite("nope");
  // The unknown name is kept as given; the warning does not undo the override.
  EXPECT_EQ(logo->ShownSprite(), "nope");
  EXPECT_TRUE(log.Contains("Image on 'Logo': sprite 'nope' is not in the sprite manifest"));
  logo->SetOverrideSprite("");
  EXPECT_EQ(logo->ShownSprite(), "logo_0");
  // A fill amount above the range is clamped: 1.7 becomes exactly 1.
  logo->SetFillAmount(1.7f);
  EXPECT_EQ(logo->FillAmount(), 1.0f);
}

TEST_F(WidgetSettingsTest, AnimatorAndParticlesFollowTheirObject) {
  Load(R"(
objects:
  - name: EventSystem
    components: [EventSystem]
  - name: Tutor
    components:
      - {type: Animator, defaultState: Start, states: [Start, Show, Hide], bools: {Active: false}, triggers: [Win]}
  - name: Snow
    components: [{type: ParticleSystem, playOnAwake: false}]
  - name: Go
    components: [{type: Button, onClick: [{target: /Snow, component: ParticleSystem, operation: Play}]}]
)");
  auto* animator = Get<engine::Animator>("Tutor");
  // Created after the load, so the count below covers just the calls that follow: "Dance" and
  // "Lose" are not declared in the scene and give one warning each, two in all.
  engine::LogCapture log;
  animator->Play("Show");
  animator->Play("Dance");
  animator->SetBool("Active", true);
  animator->SetTrigger("Win");
  animator->SetTrigger("Lose");
  EXPECT_EQ(animator->CurrentState(), "Show");
  EXPECT_TRUE(animator->GetBool("Active"));
  EXPECT_TRUE(animator->IsTriggerSet("Win"));
  EXPECT_FALSE(animator->IsTriggerSet("Lose"));
  EXPECT_EQ(log.Lines(engine::LogLevel::Warning).size(), 2u);

  animator->SetEnabled(false);  // paused, not reset
  animator->SetEnabled(true);
  EXPECT_EQ(animator->CurrentState(), "Show");
  // Unlike disabling the component, deactivating its object resets the animator: the state goes
  // from Show back to the default Start, Active returns to its declared false and the pending Win
  // trigger is dropped.
  At("Tutor")->SetActive(false);
  At("Tutor")->SetActive(true);
  EXPECT_EQ(animator->CurrentState(), "Start");
  EXPECT_FALSE(animator->GetBool("Active"));
  EXPECT_FALSE(animator->IsTriggerSet("Win"));

  auto* snow = Get<engine::ParticleSystem>("Snow");
  // With playOnAwake off the effect starts idle, so the tap on Go is what proves the listener
  // reached /Snow.
  EXPECT_FALSE(snow->IsPlaying());
  engine::UIInput::Tap("Go");
  EXPECT_TRUE(snow->IsPlaying());
  At("Snow")->SetActive(false);
  EXPECT_FALSE(snow->IsPlaying());
  snow->Play();
  EXPECT_FALSE(snow->IsPlaying()) << "an inactive effect does not play";
}

}  // namespace
