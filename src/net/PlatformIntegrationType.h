#pragma once

#include <cstdint>

#include "core/EnumNames.h"

namespace tolvex {

// The kinds of account a player record can be linked to; requests carry them by name, answers by name or number.
#define TOLVEX_PLATFORM_INTEGRATION_TYPE_VALUES(X) \
  X(NONE, 0)                                       \
  X(FB, 1)                                         \
  X(ANDROID, 2)                                    \
  X(IOS, 3)
enum class PlatformIntegrationType : int32_t { TOLVEX_PLATFORM_INTEGRATION_TYPE_VALUES(TOLVEX_ENUM_VALUE) };

}  // namespace tolvex

TOLVEX_ENUM_NAMES(tolvex::PlatformIntegrationType, TOLVEX_PLATFORM_INTEGRATION_TYPE_VALUES)
