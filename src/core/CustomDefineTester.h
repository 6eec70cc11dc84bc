#pragma once

#include "engine/Component.h"

namespace tolvex {

// A scene component without behaviour; scenes may carry it.
class CustomDefineTester : public engine::Component {};

}  // namespace tolvex
