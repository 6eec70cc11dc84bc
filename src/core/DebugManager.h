#pragma once

#include <cstdint>
#include <string>

#include "core/Enumerators.h"
#include "core/IDebugManager.h"
#include "core/IService.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "core/Subscriptions.h"

namespace tolvex {

// The debug service: writes the game's diagnostic lines to the engine's log and to the on-screen
// developer page "DeveloperDebugPage" of the current scene, which it re-binds at every scene and
// state change and carries its text over to.
class DebugManager : public IDebugManager, public IService {
 public:
  static constexpr const char* PageName = "DeveloperDebugPage";
  // The page shows at most this many lines plus one; the next line clears it first.
  static constexpr uint64_t MaxLinesBeforeClear = 30;

  DebugManager() = default;

  void LogError(const std::string& errorMessage) override;
  void Log(const std::string& message) override;
  bool IsOn() const override;
  // The text of the log as the developer page shows it, error lines among the others.
  const std::string& DebugText() const { return _cachDebug; }

  // The lines written since the page was last cleared; reading it clears a full page.
  uint64_t LineCouner();
  void LineCouner(uint64_t value) { _lineCouner = value; }

  // Binds the page of the current scene and subscribes to the state service's two events.
  void Init() override;
  void Update() override;

  void OnSceneChange();
  void StateChange(Enumerators::ApplicationState state);

 private:
  void rebind();
  void append(const std::string& line);
  engine::GameObject* findPage();

  engine::Ref<engine::Text> _textDebug;
  engine::Ref<engine::Text> _textTime;
  uint64_t _lineCouner = 0;
  engine::Ref<engine::GameObject> _debugPage;
  // The log's text, kept here and copied to whichever page is bound.
  std::string _cachDebug;
  Subscriptions _subscriptions;
  // The scene whose missing page has been reported, so a scene without one is reported once.
  std::string _reportedMissingIn;
};

}  // namespace tolvex
