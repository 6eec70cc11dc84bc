#include "core/Main.h"

#include <any>
#include <exception>

#include "core/GameClient.h"
#include "core/GameConfiguration.h"
#include "core/MM.h"
#include "core/SceneLoader.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "core/IDebugManager.h"
#include "core/INetworkManager.h"
#include "core/IStateManager.h"
#include "core/ITimerManager.h"
#include "core/IUIManager.h"
#include "core/ErrorReport.h"
#include "core/IDataManager.h"
#include "engine/platform/PlatformRandom.h"

namespace tolvex {

using Enumerators::ApplicationState;
using SceneId = Enumerators::Scene;

namespace {

// How the game starts in each scene that starts it.
struct StartRoad {
  bool setsScene;  // the state service's scene is set to the start scene first
  ApplicationState firstState;
  float delay;  // 0: at once; else the state comes through a timer and the load flag goes on
};

std::optional<StartRoad> startRoadOf(SceneId scene) {
  switch (scene) {
    case SceneId::SCENE_START_LOADING: return StartRoad{false, ApplicationState::STATE_START_LOADING, 0.0f};
    case SceneId::SCENE_TUTORIAL: return StartRoad{true, ApplicationState::STATE_TUTORIAL, 1.0f};
    case SceneId::SCENE_LOADING: return StartRoad{false, ApplicationState::STATE_LOADING, 0.0f};
    case SceneId::SCENE_MAIN_MENU: return StartRoad{true, ApplicationState::STATE_MAIN_MENU, 1.0f};
    case SceneId::SCENE_PERSONAL_TRADE: return StartRoad{true, ApplicationState::STATE_PERSONAL_TRADE, 1.0f};
    case SceneId::SCENE_IFC: return StartRoad{true, ApplicationState::STATE_IFC, 5.0f};
    default: return std::nullopt;
  }
}

std::string sceneValueName(SceneId scene) {
  if (auto name = EnumName(scene)) return std::string(*name);
  return std::to_string(static_cast<int32_t>(scene));
}

}  // namespace

engine::Ref<Main> Main::_instance;

void Main::Configure(const engine::Properties& settings) { _settings.Read(settings); }

void Main::Awake() {
  engine::Time::SetTargetFrameRate(FrameRate);
  if (Instance() != nullptr) {
    engine::Object::Destroy(&gameObject(), DuplicateLifetime);
    return;
  }
  _instance = this;
  _subscriptions.Add(engine::Engine::Current().SceneLoaded, {this, &Main::OnSceneLoaded});
  for (const engine::Properties& layer : GameConfiguration::Layers()) _settings.Read(layer);
  SetVariables();
  CheckSceneType();
  // Only once the services have run their Init: none of them may hold the pictures from before.
  findSpritesContainer();
}

void Main::findSpritesContainer() {
  for (engine::Component* component : gameObject().GetComponentsInChildren<engine::Component>(true))
    if (component->TypeName() == SpritesContainerType) {
      spritesContainer.Set(component);
      return;
    }
}

void Main::SetVariables() {
  GameSettings& settings = GameSettings::Current();
  settings.useDebug = _settings.useDebug;
  settings.isUseServer = _settings.isUseServer;
  _ip = _settings.Host();
  settings.adminEmail = _settings.AdminEmail();
  settings.clientVersion = _settings.clientVersion;
  settings.gameCenter = _settings.GameCenterLink;
  settings.googlePlay = _settings.GooglePlayLink;
  settings.messageKey = _settings.messageKey;
  settings.connectionKey = _settings.connectionKey;
  settings.adSdkKey = _settings.adSdkKey;
  settings.interstitialAdUnitId = _settings.interstitialAdUnitId;
  settings.rewardedAdUnitId = _settings.rewardedAdUnitId;
  engine::SdkScript& sdk = engine::SdkScript::Current();
  sdk = _settings.sdk;
  sdk.journalAnalytics = _settings.useDebug;
}

void Main::CheckSceneType() {
  const std::optional<StartRoad> road = startRoadOf(_settings.scene);
  if (!road) return;
  if (road->setsScene) MM::StateManager().Scene(_settings.scene);
  engine::GameObject::DontDestroyOnLoad(&gameObject());
  if (IsUseSever()) InitNet();
  InitServices();
  if (road->delay == 0.0f) {
    MM::StateManager().ChangeApplicationState(road->firstState);
    return;
  }
  MM::TimerManager().AddTimer(OnTimerHandler(this, &Main::WaitResourcesLoad), {std::any(road->firstState)}, road->delay);
  MM::StateManager().Load(true);
}

void Main::InitNet() {
  GameSettings::Current().getPort = _settings.port;
  GameSettings::Current().getIP = _ip;
}

void Main::InitServices() {
  _gameInstance = &MM::GetInstance();
  // Seeded before the services start, so that even their first draws repeat from run to run.
  if (_settings.randomSeed) {
    MM::DataManager().Random().seed(*_settings.randomSeed);
    engine::PlatformRandom::Current().Seed(*_settings.randomSeed);
  }
  _gameInstance->InitServices();
  StartRoutine(CheckNetConnection());
}

ServiceLocatorBase* Main::services() const {
  if (_gameInstance == nullptr || _gameInstance != GameClient::Existing()) return nullptr;
  return _gameInstance;
}

void Main::WaitResourcesLoad(const TimerParameters& param) {
  MM::StateManager().ChangeApplicationState(std::any_cast<ApplicationState>(param.at(0)));
}

void Main::OnSceneLoaded(const std::string& scene, const std::string& mode) {
  if (!_firstSceneLoad || Instance() != this || services() == nullptr || !MM::StateManager().Load()) {
    _firstSceneLoad = true;
    return;
  }
  IStateManager& states = MM::StateManager();
  MM::DebugManager().Log(scene + " # " + mode + " # " + sceneValueName(states.Scene()));
  // A load that a newer request overtook is not the state service's scene any more.
  if (scene != SceneLoader::GetSceneName(states.Scene())) return;

  const OnTimerHandler waitSound(this, &Main::WaitSound);
  MM::TimerManager().StopTimer(waitSound);
  if (states.Scene() == SceneId::SCENE_LOADING) {
    MM::UIManager().DisposeUI();
    states.ChangeAppLoadScene();
    MM::TimerManager().AddTimer(waitSound, {}, LoadingSceneWait);
  } else {
    states.ChangeLoadState();
  }
}

void Main::WaitSound(const TimerParameters&) { MM::StateManager().ChangeLoadScene(); }

void Main::WaitChange(const TimerParameters&) {
  SceneLoader::LoadScene(SceneLoader::GetSceneName(SceneId::SCENE_LOADING));
}

void Main::Update() {
  if (ServiceLocatorBase* locator = services()) locator->Update();
}

void Main::FixedUpdate() {
  if (ServiceLocatorBase* locator = services()) locator->FixedUpdate();
}

void Main::OnApplicationPause(bool pauseStatus) {
  if (ServiceLocatorBase* locator = services()) locator->OnApplicationPause(pauseStatus);
  if (!IsUseSever() || GameClient::Existing() == nullptr) return;
  // A stopped link reports no disconnect and so never reconnects by itself: every resume brings it back,
  // also between two scenes, or every later change would wait for an echo that never comes.
  if (pauseStatus) {
    MM::NetworkManager().StopClient();
  } else {
    MM::NetworkManager().RestartClient();
  }
}

void Main::OnApplicationQuit() {
  if (GameClient::Existing() != nullptr) {
    try {
      if (auto clock = MM::TimerManager().Th()) clock->Stop();
    } catch (const std::exception& e) {
      ReportError(e.what());
    }
  }
  if (ServiceLocatorBase* locator = services()) locator->Quit();
}

void Main::OnDestroy() {
  if (engine::Engine::HasCurrent()) _subscriptions.Clear();
  // The request in flight has no one left to judge its answer.
  if (_www) _www->Cancel();
  _www.reset();
}

}  // namespace tolvex
