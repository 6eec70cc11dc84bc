/*
 * Fills and copies the data of one cooldown; nothing here runs its actions or advances its time.
 */
#include "core/CooldownElement.h"

namespace tolvex {

CooldownElement::CooldownElement(engine::DateTime startTime, engine::DateTime overTime,
                                 CooldownElementAction overCooldownAction, CooldownElementAction stepCooldownAction,
                                 std::string identificator) {
  AddData(startTime, overTime, std::move(overCooldownAction), std::move(stepCooldownAction), std::move(identificator));
}

void CooldownElement::AddData(engine::DateTime startTime, engine::DateTime overTime,
                              CooldownElementAction overCooldownAction, CooldownElementAction stepCooldownAction,
                              std::string identificator) {
  StartTime = startTime;
  OverTime = overTime;
  OverCooldownAction = std::move(overCooldownAction);
  StepCooldownAction = std::move(stepCooldownAction);
  Identificator = std::move(identificator);
  // Reset along with the rest, so a reused entry does not keep the check time of its previous
  // cooldown.
  CurrentTime = startTime;
}

// Copies every field, CurrentTime included, so the copy stands where `element` stands instead of
// back at its start.
void CooldownElement::CopyData(const CooldownElement& element) { *this = element; }

}  // namespace tolvex
