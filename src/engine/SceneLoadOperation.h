#pragma once

#include <memory>
#include <string>

namespace engine {

// A scene load in the background. The scene is prepared over the next frame (progress 0.9) and
// replaces the current scene only once activation is allowed; progress is 1 once it has.
// Dropping the operation before then abandons the load.
class SceneLoadOperation {
 public:
  // Throws std::runtime_error for a name that is not in the scene list.
  static std::shared_ptr<SceneLoadOperation> Start(const std::string& sceneName);

  float Progress() const { return _state->progress; }
  bool IsDone() const { return _state->done; }
  bool AllowSceneActivation() const { return _state->allowActivation; }
  void AllowSceneActivation(bool allow) { _state->allowActivation = allow; }

  // Prepared progress, reached while activation is still held back.
  static constexpr float PreparedProgress = 0.9f;

 private:
  struct State {
    std::string sceneName;
    float progress = 0;
    bool allowActivation = true;
    bool activating = false;
    bool done = false;
    void step();
  };

  SceneLoadOperation() = default;

  // Shared with the engine's frame poller, which stops once the operation is dropped or done.
  std::shared_ptr<State> _state;
};

}  // namespace engine
