/*
 * Holds a number within two bounds, optionally rounded to a whole one. Configure stores the value
 * directly, so loading calls no listener, while set compares the clamped result with the stored
 * value and notifies only on a change.
 */
#include "engine/ui/Slider.h"

#include <cmath>
#include <stdexcept>

#include "engine/Properties.h"
#include "engine/ui/WidgetSettings.h"

namespace engine {

void Slider::Configure(const Properties& settings) {
  CheckSettingKeys(settings, "Slider",
                   {"interactable", "minValue", "maxValue", "value", "wholeNumbers", "onValueChanged"});
  ConfigureSelectable(settings);
  min_ = settings.Float("minValue", 0.0f);
  max_ = settings.Float("maxValue", 1.0f);
  if (std::isnan(min_) || std::isnan(max_)) throw std::runtime_error("Slider: bounds must be numbers");
  wholeNumbers_ = settings.Bool("wholeNumbers", false);
  // The bounds and wholeNumbers_ must be read first, since clamp uses them.
  value_ = clamp(settings.Float("value", min_));
  onValueChanged.SetPersistentListeners(ReadPersistentListeners(settings["onValueChanged"], "onValueChanged"));
}

float Slider::clamp(float value) const {
  // The bounds are applied in this order, so a minimum above the maximum wins below it.
  if (value < min_)
    value = min_;
  else if (value > max_)
    value = max_;
  // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
  return wholeNumbers_ ? std::nearbyint(value) : value;
}

void Slider::set(float value, bool notify) {
  // NaN would slip past both tests in clamp.
  if (std::isnan(value)) return;
  const float clamped = clamp(value);
  if (clamped == value_) return;
  value_ = clamped;
  if (notify) onValueChanged.Invoke(*this, value_);
}

void Slider::SetMinValue(float min) {
  if (std::isnan(min) || min == min_) return;
  min_ = min;
  // Run again because the stored value may now lie below the new minimum.
  SetValue(value_);
}

void Slider::SetMaxValue(float max) {
  if (std::isnan(max) || max == max_) return;
  max_ = max;
  SetValue(value_);
}

void Slider::SetWholeNumbers(bool whole) {
  if (whole == wholeNumbers_) return;
  wholeNumbers_ = whole;
  SetValue(value_);
}

}  // namespace engine
