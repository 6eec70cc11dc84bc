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
};

}  // namespace tolvex
