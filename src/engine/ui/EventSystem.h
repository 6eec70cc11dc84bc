#pragma once

#include "engine/Component.h"

namespace engine {

// The scene's UI input dispatcher. Pointer input reaches UI controls only while an active and
// enabled EventSystem exists; switching its object off blocks all UI input until it is back on.
class EventSystem : public Component {
 public:
  void Configure(const Properties& settings) override;

  // The active and enabled dispatcher of the running engine, or nullptr.
  static EventSystem* Current();
};

}  // namespace engine
