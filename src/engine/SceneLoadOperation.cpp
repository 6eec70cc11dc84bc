/*
 * Runs a scene load as steps taken by a frame poller. The first step reports 0.9; once activation
 * is allowed, a step asks the engine for the load, and later steps wait until it is no longer
 * pending before reporting done.
 */
#include "engine/SceneLoadOperation.h"

#include <stdexcept>

#include "engine/Engine.h"

namespace engine {

std::shared_ptr<SceneLoadOperation> SceneLoadOperation::Start(const std::string& sceneName) {
  Engine& engine = Engine::Current();
  if (!engine.Scenes().HasScene(sceneName))
    throw std::runtime_error("Scene '" + sceneName + "' couldn't be loaded: it is not in the scene list");
  std::shared_ptr<SceneLoadOperation> operation(new SceneLoadOperation());
  operation->_state = std::make_shared<State>();
  operation->_state->sceneName = sceneName;
  // The poller removes itself by id, but the id exists only after the lambda is built, so both
  // share this int.
  auto id = std::make_shared<int>(0);
  *id = engine.AddFramePoller([weak = std::weak_ptr<State>(operation->_state), id] {
    const std::shared_ptr<State> state = weak.lock();
    if (state) state->step();
    if (!state || state->done) Engine::Current().RemoveFramePoller(*id);
  });
  return operation;
}

void SceneLoadOperation::State::step() {
  Engine& engine = Engine::Current();
  if (activating) {
    // The load happened at the end of the frame that asked for it.
    if (!engine.IsSceneLoadPending()) {
      progress = 1;
      done = true;
    }
    return;
  }
  progress = PreparedProgress;
  if (!allowActivation) return;
  activating = true;
  engine.LoadScene(sceneName);
}

}  // namespace engine
