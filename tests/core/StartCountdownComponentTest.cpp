/*
 * Drives the countdown by hand through ChangeNumber() and reads the result from the Text on the
 * same object, then resets it with SetStartValue().
 */
#include "core/StartCountdownComponent.h"

#include <gtest/gtest.h>

#include "EffectFixture.h"
#include "engine/ui/Text.h"

namespace {

using StartCountdownComponentTest = coretest::EffectTest;

TEST_F(StartCountdownComponentTest, ShowsThreeAtStartAndCountsDownWithoutBound) {
  load("objects:\n  - name: Count\n    components: [Text, StartCountdownComponent]\n");
  frame();
  auto* text = get<engine::Text>("Count");
  auto* countdown = get<tolvex::StartCountdownComponent>("Count");
  EXPECT_EQ(text->GetText(), "3");
  // Going on to -1 shows that the count does not stop at zero.
  for (const char* expected : {"2", "1", "0", "-1"}) {
    countdown->ChangeNumber();
    EXPECT_EQ(text->GetText(), expected);
  }
  frames(3);
  EXPECT_EQ(text->GetText(), "-1") << "nothing happens per frame";
  countdown->SetStartValue();
  EXPECT_EQ(text->GetText(), "3");
}

}  // namespace
