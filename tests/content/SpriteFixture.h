#pragma once

#include <string>

#include "content/SpriteContainer.h"
#include "core/Main.h"
#include "core/MainFixture.h"

namespace contenttest {

// The game's own assets, and a scene whose app entry object carries the game's picture lookups
// (prefabs/SpriteContainer.yaml); `canvas` adds YAML lines under a "Canvas" root.
class SpriteSceneTest : public coretest::MainTest {
 protected:
  SpriteSceneTest() { gameAssets = true; }

  void loadSpriteScene(const std::string& canvas = "") {
    loadScene("Sprites", "objects:\n"
                         "  - name: Canvas\n" +
                             (canvas.empty() ? std::string() : "    children:\n" + canvas) +
                             "  - name: Main\n"
                             "    components: [{type: Main, scene: SCENE_ADMIN}]\n"
                             "    children: [{prefab: SpriteContainer}]\n");
  }
  static tolvex::SpriteContainer& sprites() {
    tolvex::Main* main = tolvex::Main::Instance();
    EXPECT_NE(main, nullptr);
    tolvex::SpriteContainer* container = main != nullptr ? main->spritesContainer.Get() : nullptr;
    if (container == nullptr) throw std::runtime_error("the app entry object has no picture lookups");
    return *container;
  }
};

}  // namespace contenttest
