#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/FreshOnCopy.h"
#include "engine/Ref.h"

namespace engine {

class Toggle;

// Makes its toggles exclusive: switching one on switches the others off. Unless switching off is
// allowed, the last toggle that is on cannot be switched off.
class ToggleGroup : public Component {
 public:
  ToggleGroup() = default;
  // A copy starts without toggles; they join as they are enabled.
  ToggleGroup(const ToggleGroup& other) = default;

  void Configure(const Properties& settings) override;

  bool AllowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool notify = true);

  // Used by Toggle.
  void Register(Toggle& toggle);
  void Unregister(Toggle& toggle);
  void NotifyToggleOn(Toggle& toggle, bool notify);

 private:
  std::vector<Toggle*> members() const;

  bool allowSwitchOff_ = false;
  FreshOnCopy<std::vector<Ref<Toggle>>> toggles_;
};

}  // namespace engine
