#include "core/StateManager.h"

namespace tolvex {

void StateManager::Init() {
  _state = Enumerators::ApplicationState::NONE;
  _loadingNum = 0;
}

}  // namespace tolvex
