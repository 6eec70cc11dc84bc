/*
 * Keeps at most one delayed scene load waiting and, apart from it, tracks one background load, all
 * in static state. LoadScene and AsyncLoadScene both cancel the waiting load and record the name;
 * LoadSceneInBackground uses that recorded name, and ActivateScene releases the result. The
 * routines run on the Main object, so the calls that start them need it to exist.
 */
#include "core/SceneLoader.h"

#include <stdexcept>

#include "core/DecimalText.h"
#include "core/IDebugManager.h"
#include "core/Main.h"
#include "core/MM.h"
#include "engine/Engine.h"

namespace tolvex {

namespace {

// The name is taken by value so that the coroutine keeps its own copy after the caller's string is
// gone.
engine::Routine loadAfterDelay(std::string sceneName, double delay) {
  co_await engine::WaitForSeconds(delay);
  engine::Engine::Current().LoadScene(sceneName);
}

}  // namespace

std::string SceneLoader::_nameScene;
engine::RoutineId SceneLoader::_waitingLoad = 0;
engine::Ref<Main> SceneLoader::_waitingHost;
std::shared_ptr<engine::SceneLoadOperation> SceneLoader::_scene;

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
  // Checked before anything changes, so a throw leaves an already waiting load and the recorded
  // name as they were.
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

void SceneLoader::LoadSceneInBackground() {
  Main* host = Main::Instance();
  if (host == nullptr) throw std::logic_error("No app entry object to load the scene '" + _nameScene + "' on");
  host->StartRoutine(backgroundLoad());
}

engine::Routine SceneLoader::backgroundLoad() {
  _scene = engine::SceneLoadOperation::Start(_nameScene);
  _scene->AllowSceneActivation(false);
  // The lambda holds its own pointer to the operation, so ForgetBackgroundLoad can clear _scene
  // while this wait goes on.
  auto done = engine::WaitUntil([operation = _scene] { return operation->IsDone(); });
  co_await done;
}

void SceneLoader::ActivateScene() {
  if (_scene) _scene->AllowSceneActivation(true);
}

void SceneLoader::CheckLoading() {
  if (_scene && !_scene->IsDone()) MM::DebugManager().Log("!!!!!!!!!!!!!!loading" + DecimalText::General(_scene->Progress()));
}

}  // namespace tolvex
