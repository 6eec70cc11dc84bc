#pragma once

#include <string>

#include "engine/DateTime.h"
#include "engine/Delegate.h"

namespace tolvex {

// One cooldown: a named span of the game clock with an action at its end and one at every check
// before it.
class CooldownElement {
 public:
  // The callback of a cooldown; an empty one is absent.
  using CooldownElementAction = engine::Delegate<>;

  CooldownElement() = default;
  CooldownElement(engine::DateTime startTime, engine::DateTime overTime, CooldownElementAction overCooldownAction,
                  CooldownElementAction stepCooldownAction, std::string identificator);

  // Refills this entry as the constructor with the same arguments does.
  void AddData(engine::DateTime startTime, engine::DateTime overTime, CooldownElementAction overCooldownAction,
               CooldownElementAction stepCooldownAction, std::string identificator);
  void CopyData(const CooldownElement& element);

  std::string Identificator;
  engine::DateTime OverTime;
  engine::DateTime StartTime;
  // The game-clock time of the last check; the start until the first check.
  engine::DateTime CurrentTime;
  CooldownElementAction OverCooldownAction;
  CooldownElementAction StepCooldownAction;
};

}  // namespace tolvex
