#pragma once

#include "core/IService.h"
#include "net/ISocialManager.h"

namespace tolvex {

// The games-platform sign-in service.
class SocialManager : public ISocialManager, public IService {};

}  // namespace tolvex
