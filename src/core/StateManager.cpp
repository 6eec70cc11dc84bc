#include "core/StateManager.h"

#include "core/MM.h"
#include "core/SceneLoader.h"
#include "core/IDataManager.h"
#include "core/IUIManager.h"

namespace tolvex {

using Enumerators::ApplicationState;
using SceneId = Enumerators::Scene;

namespace {

// The scene of each playing state that is reached through the loading scene.
SceneId detourSceneOf(ApplicationState state) {
  switch (state) {
    case ApplicationState::STATE_MAIN_MENU:
    case ApplicationState::STATE_MESSAGE: return SceneId::SCENE_MAIN_MENU;
    case ApplicationState::STATE_TRADE_WHEEL: return SceneId::SCENE_TRADE_WHEEL;
    case ApplicationState::STATE_LEGENDS: return SceneId::SCENE_LEGENDS;
    case ApplicationState::STATE_PERSONAL_TRADE: return SceneId::SCENE_PERSONAL_TRADE;
    case ApplicationState::STATE_IFC: return SceneId::SCENE_IFC;
    default: return SceneId::SCENE_LOADING;  // no scene of its own
  }
}

bool hasDetourScene(ApplicationState state) { return detourSceneOf(state) != SceneId::SCENE_LOADING; }

}  // namespace

void StateManager::Init() {
  _state = ApplicationState::NONE;
  _loadingNum = 0;
}

void StateManager::ChangeApplicationState(ApplicationState appState) {
  _previousState = _state;
  _state = appState;
  MM::UIManager().DisposeUI();
  if (CheckScene()) return;
  _appStateChangeEvent.Raise(_state);
}

bool StateManager::CheckScene() {
  if (!_load) return false;

  if (_scene == SceneId::SCENE_LOADING) {
    // A detour waits in the loading scene: a playing state goes to its own scene at once, and the
    // detour's continuation then finds the scene moved on and does nothing.
    if (!hasDetourScene(_state)) return false;
    loadDirectly(detourSceneOf(_state));
    return true;
  }

  _loadingStart = false;
  switch (_state) {
    case ApplicationState::STATE_TUTORIAL: loadDirectly(SceneId::SCENE_TUTORIAL); return true;
    case ApplicationState::STATE_MAIN_MENU:
      if (_scene == SceneId::SCENE_START_LOADING) {
        loadDirectly(MM::DataManager().StorageData().isTutorComplete ? SceneId::SCENE_MAIN_MENU
                                                                     : SceneId::SCENE_TUTORIAL);
        return true;
      }
      startDetour(SceneId::SCENE_MAIN_MENU);
      return true;
    case ApplicationState::STATE_MESSAGE:
    case ApplicationState::STATE_TRADE_WHEEL:
    case ApplicationState::STATE_LEGENDS:
    case ApplicationState::STATE_PERSONAL_TRADE:
    case ApplicationState::STATE_IFC: startDetour(detourSceneOf(_state)); return true;
    default: return false;
  }
}

void StateManager::loadDirectly(SceneId scene) {
  _scene = scene;
  SceneLoader::AsyncLoadScene(SceneLoader::GetSceneName(scene));
}

void StateManager::startDetour(SceneId target) {
  _needAsyncSceneLoad = target;
  _scene = SceneId::SCENE_LOADING;
  SceneLoader::LoadScene(SceneLoader::GetSceneName(SceneId::SCENE_LOADING));
}

void StateManager::ChangeLoadState() { _appStateChangeEvent.Raise(_state); }

void StateManager::ChangeLoadScene() {
  // A newer state change has already left the loading scene for its own target.
  if (_scene != SceneId::SCENE_LOADING) return;
  _scene = _needAsyncSceneLoad;
  SceneLoader::AsyncLoadScene(SceneLoader::GetSceneName(_scene));
  _sceneChangeEvent.Raise();
}

void StateManager::ChangeAppLoadScene() { _appStateChangeEvent.Raise(ApplicationState::STATE_LOADING); }

float StateManager::GetAsyncProgress() const { return SceneLoader::Progress(); }

}  // namespace tolvex
