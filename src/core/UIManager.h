#pragma once

#include "core/IService.h"
#include "core/IUIManager.h"

namespace tolvex {

// The UI service.
class UIManager : public IUIManager, public IService {};

}  // namespace tolvex
