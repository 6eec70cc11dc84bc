#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A value between a minimum and a maximum, optionally whole numbers (rounded half to even). Every
// change of the value calls the value-changed listeners, also one that comes from moving a bound:
// lowering the maximum below the value brings the value down and tells the listeners.
class Slider : public Selectable {
 public:
  void Configure(const Properties& settings) override;
  void OnDestroy() override { onValueChanged.RemoveAllListeners(); }

  float Value() const { return value_; }
  void SetValue(float value) { set(value, true); }
  void SetValueWithoutNotify(float value) { set(value, false); }
  float MinValue() const { return min_; }
  void SetMinValue(float min);
  float MaxValue() const { return max_; }
  void SetMaxValue(float max);
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);

  UIEvent<float> onValueChanged;

 private:
  float clamp(float value) const;
  void set(float value, bool notify);

  float min_ = 0, max_ = 1, value_ = 0;
  bool wholeNumbers_ = false;
};

}  // namespace engine
