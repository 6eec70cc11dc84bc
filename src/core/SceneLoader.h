#pragma once

#include <memory>
#include <string>

#include "core/Enumerators.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneLoadOperation.h"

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
  // The progress of the background load, 0 when none was started.
  static float Progress() { return _scene ? _scene->Progress() : 0.0f; }

  // Starts, on the app entry object, a background load of the last requested scene that holds
  // the scene back until ActivateScene. The game loads scenes with the two calls above instead.
  // Throws std::logic_error when there is no app entry object.
  static void LoadSceneInBackground();
  // Lets the background load replace the current scene.
  static void ActivateScene();
  // The per-frame check of a background load: logs its progress while one is under way.
  static void CheckLoading();
  // Forgets the background load (a new engine starts without one).
  static void ForgetBackgroundLoad() { _scene.reset(); }

  // The name of the last requested scene.
  static const std::string& NameScene() { return _nameScene; }

  static constexpr double AsyncLoadDelay = 0.01;

 private:
  static void cancelWaitingLoad();
  static engine::Routine backgroundLoad();

  static std::string _nameScene;
  // The delayed load that is waiting, with its host: once the host is gone, so is the routine.
  static engine::RoutineId _waitingLoad;
  static engine::Ref<Main> _waitingHost;
  static std::shared_ptr<engine::SceneLoadOperation> _scene;
};

}  // namespace tolvex
