#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/ComponentHandle.h"
#include "core/GameSettings.h"
#include "core/ITimerManager.h"
#include "core/MainSettings.h"
#include "engine/Component.h"
#include "engine/HttpClient.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "core/Subscriptions.h"

namespace tolvex {

class ServiceLocatorBase;
class SpriteContainer;

// The app entry component, through which the game starts. The first one created keeps its object
// ("Main") across scene loads for the whole run: it creates and starts the services, enters the
// first state for the scene it sits in, turns the engine's scene loads into the state service's
// steps, forwards the frame, fixed-step, pause and quit notifications to the services, and hosts
// the routines that must outlive a scene (the connectivity check, the location lookup, the scene
// loader's delayed loads). Every later one destroys its own object shortly after it is created.
class Main : public engine::Component {
 public:
  using server = MainServer;
  using adminMail = MainAdminMail;

  // The scene type name of the picture lookups (content/SpriteContainer.h).
  static constexpr const char* SpritesContainerType = "SpriteContainer";

  // How long a second app entry object lives.
  static constexpr float DuplicateLifetime = 0.05f;
  static constexpr int FrameRate = 60;
  // The pause between the end of one connectivity check and the next.
  static constexpr double NetCheckPeriod = 2.0;
  // From the loading scene being ready to the load of the detour's target.
  static constexpr float LoadingSceneWait = 1.0f;

  // The live app entry component, or nullptr.
  static Main* Instance() { return _instance.Get(); }
  static bool IsUseSever() { return GameSettings::Current().isUseServer; }
  static bool UseDebug() { return GameSettings::Current().useDebug; }
  static const std::string& GetIP() { return GameSettings::Current().getIP; }
  static int32_t GetPort() { return GameSettings::Current().getPort; }
  static const std::string& ClientVersion() { return GameSettings::Current().clientVersion; }
  static const std::string& AdminEmail() { return GameSettings::Current().adminEmail; }
  static const std::string& GameCenter() { return GameSettings::Current().gameCenter; }
  static const std::string& GooglePlay() { return GameSettings::Current().googlePlay; }

  // The picture lookups every page reaches the pictures through: the SpriteContainer among this
  // object's children, found when it starts (absent in a scene without one).
  ComponentHandle<SpriteContainer> spritesContainer;

  // The settings: the scene data with the run's configuration applied over it (once created).
  const MainSettings& Settings() const { return _settings; }
  // The host of the server choice.
  const std::string& ip() const { return _ip; }

  void SetVariables();
  void CheckSceneType();
  void InitNet();
  void InitServices();
  // Timer callback: enters the state given as the first parameter.
  void WaitResourcesLoad(const TimerParameters& param);
  void OnSceneLoaded(const std::string& scene, const std::string& mode);
  // Timer callback: the loading scene has been shown long enough; on to the detour's target.
  void WaitSound(const TimerParameters& param);
  // Timer callback: loads the loading scene.
  void WaitChange(const TimerParameters& param);

  // Starts another connectivity loop.
  void CheckInternetConnection();
  // Starts the location lookup, which sets the network service's Location when it ends.
  void GetLocation();
  // Every NetCheckPeriod after each answer: hides the no-internet popup when the internet answers,
  // else tells the network service.
  engine::Routine CheckNetConnection();
  engine::Routine WaitForRequest(std::shared_ptr<engine::HttpRequest> www);
  // [country, city] of a geo-location page, cleaned of message separators; both empty when the
  // page cannot be read.
  static std::array<std::string, 2> GetLocationR(std::string_view s);

  // Readers that cut stock quotes out of web quote pages by splitting at single characters and
  // looking for marker texts. A page that lacks a piece a step needs raises std::out_of_range.
  using PriceAndChange = std::optional<std::pair<std::string, std::string>>;
  // 30 rows of [price, change, symbol in lower case]; rows the reading stopped short of stay empty.
  using QuoteTable = std::array<std::array<std::optional<std::string>, 3>, 30>;
  static PriceAndChange GetSellfinancialcontent(std::string_view text);
  static PriceAndChange GetSellmarketwatch(std::string_view text);
  static std::optional<std::string> GetTime(std::string_view text);
  // The price, or the text "NULL" when the page has no price marker.
  static std::string GetSellbigchartsmarketwatch(std::string_view text);
  static QuoteTable GetSellworldtradingdata(std::string_view text);
  static QuoteTable GetSellIEXCloud(std::string_view text);

  void Configure(const engine::Properties& settings) override;
  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnApplicationPause(bool pauseStatus) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  // The service locator once this component has started it, as long as it exists.
  ServiceLocatorBase* services() const;
  void findSpritesContainer();

  static engine::Ref<Main> _instance;

  MainSettings _settings;
  std::string _ip;
  bool _firstSceneLoad = false;
  Subscriptions _subscriptions;
  ServiceLocatorBase* _gameInstance = nullptr;
  // The connectivity loop's request in flight.
  std::shared_ptr<engine::HttpRequest> _www;
};

}  // namespace tolvex
