/*
 * Keeps the list of joined toggles and makes them exclusive together with Toggle::set. A toggle
 * that goes on calls NotifyToggleOn, which switches the others off through their own setters, and
 * each of those asks AnyTogglesOn before it accepts being off.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/Properties.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WidgetSettings.h"

namespace engine {

void ToggleGroup::Configure(const Properties& settings) {
  CheckSettingKeys(settings, "ToggleGroup", {"allowSwitchOff"});
  allowSwitchOff_ = settings.Bool("allowSwitchOff", false);
}

// Skips toggles that no longer exist. The result is a separate vector, so a listener that makes a
// toggle join or leave does not change the list a caller is walking.
std::vector<Toggle*> ToggleGroup::members() const {
  std::vector<Toggle*> out;
  for (const auto& ref : toggles_)
    if (Toggle* t = ref.Get()) out.push_back(t);
  return out;
}

bool ToggleGroup::AnyTogglesOn() const {
  for (Toggle* t : members())
    if (t->IsOn()) return true;
  return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : members())
    if (t->IsOn()) out.push_back(t);
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  const bool allowed = allowSwitchOff_;
  // Without this, Toggle::set would switch the last toggle back on.
  allowSwitchOff_ = true;
  for (Toggle* t : members()) {
    if (notify)
      t->SetIsOn(false);
    else
      t->SetIsOnWithoutNotify(false);
  }
  allowSwitchOff_ = allowed;
}

void ToggleGroup::Register(Toggle& toggle) {
  for (const auto& ref : toggles_)
    if (ref.Get() == &toggle) return;
  toggles_.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
  // Also sweeps out references whose toggle is gone.
  toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                [&](const Ref<Toggle>& r) { return r.Get() == nullptr || r.Get() == &toggle; }),
                 toggles_.end());
}

// The toggle must already be on when this is called, or the last of the others would refuse to go
// off.
void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  for (Toggle* t : members()) {
    if (t == &toggle) continue;
    if (notify)
      t->SetIsOn(false);
    else
      t->SetIsOnWithoutNotify(false);
  }
}

}  // namespace engine
