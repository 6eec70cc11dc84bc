#pragma once

#include <string>

#include "core/Enumerators.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace tolvex {

class Main;

// Scene loads by name for the state service. A new request replaces a delayed one that is still
// waiting, so the latest request always wins and a scene is never loaded twice for one change.
class SceneLoader {
 public:
  SceneLoader() = delete;

  // The platform's name of a scene; empty for the scenes that have none and for unknown values.
  static std::string GetSceneName(Enumerators::Scene scene);

  // Loads the scene at once (the engine replaces the current scene at the end of this frame).
  static void LoadScene(const std::string& sceneName);
  // Loads the scene after 0.01 s of game time, waiting on the app entry object, which lives across
  // scene loads. Throws std::logic_error when there is no app entry object to wait on.
  static void AsyncLoadScene(const std::string& sceneName);
  // The progress of a background load; none is ever started, so always 0.
  static float Progress() { return 0.0f; }

  // The name of the last requested scene.
  static const std::string& NameScene() { return _nameScene; }

  static constexpr double AsyncLoadDelay = 0.01;

 private:
  static void cancelWaitingLoad();

  static std::string _nameScene;
  // The delayed load that is waiting, with its host: once the host is gone, so is the routine.
  static engine::RoutineId _waitingLoad;
  static engine::Ref<Main> _waitingHost;
};

}  // namespace tolvex
