#pragma once

#include "core/Enumerators.h"
#include "engine/Delegate.h"
#include "engine/Event.h"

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
  // The load flag: while it is off, state changes load no scene.
  virtual bool Load() const = 0;
  virtual void Load(bool value) = 0;
  virtual void ChangeApplicationState(Enumerators::ApplicationState appState) = 0;
};

}  // namespace tolvex
