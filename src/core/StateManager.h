#pragma once

#include "core/IService.h"
#include "core/IStateManager.h"

namespace tolvex {

// The state service: the only one that changes the application state and loads scenes. A playing
// state lives in its own scene; most changes go there by way of the short loading scene.
class StateManager : public IStateManager, public IService {
 public:
  engine::Event<Enumerators::ApplicationState>& AppStateChangeEvent() override { return _appStateChangeEvent; }
  engine::Event<>& SceneChangeEvent() override { return _sceneChangeEvent; }
  Enumerators::ApplicationState AppState() const override { return _state; }
  Enumerators::ApplicationState PreviousState() const override { return _previousState; }
  Enumerators::Scene NeedAsyncSceneLoad() const override { return _needAsyncSceneLoad; }
  Enumerators::Scene Scene() const override { return _scene; }
  void Scene(Enumerators::Scene value) override { _scene = value; }
  bool Load() const override { return _load; }
  void Load(bool value) override { _load = value; }
  int LoadingNum() const override { return _loadingNum; }
  void LoadingNum(int value) override { _loadingNum = value; }
  float LoadingCount() const override { return _loadingCount; }
  void LoadingCount(float value) override { _loadingCount = value; }
  bool LoadingStart() const override { return _loadingStart; }
  void LoadingStart(bool value) override { _loadingStart = value; }

  void ChangeLoadState() override;
  void ChangeLoadScene() override;
  void ChangeAppLoadScene() override;
  float GetAsyncProgress() const override;
  void ChangeApplicationState(Enumerators::ApplicationState appState) override;
  void ChangeOrientation(engine::CanvasScaler& canvasScaler, engine::ScreenOrientation screenOrientation) override;

  // Back to no state; the loading counter starts over.
  void Init() override;

 private:
  // True when it started a scene load (the state is announced once that scene is ready).
  bool CheckScene();
  // Starts the delayed load of a scene that is reached directly.
  void loadDirectly(Enumerators::Scene scene);
  // Goes to the loading scene first; its continuation loads `target`.
  void startDetour(Enumerators::Scene target);

  engine::Event<Enumerators::ApplicationState> _appStateChangeEvent;
  engine::Event<> _sceneChangeEvent;
  Enumerators::Scene _scene = Enumerators::Scene::SCENE_START_LOADING;
  Enumerators::Scene _needAsyncSceneLoad = Enumerators::Scene::SCENE_START_LOADING;
  Enumerators::ApplicationState _state = Enumerators::ApplicationState::NONE;
  Enumerators::ApplicationState _previousState = Enumerators::ApplicationState::NONE;
  bool _load = false;
  int _loadingNum = 0;
  float _loadingCount = 0.0f;
  bool _loadingStart = false;
};

}  // namespace tolvex
