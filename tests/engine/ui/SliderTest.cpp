/*
 * Checks how a slider keeps its value within its bounds and when it tells its listeners. Watch
 * collects the reported values in order, so one list comparison shows both the clamped results and
 * the calls that stayed silent.
 */
#include <cmath>

#include "UIFixture.h"
#include "engine/input/UIInput.h"
#include "engine/ui/Slider.h"

using namespace enginetest;
using engine::Slider;

namespace {

const char* kCanvasChildren = R"(
      - name: Buy
        components: [{type: Slider, minValue: 0, maxValue: 10, value: 8}]
      - name: Shares
        components: [{type: Slider, maxValue: 100, wholeNumbers: true}]
      - name: Locked
        components: [{type: Slider, maxValue: 100, interactable: false}]
)";

class SliderTest : public UITest {
 protected:
  std::string Scene() const override { return CanvasScene(kCanvasChildren); }
  void Watch(Slider* slider) {
    slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
  }
  std::vector<float> values;
};

TEST_F(SliderTest, MovingABoundPastTheValueClampsItAndTellsTheListeners) {
  Slider* buy = Get<Slider>("Canvas/Buy");
  Watch(buy);
  // The scene's value 8 no longer fits and drops to 5, which is reported although no one called
  // SetValue.
  buy->SetMaxValue(5);
  EXPECT_EQ(buy->Value(), 5);
  buy->SetMaxValue(20);  // the value fits: no change
  buy->SetMinValue(7);
  EXPECT_EQ(buy->Value(), 7);
  buy->SetValue(100);
  buy->SetValue(100);  // unchanged: told once
  buy->SetValueWithoutNotify(8);
  // NaN is ignored: the value stays at 8 and nothing is reported.
  buy->SetValue(std::nanf(""));
  EXPECT_EQ(values, (std::vector<float>{5, 7, 20}));
  EXPECT_EQ(buy->Value(), 8);
}

TEST_F(SliderTest, WholeNumbersRoundHalfToEven) {
  Slider* shares = Get<Slider>("Canvas/Shares");
  Watch(shares);
  // 2.5 and 3.5 are ties and go to the even neighbours 2 and 4; -1 and 133.7 are clamped to 0 and
  // 100. Neighbouring results differ, so each call is reported.
  for (float v : {2.5f, 3.5f, 3.4f, -1.0f, 133.7f}) shares->SetValue(v);
  EXPECT_EQ(values, (std::vector<float>{2, 4, 3, 0, 100}));
}

TEST_F(SliderTest, PlayerSlidesOnlyInteractableSliders) {
  EXPECT_EQ(engine::UIInput::SetSliderValue("Canvas/Shares", 42), engine::UIInputResult::Delivered);
  EXPECT_EQ(Get<Slider>("Canvas/Shares")->Value(), 42);
  EXPECT_EQ(engine::UIInput::SetSliderValue("Canvas/Locked", 42), engine::UIInputResult::NotInteractable);
  EXPECT_EQ(Get<Slider>("Canvas/Locked")->Value(), 0);
  // The canvas exists but holds no slider, which is a different answer from a slider that refuses
  // input.
  EXPECT_EQ(engine::UIInput::SetSliderValue("Canvas", 1), engine::UIInputResult::NoControl);
}

}  // namespace
