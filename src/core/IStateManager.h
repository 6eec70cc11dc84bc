#pragma once

#include "core/Enumerators.h"
#include "engine/Delegate.h"
#include "engine/Event.h"
#include "engine/platform/DeviceInfo.h"

namespace engine {
class CanvasScaler;
}

namespace tolvex {

// The listener types of the state service's events: the state whose pages are to be shown, and
// a scene change.
using ChangeAppState = engine::Delegate<Enumerators::ApplicationState>;
using SceneChanged = engine::Delegate<>;

// The application state and the scene it lives in.
class IStateManager {
 public:
  virtual ~IStateManager() = default;

  virtual engine::Event<Enumerators::ApplicationState>& AppStateChangeEvent() = 0;
  virtual engine::Event<>& SceneChangeEvent() = 0;
  virtual Enumerators::ApplicationState AppState() const = 0;
  // The state before the last ChangeApplicationState.
  virtual Enumerators::ApplicationState PreviousState() const = 0;
  // The target scene of a detour through the loading scene.
  virtual Enumerators::Scene NeedAsyncSceneLoad() const = 0;
  // The scene that is loaded or being loaded.
  virtual Enumerators::Scene Scene() const = 0;
  virtual void Scene(Enumerators::Scene value) = 0;
  // While off, state changes never load scenes.
  virtual bool Load() const = 0;
  virtual void Load(bool value) = 0;
  virtual int LoadingNum() const = 0;
  virtual void LoadingNum(int value) = 0;
  virtual float LoadingCount() const = 0;
  virtual void LoadingCount(float value) = 0;
  virtual bool LoadingStart() const = 0;
  virtual void LoadingStart(bool value) = 0;

  // Announces the current state (a target scene is ready).
  virtual void ChangeLoadState() = 0;
  // Ends a detour: loads its target scene.
  virtual void ChangeLoadScene() = 0;
  // Announces STATE_LOADING for the loading page, leaving the state as it is.
  virtual void ChangeAppLoadScene() = 0;
  // The progress of a background scene load, 0 to 1.
  virtual float GetAsyncProgress() const = 0;
  // The one way to change the application state.
  virtual void ChangeApplicationState(Enumerators::ApplicationState appState) = 0;
  // Turns the screen and has the canvas scale from the full-HD resolution of that orientation.
  virtual void ChangeOrientation(engine::CanvasScaler& canvasScaler, engine::ScreenOrientation screenOrientation) = 0;
};

}  // namespace tolvex
