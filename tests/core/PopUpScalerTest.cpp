/*
 * Checks which scale PopUpScaler gives its object for different screen shapes. The screen is set
 * before the component comes to life, because the scale is worked out once at that point and stays
 * the same when the screen changes later.
 */
#include "core/PopUpScaler.h"

#include <gtest/gtest.h>

#include "EffectFixture.h"
#include "engine/platform/DeviceInfo.h"

namespace {

using PopUpScalerTest = coretest::EffectTest;

TEST_F(PopUpScalerTest, NarrowScreensBelowHalfTheHeightTakeTheNarrowScale) {
  struct Case {
    int width, height;
    engine::Vector3 scale;
  };
  const Case cases[] = {
      {1080, 2400, {0.8f, 0.9f, 0}},  // aspect 0.45
      {1080, 2160, {1, 1.5f, 0}},     // exactly 0.5: normal
      {1080, 1920, {1, 1.5f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    engine::DeviceInfo::Current().SetScreen(c.width, c.height, 420);
    load("objects:\n  - name: PopUp\n    components:\n"
         "      - {type: PopUpScaler, yNormal: 1.5, xNarrow: 0.8, yNarrow: 0.9}\n");
    EXPECT_EQ(at("PopUp")->transform().localScale, c.scale);
  }
}

TEST_F(PopUpScalerTest, DefaultsAreOneOnNormalAndZeroOnNarrowScreens) {
  // 1000 / 2001 is about 0.4998, just under one half.
  engine::DeviceInfo::Current().SetScreen(1000, 2001, 420);
  load("objects:\n  - name: PopUp\n    components: [PopUpScaler]\n  - name: Second\n");
  EXPECT_EQ(at("PopUp")->transform().localScale, engine::Vector3(0, 0, 0));
  engine::DeviceInfo::Current().SetScreen(1080, 1920, 420);
  frame();
  EXPECT_EQ(at("PopUp")->transform().localScale, engine::Vector3(0, 0, 0)) << "not recomputed later";
  // A component added after the change sees the new screen, which separates "computed once" from
  // "never computed again for anyone".
  auto* later = at("Second")->AddComponent<tolvex::PopUpScaler>();
  EXPECT_EQ(later->transform().localScale, engine::Vector3(1, 1, 0));
}

}  // namespace
