#include "core/SceneLoader.h"

#include <stdexcept>

#include "core/Main.h"
#include "engine/Engine.h"

namespace tolvex {

namespace {

engine::Routine loadAfterDelay(std::string sceneName, double delay) {
  co_await engine::WaitForSeconds(delay);
  engine::Engine::Current().LoadScene(sceneName);
}

}  // namespace

std::string SceneLoader::_nameScene;
engine::RoutineId SceneLoader::_waitingLoad = 0;
engine::Ref<Main> SceneLoader::_waitingHost;

std::string SceneLoader::GetSceneName(Enumerators::Scene scene) {
  using enum Enumerators::Scene;
  switch (scene) {
    case SCENE_START_LOADING: return "StartLoading";
    case SCENE_TUTORIAL: return "Tutorial";
    case SCENE_LOADING: return "Loading";
    case SCENE_MAIN_MENU: return "MainMenu";
    case SCENE_PERSONAL_TRADE: return "PersonalTrade";
    case SCENE_TRADE_WHEEL: return "TradeWheel";
    case SCENE_LEGENDS: return "Legends";
    case SCENE_IFC: return "IFC";
    default: return "";
  }
}

void SceneLoader::LoadScene(const std::string& sceneName) {
  cancelWaitingLoad();
  _nameScene = sceneName;
  engine::Engine::Current().LoadScene(sceneName);
}

void SceneLoader::AsyncLoadScene(const std::string& sceneName) {
  Main* host = Main::Instance();
  if (host == nullptr) throw std::logic_error("No app entry object to wait on for loading the scene '" + sceneName + "'");
  cancelWaitingLoad();
  _nameScene = sceneName;
  _waitingLoad = host->StartRoutine(loadAfterDelay(sceneName, AsyncLoadDelay));
  _waitingHost = host;
}

void SceneLoader::cancelWaitingLoad() {
  if (Main* host = _waitingHost.Get()) host->StopRoutine(_waitingLoad);
  _waitingLoad = 0;
  _waitingHost.Reset();
}

}  // namespace tolvex
