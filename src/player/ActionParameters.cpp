/*
 * Gives checked access to the parameter texts of one action. Its own exceptions carry the action's
 * name, so a failure can be traced to the action.
 */
#include "player/ActionParameters.h"

#include <cmath>
#include <stdexcept>

namespace tolvex {

// The name is copied but the texts are only pointed to, so they must outlive this object.
ActionParameters::ActionParameters(std::string_view action, const std::optional<std::vector<std::string>>& texts)
    : action_(action), texts_(&texts) {}

std::size_t ActionParameters::Count() const { return *texts_ ? (*texts_)->size() : 0; }

const std::string& ActionParameters::Text(std::size_t position) const {
  if (!Has(position))
    throw std::out_of_range(action_ + " reads parameter " + std::to_string(position) + " but has " +
                            std::to_string(Count()));
  // Has is false for absent texts, whose count is 0, so the optional holds a value here.
  return (**texts_)[position];
}

std::size_t ActionParameters::IndexIn(int64_t index, std::size_t size, std::string_view list) const {
  // With a size of 3, indices 0 to 2 pass; -1 and 3 throw.
  if (index < 0 || static_cast<uint64_t>(index) >= size)
    throw std::out_of_range(action_ + ": index " + std::to_string(index) + " is outside the " + std::to_string(size) +
                            " " + std::string(list));
  return static_cast<std::size_t>(index);
}

void ActionParameters::RequireFinite(float value, std::string_view what) const {
  if (!std::isfinite(value))
    throw std::invalid_argument(action_ + ": " + std::string(what) + " is not a finite number");
}

}  // namespace tolvex
