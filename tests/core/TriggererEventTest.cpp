/*
 * Checks that TriggererEvent reports another collider entering, staying in and leaving its trigger
 * zone, handing over that other collider. The ball is moved by setting its position directly, and
 * each frame gives the engine one chance to compare the colliders, so the sequence of frames fixes
 * the sequence of events.
 */
#include "core/TriggererEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EffectFixture.h"
#include "engine/platform/Collider.h"

namespace {

using TriggererEventTest = coretest::EffectTest;

TEST_F(TriggererEventTest, RelaysEnterStayAndExitWithTheOtherCollider) {
  load("objects:\n"
       "  - name: Zone\n    size: [10, 10]\n    components: [{type: Collider, isTrigger: true}, TriggererEvent]\n"
       "  - name: Ball\n    position: [100, 0, 0]\n    size: [10, 10]\n    components: [Collider]\n");
  auto* zone = get<tolvex::TriggererEvent>("Zone");
  std::vector<std::string> heard;
  const auto listen = [&](engine::Event<engine::Collider&>& event, std::string name) {
    // The name is captured by copy because the parameter is gone once listen returns, while the
    // binding runs in later frames.
    event.Add(tolvex::ChangeTrigger::Bind(&heard, name, [&heard, name](engine::Collider& other) {
      heard.push_back(name + " " + other.gameObject().Name());
    }));
  };
  listen(zone->onTriggerEnter, "enter");
  listen(zone->onTriggerStay, "stay");
  listen(zone->onTriggerExit, "exit");

  engine::GameObject* ball = at("Ball");
  // The ball is still 100 units away, so this frame reports nothing. Moved to 5, with both objects
  // 10 wide, it overlaps the zone: the next frame enters, the one after stays, and the move back
  // to 100 exits.
  frame(0.02);
  ball->transform().localPosition = {5, 0, 0};
  frame(0.02);
  frame(0.02);
  ball->transform().localPosition = {100, 0, 0};
  frame(0.02);
  EXPECT_EQ(heard, (std::vector<std::string>{"enter Ball", "stay Ball", "exit Ball"}));
}

}  // namespace
