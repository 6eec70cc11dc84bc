/*
 * Checks what the effect components have in common: their names and operations are registered for
 * scene data, unknown settings are refused, and a copied object keeps its settings but not its
 * run-time state. The copy tests load a template, add subscribers or text to the original,
 * instantiate it and compare the two. References between objects must lead to the copy's own
 * children.
 */
#include "core/EffectComponents.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "EffectFixture.h"
#include "core/Blicker.h"
#include "core/ButtonClickAnim.h"
#include "core/ChangeColorComponent.h"
#include "core/RemoveTexture.h"
#include "core/SpeechBubbleText.h"
#include "core/TouchEvent.h"
#include "core/TriggererEvent.h"
#include "engine/ComponentRegistry.h"
#include "engine/ui/Text.h"

namespace {

using EffectComponentsTest = coretest::EffectTest;

// Scene data names types and operations as strings, so a missing registration would surface when a
// scene is loaded, not when the code is built.
TEST_F(EffectComponentsTest, SceneDataKnowsEveryTypeAndItsOperations) {
  const auto& registry = engine::ComponentRegistry::Instance();
  for (const char* type : {"SpeechBubbleText", "StartCountdownComponent", "TouchEvent", "TriggererEvent",
                           "ButtonClickAnim", "PopUpScaler", "Blicker", "ChangeColorComponent", "RemoveTexture"})
    EXPECT_TRUE(registry.Has(type)) << type;
  // Pairs of component type and operation, as an onClick entry in scene data would name them.
  const std::pair<const char*, const char*> operations[] = {
      {"SpeechBubbleText", "OnClick"},          {"StartCountdownComponent", "SetStartValue"},
      {"StartCountdownComponent", "ChangeNumber"}, {"TouchEvent", "PrintEnter"},
      {"TouchEvent", "PrintExit"},              {"ButtonClickAnim", "Flash"},
      {"ChangeColorComponent", "ChangeBallsColors"}, {"RemoveTexture", "Reset"},
  };
  for (const auto& [type, operation] : operations)
    EXPECT_NE(registry.FindOperation(type, operation), nullptr) << type << "." << operation;
}

// The extra "l" in `xNormall` makes it an unknown key. The load throws instead of ignoring it and
// leaving the default in place.
TEST_F(EffectComponentsTest, AMisspeltSettingFailsTheLoad) {
  EXPECT_THROW(load("objects:\n  - name: PopUp\n    components: [{type: PopUpScaler, xNormall: 2}]\n"),
               std::runtime_error);
}

// A copy of a template takes its settings, not the original's subscribers or widgets.
TEST_F(EffectComponentsTest, CopiesStartFreshWithTheirOwnObjects) {
  // At 0.25 s a letter the original shows "He" after one such frame and "Hey" after two.
  // TouchEvent is listed by bare name, which takes its defaults.
  load("objects:\n"
       "  - name: Bubble\n    components: [{type: SpeechBubbleText, speed: 0.25}, TouchEvent]\n"
       "    children:\n      - name: Text_Info\n        components: [{type: Text, text: Hey}]\n");
  engine::GameObject* original = at("Bubble");
  // Added to the original at run time, so it is not part of the settings; the copy's count must be
  // 0.
  original->GetComponent<tolvex::TouchEvent>()->onPrintEnter.Add(
      tolvex::ChangeControllerNonData::Bind(this, "enter", [] {}));
  frame(0.25);

  // Copied in the middle of typing, when the original's widget holds part of its text. The copy
  // starts at its first letter again.
  engine::GameObject* copy = engine::GameObject::Instantiate(*original, nullptr);
  EXPECT_EQ(copy->GetComponent<tolvex::TouchEvent>()->onPrintEnter.Count(), 0u);
  EXPECT_EQ(copy->GetComponent<tolvex::SpeechBubbleText>()->speed, 0.25f);
  EXPECT_EQ(copy->FindChild("Text_Info")->GetComponent<engine::Text>()->GetText(), "H")
      << "the copy captured its own text (the original's had shown \"He\")";
  frame(0.25);
  // The original types on to its full text, undisturbed by the copy.
  EXPECT_EQ(original->FindChild("Text_Info")->GetComponent<engine::Text>()->GetText(), "Hey");
}

// Fetches a component from a named child. The child is dereferenced unchecked, so the name must
// exist under `parent`.
template <class T>
T* part(engine::GameObject* parent, const char* child) {
  return parent->FindChild(child)->GetComponent<T>();
}

// Each setting differs from its default, so a copy that forgot one shows it; what the original
// gathered at run time (subscribers, found widgets) stays with it.
TEST_F(EffectComponentsTest, ACopyKeepsEverySettingOfEachComponent) {
  // The parent is inactive, and the original stays so throughout. Paths such as ../Label point to
  // siblings, which lets the test see whether a copied reference moves to the copy's sibling or
  // still points at the original's.
  load("objects:\n"
       "  - name: Parts\n    active: false\n    children:\n"
       "      - name: Label\n        components: [Text]\n"
       "      - name: Dot\n        components: [Image]\n"
       "      - name: Flash\n        components: [{type: ButtonClickAnim, enabled: false, enableAfterFinish: false}]\n"
       "      - name: Stripe\n        size: [90, 10]\n"
       "        components: [{type: Blicker, rightToLeft: false, wait: 3, text: ../Label}]\n"
       "      - name: Balls\n        components: [{type: ChangeColorComponent, colors: [../Dot], balls: [../Dot]}]\n"
       "      - name: Bubble\n        components: [{type: SpeechBubbleText, speed: 0.5, isNext: true}]\n"
       "      - name: Ticket\n"
       "        components: [{type: RemoveTexture, scratched: true, index: 4, isWinning: true,"
       " brushTexture: {name: brush, width: 2, height: 2, color: [1, 1, 1, 0]}}, TriggererEvent]\n");
  engine::GameObject* original = at("Parts");
  // The subscribers and the typed text below are put on the original alone, so any of them found
  // on the copy was wrongly carried over.
  original->FindChild("Ticket")->GetComponent<tolvex::RemoveTexture>()->OnScratchItem.Add(
      tolvex::ScratchItem::Bind(this, "scratch", [](int, bool) {}));
  original->FindChild("Ticket")->GetComponent<tolvex::TriggererEvent>()->onTriggerEnter.Add(
      engine::Delegate<engine::Collider&>::Bind(this, "enter", [](engine::Collider&) {}));
  original->FindChild("Bubble")->GetComponent<tolvex::SpeechBubbleText>()->textToDisplay = "typed";

  engine::GameObject* copy = engine::GameObject::Instantiate(*original, nullptr);
  // Activated before the checks, because some of them read values that the scene data does not set
  // on the component, such as the stripe's coordinate.
  copy->SetActive(true);
  // Pairs a component's name with its check, so a failure says which component lost something. The
  // lambdas hold `copy` by reference and run while it is still in scope.
  struct Row {
    const char* what;
    std::function<bool()> holds;
  };
  const Row rows[] = {
      {"ButtonClickAnim", [&] { return !part<tolvex::ButtonClickAnim>(copy, "Flash")->enableAfterFinish; }},
      {"Blicker", [&] {
         auto* b = part<tolvex::Blicker>(copy, "Stripe");
         // The text must be the copy's own Label. `coordinate` is 90, the stripe's width from its
         // size, and is not a setting in the scene data.
         return !b->rightToLeft && b->wait == 3 && b->text.Get() == part<engine::Text>(copy, "Label") &&
                b->coordinate == 90;
       }},
      {"ChangeColorComponent", [&] {
         auto* c = part<tolvex::ChangeColorComponent>(copy, "Balls");
         // The palette entry must be the copy's Dot; for the balls just the length of the list is
         // compared.
         return c->colors.size() == 1 && c->colors[0].Get() == part<engine::Image>(copy, "Dot") && c->balls.size() == 1;
       }},
      {"SpeechBubbleText", [&] {
         auto* t = part<tolvex::SpeechBubbleText>(copy, "Bubble");
         // "typed" was set on the original after loading, so the copy's text has to be empty
         // although speed and isNext came along.
         return t->speed == 0.5f && t->isNext && t->textToDisplay.empty();
       }},
      {"RemoveTexture", [&] {
         auto* r = part<tolvex::RemoveTexture>(copy, "Ticket");
         // The settings and the brush come along while the subscriber does not. `scratchBox` has
         // to be the copied Ticket, not the original one.
         return r->scratched && r->index == 4 && r->isWinning && r->brushTexture != nullptr &&
                r->OnScratchItem.Count() == 0 && r->scratchBox.Get() == copy->FindChild("Ticket");
       }},
      {"TriggererEvent", [&] { return part<tolvex::TriggererEvent>(copy, "Ticket")->onTriggerEnter.Count() == 0; }},
  };
  // EXPECT rather than ASSERT lets the remaining rows run after a failure.
  for (const Row& row : rows) EXPECT_TRUE(row.holds()) << row.what;
}

}  // namespace
