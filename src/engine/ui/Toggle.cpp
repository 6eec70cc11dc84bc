/*
 * Keeps a toggle's state in step with its group. Enabling resolves the group and joins it,
 * disabling leaves it, and clicks and setters change the state through set, which consults the
 * joined group. group_ is the group the toggle is meant for, while joined_ is the one it is
 * registered with now.
 */
#include "engine/ui/Toggle.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectPath.h"
#include "engine/Properties.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/WidgetSettings.h"

namespace engine {

void Toggle::Configure(const Properties& settings) {
  CheckSettingKeys(settings, "Toggle", {"interactable", "isOn", "group", "onValueChanged"});
  ConfigureSelectable(settings);
  isOn_ = settings.Bool("isOn", true);
  groupPath_ = settings.String("group");
  onValueChanged.SetPersistentListeners(ReadPersistentListeners(settings["onValueChanged"], "onValueChanged"));
}

void Toggle::OnEnable() {
  // The path is looked up at each enabling; a failed lookup clears group_. With no path, a group
  // set by code is kept.
  if (!groupPath_.empty()) {
    GameObject* object = FindObjectFrom(gameObject(), groupPath_);
    ToggleGroup* group = object != nullptr ? object->GetComponent<ToggleGroup>() : nullptr;
    if (group == nullptr) Log::Warning("Toggle on '" + gameObject().Path() + "': no toggle group at '" + groupPath_ + "'");
    group_ = group;
  }
  join(group_.Get());
}

ToggleGroup* Toggle::Group() const { return group_.Get(); }

void Toggle::OnDisable() { join(nullptr); }

void Toggle::SetGroup(ToggleGroup* group) {
  // Otherwise the next OnEnable would put the scene data's group back.
  groupPath_.clear();
  group_ = group;
  join(IsActiveAndEnabled() ? group : nullptr);
}

void Toggle::join(ToggleGroup* group) {
  // Leaving the old group first keeps the toggle from being registered with two.
  if (ToggleGroup* old = joined_.Get()) old->Unregister(*this);
  joined_ = group;
  if (group == nullptr) return;
  group->Register(*this);
  // A toggle that arrives switched on takes over the group.
  if (isOn_) group->NotifyToggleOn(*this, true);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::set(bool on, bool notify) {
  if (isOn_ == on) return;
  // Stored before the group is asked, because AnyTogglesOn counts this toggle too. If it was the
  // only one on and switching off is not allowed, the group now finds none on and the state
  // returns to true. When switching on, the others see this one on and so stay off.
  isOn_ = on;
  ToggleGroup* group = joined_.Get();
  if (group != nullptr && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
    if (isOn_ || (!group->AnyTogglesOn() && !group->AllowSwitchOff())) {
      isOn_ = true;
      group->NotifyToggleOn(*this, notify);
    }
  }
  // Told even when the group kept it on: the click still selected it.
  if (notify) onValueChanged.Invoke(*this, isOn_);
}

}  // namespace engine
