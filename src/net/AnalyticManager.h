#pragma once

#include "core/IService.h"
#include "net/IAnalyticManager.h"

namespace tolvex {

// The analytics service.
class AnalyticManager : public IAnalyticManager, public IService {};

}  // namespace tolvex
