/*
 * Checks that GameObject::Instantiate gives a copy the settings, the current state and the inner
 * references of its template. The first fixture clones a hidden row holding many widget kinds and
 * compares the copy with the scene values and with changes made by code beforehand. The second
 * clones one object per component type and runs a table of checks on the copy. Both templates are
 * inactive, so a copy has to be activated before it can play or be tapped. References inside the
 * template must lead to the copy's own children.
 */
#include "UIFixture.h"
#include "engine/input/UIInput.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Outline.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UILineRenderer.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Renderer.h"

#include <functional>
#include <vector>

using namespace enginetest;
using namespace engine;

namespace {

// A hidden row template with every widget kind, as pages clone rows from scene templates.
const char* kCanvasChildren = R"(
      - name: List
        children:
          - name: First
          - name: Row
            active: false
            anchored: [0, -100]
            size: [300, 48]
            components:
              - {type: CanvasGroup, alpha: 0.5, blocksRaycasts: false}
              - {type: HorizontalLayoutGroup, padding: {left: 420}, spacing: 4}
              - {type: Animator, defaultState: Idle, states: [Idle, Win], bools: {Active: true}, triggers: [Win]}
              - {type: ParticleSystem, playOnAwake: true}
            children:
              - name: Hits
                components: [Counter]
              - name: Label
                components:
                  - {type: Text, text: "<b>Bob</b>", color: yellow}
                  - {type: Outline, effectColor: [0, 1, 0, 1]}
              - name: Logo
                components: [{type: Image, sprite: logo_0, color: [1, 1, 1, 0.25], fillAmount: 0.4, material: greyscale}]
              - name: Open
                components: [{type: Button, onClick: [{target: ../Hits, component: Counter, operation: Hit}]}]
              - name: Mark
                components: [{type: Toggle, isOn: false}]
              - name: Amount
                components: [{type: Slider, minValue: 1, maxValue: 9, value: 3, wholeNumbers: true}]
              - name: Note
                components: [{type: InputField, text: hi, characterLimit: 8, contentType: password}]
              - name: Graph
                components: [{type: UILineRenderer, points: [[0, 0], [1, 0.35]]}]
              - name: Fade
                components:
                  - type: EventTrigger
                    triggers: [{event: pointerClick, listeners: [{target: ../Hits, component: Counter, operation: Hit}]}]
              - name: Scroll
                components: [ScrollRect]
                children:
                  - name: Content
                    anchored: [0, 15]
)";

// Loads the hidden row and keeps a pointer to it. The tests change this template before cloning
// it, which is fine because the scene is loaded anew for each test.
class WidgetCopyTest : public UITest {
 protected:
  std::string Scene() const override { return CanvasScene(kCanvasChildren); }
  void SetUp() override {
    UITest::SetUp();
    // The row is inactive, so this relies on path lookup finding inactive objects too.
    row = At("Canvas/List/Row");
  }
  GameObject* row = nullptr;
};

TEST_F(WidgetCopyTest, CopyCarriesEveryWidgetWithItsSettingsAndState) {
  // State changed by code on the template is what a copy takes.
  row->FindChild("Label")->GetComponent<Text>()->SetText("<b>Dave</b>");
  // The override sits on top of the sprite from the scene and does not replace it; the copy is
  // checked for both, logo_0 as its sprite and logo_1 as the one shown.
  row->FindChild("Logo")->GetComponent<Image>()->SetOverrideSprite("logo_1");
  row->FindChild("Mark")->GetComponent<Toggle>()->SetIsOn(true);
  row->FindChild("Open")->GetComponent<Button>()->SetInteractable(false);

  GameObject* copy = GameObject::Instantiate(*row, At("Canvas/List"));
  // The copy is inactive like its template. Activating it is also what starts the particle system
  // checked below.
  copy->SetActive(true);
  // First is at 0 and the template at 1, so the new child gets index 2.
  EXPECT_EQ(copy->SiblingIndex(), 2) << "a copy goes last";
  EXPECT_EQ(copy->transform().anchoredPosition, Vector2(0, -100)) << "local layout kept";
  EXPECT_EQ(copy->transform().sizeDelta, Vector2(300, 48));

  auto* group = copy->GetComponent<CanvasGroup>();
  // 0.5 has an exact float form, so plain equality is enough here.
  EXPECT_EQ(group->Alpha(), 0.5f);
  EXPECT_FALSE(group->BlocksRaycasts());
  EXPECT_EQ(copy->GetComponent<HorizontalLayoutGroup>()->GetPadding().left, 420);
  EXPECT_EQ(copy->GetComponent<HorizontalLayoutGroup>()->Spacing(), 4);
  EXPECT_EQ(copy->GetComponent<Animator>()->CurrentState(), "Idle");
  EXPECT_TRUE(copy->GetComponent<Animator>()->GetBool("Active"));
  EXPECT_TRUE(copy->GetComponent<ParticleSystem>()->IsPlaying()) << "plays when its copy becomes active";

  auto* text = copy->FindChild("Label")->GetComponent<Text>();
  EXPECT_EQ(text->GetText(), "<b>Dave</b>");
  EXPECT_EQ(text->GetColor(), Color::Yellow());
  EXPECT_EQ(copy->FindChild("Label")->GetComponent<Outline>()->EffectColor(), Color(0, 1, 0, 1));
  auto* image = copy->FindChild("Logo")->GetComponent<Image>();
  EXPECT_EQ(image->Sprite(), "logo_0");
  EXPECT_EQ(image->ShownSprite(), "logo_1");
  EXPECT_EQ(image->GetColor().a, 0.25f);
  EXPECT_EQ(image->FillAmount(), 0.4f);
  EXPECT_EQ(image->Material(), ImageMaterial::Greyscale);
  EXPECT_FALSE(copy->FindChild("Open")->GetComponent<Button>()->Interactable());
  EXPECT_TRUE(copy->FindChild("Mark")->GetComponent<Toggle>()->IsOn());
  auto* slider = copy->FindChild("Amount")->GetComponent<Slider>();
  EXPECT_EQ(slider->MinValue(), 1);
  EXPECT_EQ(slider->MaxValue(), 9);
  EXPECT_EQ(slider->Value(), 3);
  EXPECT_TRUE(slider->WholeNumbers());
  auto* note = copy->FindChild("Note")->GetComponent<InputField>();
  // Two asterisks check two settings at once: the copied text "hi" and the password content type
  // that masks it.
  EXPECT_EQ(note->DisplayText(), "**");
  EXPECT_EQ(note->CharacterLimit(), 8);
  EXPECT_EQ(copy->FindChild("Graph")->GetComponent<UILineRenderer>()->Points(),
            (std::vector<Vector2>{{0, 0}, {1, 0.35f}}));
  auto* scroll = copy->FindChild("Scroll")->GetComponent<ScrollRect>();
  // The scene names no content for this ScrollRect, yet it has one: its child called Content. The
  // copy must hold its own child here; a pointer kept from the template would scroll the hidden
  // row.
  EXPECT_EQ(scroll->Content(), copy->FindChild("Scroll/Content"));
  // The scroll position is the content's anchored position, (0, 15) from the scene.
  EXPECT_EQ(scroll->ContentPosition(), Vector2(0, 15));
}

TEST_F(WidgetCopyTest, CopyKeepsSceneListenersOnItsOwnObjectsAndDropsCodeListeners) {
  auto* open = row->FindChild("Open")->GetComponent<Button>();
  int codeCalls = 0;
  // This listener and the one below are bound to the template by code. They share a counter, which
  // must still be zero at the end.
  open->onClick.AddListener([&] { ++codeCalls; });
  // The scene already gives Fade one click entry; this adds a second, which is why the copy is
  // expected to have two.
  row->FindChild("Fade")->GetComponent<EventTrigger>()->Add(EventTriggerType::PointerClick,
                                                           [&](const PointerEventData&) { ++codeCalls; });

  GameObject* copy = GameObject::Instantiate(*row, At("Canvas/List"));
  // A name of its own lets the paths below reach the copy and not the template beside it.
  copy->SetName("Row (1)");
  copy->SetActive(true);
  // Moving the copy to the front pushes First from 0 to 1.
  copy->SetSiblingIndex(0);
  EXPECT_EQ(copy->SiblingIndex(), 0);
  EXPECT_EQ(At("Canvas/List/First")->SiblingIndex(), 1);

  // The button itself is interactable. The tap fails because the copied CanvasGroup has
  // blocksRaycasts off, and turning that on is enough to make the next tap arrive.
  EXPECT_EQ(UIInput::Tap("Canvas/List/Row (1)/Open"), UIInputResult::NotInteractable) << "its group lets taps through";
  copy->GetComponent<CanvasGroup>()->SetBlocksRaycasts(true);
  EXPECT_EQ(UIInput::Tap("Canvas/List/Row (1)/Open"), UIInputResult::Delivered);
  EXPECT_EQ(UIInput::Tap("Canvas/List/Row (1)/Fade"), UIInputResult::Delivered);
  // One hit comes from the button and one from the event trigger. Both scene listeners target
  // ../Hits, which in the copy means the copy's own counter, so the template's stays at zero.
  EXPECT_EQ(copy->FindChild("Hits")->GetComponent<Counter>()->hits, 2);
  EXPECT_EQ(row->FindChild("Hits")->GetComponent<Counter>()->hits, 0);
  EXPECT_EQ(codeCalls, 0);
  EXPECT_EQ(copy->FindChild("Fade")->GetComponent<EventTrigger>()->Triggers().size(), 2u)
      << "the entry added by code is copied, its listener is not";
}

}  // namespace

namespace {

// One object per component type whose copy takes its settings through a default copy: each
// setting differs from its default, so a copy that forgot one shows it.
const char* kSettingsTemplate = R"(
      - name: Parts
        active: false
        children:
          - name: Anim
            components:
              - {type: Animator, defaultState: Win, states: [Idle, Win], bools: {Active: false}, triggers: [Go]}
          - name: Scroll
            components: [{type: ScrollRect, content: Inner, horizontal: false, vertical: false}]
            children:
              - name: Inner
          - name: Group
            components: [{type: ToggleGroup, allowSwitchOff: true}]
          - name: Mark
            components:
              - type: Toggle
                isOn: false
                interactable: false
                group: ../Group
                onValueChanged: [{target: ../Sparks, component: ParticleSystem, operation: Play}]
          - name: Sparks
            components: [{type: ParticleSystem, playOnAwake: false}]
          - name: Look
            components: [{type: Renderer, color: [1, 0, 0]}]
          - name: Voice
            components: [{type: AudioSource, loop: true, volume: 0.5, pitch: 1.5, output: Music}]
)";

// Loads the inactive Parts object, whose children carry the components under test.
class ComponentCopyTest : public UITest {
 protected:
  std::string Scene() const override { return CanvasScene(kSettingsTemplate); }
};

TEST_F(ComponentCopyTest, ACopyKeepsEverySettingOfEachComponent) {
  GameObject* original = At("Canvas/Parts");
  // The original gets its own material before it is cloned. The Renderer check below needs this
  // state, as it expects the copy's material to be a different object.
  original->FindChild("Look")->GetComponent<Renderer>()->GetMaterial();  // an own material
  GameObject* copy = GameObject::Instantiate(*original, At("Canvas"));
  // Activation gives the particle system its chance to start, so the check that it is not playing
  // really tests playOnAwake: false.
  copy->SetActive(true);

  // One check per component type: holds receives the root of the copy and returns whether the
  // settings arrived, and what names the type in the failure message.
  struct Row {
    const char* what;
    std::function<bool(GameObject&)> holds;
  };
  // The checks run in this order on the same copy. The Animator one sets a trigger on it; the
  // others only read.
  const std::vector<Row> rows = {
      {"Animator", [](GameObject& o) {
         auto* a = o.FindChild("Anim")->GetComponent<Animator>();
         // The template's trigger is never set, so this does not test a pending trigger. It tests
         // that the copy can set and report the trigger named Go.
         a->SetTrigger("Go");
         return a->CurrentState() == "Win" && !a->GetBool("Active") && a->IsTriggerSet("Go");
       }},
      {"ScrollRect", [](GameObject& o) {
         auto* s = o.FindChild("Scroll")->GetComponent<ScrollRect>();
         // Content is named explicitly here and is called Inner, so a copy that merely looked for
         // a child called Content would fail.
         return !s->Horizontal() && !s->Vertical() && s->Content() == o.FindChild("Scroll/Inner");
       }},
      {"ToggleGroup", [](GameObject& o) { return o.FindChild("Group")->GetComponent<ToggleGroup>()->AllowSwitchOff(); }},
      {"Toggle", [](GameObject& o) {
         auto* t = o.FindChild("Mark")->GetComponent<Toggle>();
         // The group must be the one inside the copy. The listener count covers the entry from the
         // scene, which the copy keeps, unlike listeners added by code.
         return !t->IsOn() && !t->Interactable() && t->Group() == o.FindChild("Group")->GetComponent<ToggleGroup>() &&
                t->onValueChanged.PersistentListeners().size() == 1;
       }},
      {"ParticleSystem", [](GameObject& o) {
         auto* p = o.FindChild("Sparks")->GetComponent<ParticleSystem>();
         return !p->PlayOnAwake() && !p->IsPlaying();
       }},
      {"Renderer", [&](GameObject& o) {
         auto* r = o.FindChild("Look")->GetComponent<Renderer>();
         auto* from = original->FindChild("Look")->GetComponent<Renderer>();
         // SharedMaterial is read on purpose: GetMaterial can create a material on first use,
         // which would make the two differ whatever Instantiate had done. Red is the tint from the
         // scene, so the new material must also have kept its colour.
         return r->SharedMaterial()->GetColor() == Color::Red() && r->SharedMaterial() != from->SharedMaterial();
       }},
      {"AudioSource", [](GameObject& o) {
         auto* a = o.FindChild("Voice")->GetComponent<AudioSource>();
         // 0.5 and 1.5 are exact as floats, so comparing with == is reliable.
         return a->Loop() && a->Volume() == 0.5f && a->Pitch() == 1.5f && a->OutputGroup() == AudioMixerGroup("Music") &&
                !a->IsPlaying();
       }},
  };
  // EXPECT lets the loop go on after a failure, so one run names each component type that lost a
  // setting.
  for (const Row& row : rows) EXPECT_TRUE(row.holds(*copy)) << row.what;
}

}  // namespace
