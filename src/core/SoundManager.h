#pragma once

#include "core/IService.h"
#include "core/ISoundManager.h"

namespace tolvex {

// The sound and music service.
class SoundManager : public ISoundManager, public IService {};

}  // namespace tolvex
