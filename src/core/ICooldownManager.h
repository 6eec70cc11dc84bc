#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/CooldownElement.h"
#include "engine/TimeSpan.h"

namespace tolvex {

// Cooldowns on the game clock, checked once per clock second while play is allowed. Entries are
// shared with their owners (the vial refill entry is also held by the player record).
class ICooldownManager {
 public:
  virtual ~ICooldownManager() = default;

  // Appends the entry; a listed entry of the same name is queued for removal. Null does nothing.
  virtual void AddCooldownElement(const std::shared_ptr<CooldownElement>& newElement) = 0;
  // Queues the first listed entry with the same name for removal.
  virtual void RemoveCooldownElement(const std::shared_ptr<CooldownElement>& removeElement) = 0;
  // The span from the game clock to the end of `targetElement`, which must be listed.
  virtual engine::TimeSpan CheckCooldownElementTimeSpan(const std::shared_ptr<CooldownElement>& targetElement) = 0;
  // The same span for the first listed entry of that name, as rich text; none when there is none.
  virtual std::optional<std::string> CheckCooldownElementString(
      const std::shared_ptr<CooldownElement>& targetElement) = 0;
  virtual void ExecuteCooldownStepElement(const std::shared_ptr<CooldownElement>& targetObject) = 0;
  virtual bool CheckCooldownElementId(const std::string& id) = 0;
};

}  // namespace tolvex
