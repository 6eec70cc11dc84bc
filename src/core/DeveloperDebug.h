#pragma once

#include "engine/Component.h"

namespace tolvex {

// Shows its object only while the debug setting is on.
class DeveloperDebug : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace tolvex
