#pragma once

#include "core/IService.h"
#include "core/IStateManager.h"

namespace tolvex {

// The state service: the only one that changes the application state and loads scenes.
class StateManager : public IStateManager, public IService {
 public:
  engine::Event<Enumerators::ApplicationState>& AppStateChangeEvent() override { return _appStateChangeEvent; }
  engine::Event<>& SceneChangeEvent() override { return _sceneChangeEvent; }
  Enumerators::ApplicationState AppState() const override { return _state; }
  int LoadingNum() const { return _loadingNum; }
  bool Load() const override { return _load; }
  void Load(bool value) override { _load = value; }
  // Records the state; the announcement and the scene loads come with the scene loader.
  void ChangeApplicationState(Enumerators::ApplicationState appState) override { _state = appState; }

  void Init() override;

 private:
  engine::Event<Enumerators::ApplicationState> _appStateChangeEvent;
  engine::Event<> _sceneChangeEvent;
  Enumerators::ApplicationState _state = Enumerators::ApplicationState::NONE;
  int _loadingNum = 0;
  bool _load = false;
};

}  // namespace tolvex
