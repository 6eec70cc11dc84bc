/*
 * Checks that TouchEvent passes the pointer notifications of its scene object on to subscribers. A
 * small scene with one Pad under a Canvas is loaded, simulated taps and drags are sent to it by
 * path, and each event that arrives is written to heard. The order and the target names in that
 * list are what the tests compare.
 */
#include "core/TouchEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EffectFixture.h"
#include "engine/input/UIInput.h"

namespace {

class TouchEventTest : public coretest::EffectTest {
 protected:
  void SetUp() override {
    EffectTest::SetUp();
    load("objects:\n"
         "  - name: EventSystem\n    components: [EventSystem]\n"
         "  - name: Canvas\n    children:\n"
         "      - name: Pad\n        size: [100, 100]\n        components: [TouchEvent]\n");
    frame();
    // The scene owns the component, so this pointer is valid only while the loaded scene lives.
    pad = get<tolvex::TouchEvent>("Canvas/Pad");
  }
  void listen(engine::Event<const engine::PointerEventData&>& event, const std::string& name) {
    // The event's target is appended as "@Pad" when there is one, which proves that the pointer
    // data came through and not just the call.
    event.Add(tolvex::ChangeController::Bind(this, name, [this, name](const engine::PointerEventData& data) {
      heard.push_back(name + (data.target != nullptr ? "@" + data.target->Name() : ""));
    }));
  }
  void listen(engine::Event<>& event, const std::string& name) {
    event.Add(tolvex::ChangeControllerNonData::Bind(this, name, [this, name] { heard.push_back(name); }));
  }

  tolvex::TouchEvent* pad = nullptr;
  std::vector<std::string> heard;
};

TEST_F(TouchEventTest, RelaysPointerNotificationsWithTheirData) {
  listen(pad->onPointerDown, "down");
  listen(pad->onPointerUp, "up");
  listen(pad->onDrag, "drag");
  listen(pad->onEndDrag, "endDrag");
  listen(pad->onPrintEnter, "enter");
  listen(pad->onPrintExit, "exit");

  EXPECT_EQ(engine::UIInput::Tap("Canvas/Pad"), engine::UIInputResult::Delivered);
  // A drag of two moves gives one press, two drag events and a release, with the end of the drag
  // reported after the release.
  EXPECT_EQ(engine::UIInput::Drag("Canvas/Pad", {30, 0}, 2), engine::UIInputResult::Delivered);
  pad->PrintEnter();
  pad->PrintExit();
  EXPECT_EQ(heard, (std::vector<std::string>{"down@Pad", "up@Pad", "down@Pad", "drag@Pad", "drag@Pad", "up@Pad",
                                             "endDrag@Pad", "enter", "exit"}));
}

TEST_F(TouchEventTest, WithoutSubscribersNothingHappensAndRemovedOnesHearNothing) {
  EXPECT_EQ(engine::UIInput::Tap("Canvas/Pad"), engine::UIInputResult::Delivered);
  pad->PrintEnter();
  listen(pad->onPointerDown, "down");
  // Removal goes by owner and name, so a binding with no callback is enough to find the one added
  // above.
  pad->onPointerDown.Remove(tolvex::ChangeController::Bind(this, "down", nullptr));
  engine::UIInput::Tap("Canvas/Pad");
  EXPECT_TRUE(heard.empty());
}

}  // namespace
