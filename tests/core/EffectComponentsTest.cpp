#include "core/EffectComponents.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "EffectFixture.h"
#include "core/SpeechBubbleText.h"
#include "core/TouchEvent.h"
#include "engine/ComponentRegistry.h"
#include "engine/ui/Text.h"

namespace {

using EffectComponentsTest = coretest::EffectTest;

TEST_F(EffectComponentsTest, SceneDataKnowsEveryTypeAndItsOperations) {
  const auto& registry = engine::ComponentRegistry::Instance();
  for (const char* type : {"SpeechBubbleText", "StartCountdownComponent", "TouchEvent", "TriggererEvent",
                           "ButtonClickAnim", "PopUpScaler", "Blicker", "ChangeColorComponent", "RemoveTexture"})
    EXPECT_TRUE(registry.Has(type)) << type;
  const std::pair<const char*, const char*> operations[] = {
      {"SpeechBubbleText", "OnClick"},          {"StartCountdownComponent", "SetStartValue"},
      {"StartCountdownComponent", "ChangeNumber"}, {"TouchEvent", "PrintEnter"},
      {"TouchEvent", "PrintExit"},              {"ButtonClickAnim", "Flash"},
      {"ChangeColorComponent", "ChangeBallsColors"}, {"RemoveTexture", "Reset"},
  };
  for (const auto& [type, operation] : operations)
    EXPECT_NE(registry.FindOperation(type, operation), nullptr) << type << "." << operation;
}

TEST_F(EffectComponentsTest, AMisspeltSettingFailsTheLoad) {
  EXPECT_THROW(load("objects:\n  - name: PopUp\n    components: [{type: PopUpScaler, xNormall: 2}]\n"),
               std::runtime_error);
}

// A copy of a template takes its settings, not the original's subscribers or widgets.
TEST_F(EffectComponentsTest, CopiesStartFreshWithTheirOwnObjects) {
  load("objects:\n"
       "  - name: Bubble\n    components: [{type: SpeechBubbleText, speed: 0.25}, TouchEvent]\n"
       "    children:\n      - name: Text_Info\n        components: [{type: Text, text: Hey}]\n");
  engine::GameObject* original = at("Bubble");
  original->GetComponent<tolvex::TouchEvent>()->onPrintEnter.Add(
      tolvex::ChangeControllerNonData::Bind(this, "enter", [] {}));
  frame(0.25);

  engine::GameObject* copy = engine::GameObject::Instantiate(*original, nullptr);
  EXPECT_EQ(copy->GetComponent<tolvex::TouchEvent>()->onPrintEnter.Count(), 0u);
  EXPECT_EQ(copy->GetComponent<tolvex::SpeechBubbleText>()->speed, 0.25f);
  EXPECT_EQ(copy->FindChild("Text_Info")->GetComponent<engine::Text>()->GetText(), "H")
      << "the copy captured its own text (the original's had shown \"He\")";
  frame(0.25);
  EXPECT_EQ(original->FindChild("Text_Info")->GetComponent<engine::Text>()->GetText(), "Hey");
}

}  // namespace
