#pragma once

#include <string>

#include "engine/FreshOnCopy.h"
#include "engine/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ToggleGroup;

// An on/off control. A click flips it; setting isOn calls the value-changed listeners when the
// value changes. In a group that does not allow switching off, the toggle that is on stays on
// when clicked, and its listeners are told "on" again (a group's page may rely on that to
// re-select). The group is named in scene data by a path relative to the toggle ("group: ..") or
// set by code; the toggle belongs to it while it is active and enabled.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Toggle() = default;
  // A copy joins its group when it is enabled, like any toggle.
  Toggle(const Toggle& other) = default;

  void Configure(const Properties& settings) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { onValueChanged.RemoveAllListeners(); }
  void OnPointerClick(const PointerEventData& data) override;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on) { set(on, true); }
  void SetIsOnWithoutNotify(bool on) { set(on, false); }

  ToggleGroup* Group() const;
  void SetGroup(ToggleGroup* group);

  UIEvent<bool> onValueChanged;

 private:
  void set(bool on, bool notify);
  void join(ToggleGroup* group);

  bool isOn_ = true;
  std::string groupPath_;
  Ref<ToggleGroup> group_;
  FreshOnCopy<Ref<ToggleGroup>> joined_;
};

}  // namespace engine
