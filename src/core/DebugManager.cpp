#include "core/DebugManager.h"

#include <charconv>

#include "core/GameSettings.h"
#include "core/MM.h"
#include "core/UIObjectMissing.h"
#include "core/Utilites.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/WorkerThread.h"
#include "core/IStateManager.h"

namespace tolvex {

namespace {

std::string floatText(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

engine::Text* textOf(engine::GameObject* page, const char* child) {
  engine::GameObject* object = page != nullptr ? page->FindChild(child) : nullptr;
  return object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

uint64_t DebugManager::LineCouner() {
  if (_lineCouner > MaxLinesBeforeClear && _textDebug) {
    _lineCouner = 0;
    _cachDebug.clear();
    _textDebug->SetText("");
  }
  return _lineCouner;
}

bool DebugManager::IsOn() const { return GameSettings::Current().useDebug; }

void DebugManager::Log(const std::string& message) {
  if (!IsOn()) return;
  _lineCouner = LineCouner() + 1;
  engine::Log::Info(message);
  append(message + "\n");
}

void DebugManager::LogError(const std::string& errorMessage) {
  if (!IsOn()) return;
  _lineCouner = LineCouner() + 1;
  const std::string line = engine::Engine::Current().LocalNow().ToString() + " " +
                           std::to_string(engine::CurrentThreadNumber()) + " ERROR: " + errorMessage;
  append("<color=red>" + line + "</color>\n");
}

// The service owns the log's text: the page of a scene may already be gone when the change that
// re-binds is announced, so the text is never read back from a widget.
void DebugManager::append(const std::string& line) {
  _cachDebug += line;
  if (engine::Text* text = _textDebug.Get()) text->SetText(_cachDebug);
}

// A scene without the page (or without a canvas) is reported by Init.
engine::GameObject* DebugManager::findPage() {
  try {
    return Utilites::Find(PageName, false);
  } catch (const UIObjectMissing&) {
    return nullptr;
  }
}

void DebugManager::Init() {
  engine::GameObject* page = findPage();
  _debugPage = page;
  _textDebug = textOf(page, "Text_Log");
  _textTime = textOf(page, "Text_TimeSinceStart");

  // A scene without the page is a scene fault, not a reason to keep the services after this one
  // from starting: the log then goes to the engine's log only, and the page is looked up again.
  if (!_textDebug || !_textTime) {
    const std::string scene = engine::Engine::Current().ActiveSceneName();
    if (_reportedMissingIn != scene) {
      _reportedMissingIn = scene;
      engine::Log::Warning(std::string(page ? "The developer page has no Text_Log or Text_TimeSinceStart"
                                            : "No DeveloperDebugPage under the Canvas") +
                           " in scene '" + scene + "'; the developer log is not shown");
    }
  }

  if (engine::Text* text = _textDebug.Get()) {
    const bool on = GameSettings::Current().useDebug;
    text->SetEnabled(on);
    if (engine::Text* time = _textTime.Get()) time->SetEnabled(on);
    text->SetText(_cachDebug);
  }

  IStateManager& states = MM::StateManager();
  _subscriptions.Add(states.SceneChangeEvent(), SceneChanged(this, &DebugManager::OnSceneChange));
  _subscriptions.Add(states.AppStateChangeEvent(), ChangeAppState(this, &DebugManager::StateChange));
}

void DebugManager::OnSceneChange() { rebind(); }

void DebugManager::StateChange(Enumerators::ApplicationState) { rebind(); }

void DebugManager::rebind() {
  _subscriptions.Clear();
  Init();
}

void DebugManager::Update() {
  const bool on = GameSettings::Current().useDebug;
  engine::GameObject* page = _debugPage.Get();
  if (on && page != nullptr) {
    if (!page->ActiveSelf()) page->SetActive(true);
    engine::GameObject* parent = page->Parent();
    if (parent != nullptr && page->SiblingIndex() != static_cast<int>(parent->ChildCount()) - 1)
      page->SetAsLastSibling();
    if (engine::Text* time = _textTime.Get()) time->SetText(floatText(engine::Time::TimeSinceLevelLoad()));
  } else if (on) {
    Init();
  } else if (page != nullptr && page->ActiveSelf()) {
    page->SetActive(false);
  }
}

}  // namespace tolvex
