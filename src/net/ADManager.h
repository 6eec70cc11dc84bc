#pragma once

#include "core/IService.h"
#include "net/IADManager.h"

namespace tolvex {

// The ad service.
class ADManager : public IADManager, public IService {};

}  // namespace tolvex
