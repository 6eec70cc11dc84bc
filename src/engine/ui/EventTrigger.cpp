/*
 * Keeps an ordered list of entries, filled from scene data by Configure or by code through Add,
 * and runs the matching ones when a pointer handler passes its type and data to raise. Each entry
 * has its own callback, so two entries of one type stay separate and both run.
 */
#include "engine/ui/EventTrigger.h"

#include <stdexcept>
#include <string>

#include "engine/Properties.h"
#include "engine/ui/WidgetSettings.h"

namespace engine {

namespace {

EventTriggerType typeNamed(const std::string& name) {
  if (name == "pointerDown") return EventTriggerType::PointerDown;
  if (name == "pointerUp") return EventTriggerType::PointerUp;
  if (name == "pointerClick") return EventTriggerType::PointerClick;
  if (name == "beginDrag") return EventTriggerType::BeginDrag;
  if (name == "drag") return EventTriggerType::Drag;
  if (name == "endDrag") return EventTriggerType::EndDrag;
  throw std::runtime_error("EventTrigger: unknown event '" + name + "'");
}

}  // namespace

void EventTrigger::Configure(const Properties& settings) {
  CheckSettingKeys(settings, "EventTrigger", {"triggers"});
  const Properties& list = settings["triggers"];
  if (!list.IsNull() && !list.IsList()) throw std::runtime_error("EventTrigger: triggers needs a list of entries");
  // Entries added earlier through Add are dropped too, so Configure replaces the whole list.
  triggers_.clear();
  for (const auto& item : list.Items()) {
    if (!item.IsMap()) throw std::runtime_error("EventTrigger: an entry needs event and listeners");
    CheckSettingKeys(item, "EventTrigger entry", {"event", "listeners"});
    Entry entry{typeNamed(item.String("event")), {}};
    entry.callback.SetPersistentListeners(ReadPersistentListeners(item["listeners"], "listeners"));
    triggers_.push_back(std::move(entry));
  }
}

// Removes the listeners but keeps the entries, so Handles still answers true for their types.
void EventTrigger::OnDestroy() {
  for (auto& entry : triggers_) entry.callback.RemoveAllListeners();
}

void EventTrigger::Add(EventTriggerType type, std::function<void(const PointerEventData&)> listener) {
  Entry entry{type, {}};
  triggers_.push_back(std::move(entry));
  triggers_.back().callback.AddListener(std::move(listener));
}

// Looks at entry types alone: a disabled trigger, or an entry without listeners, still counts as
// handling the type.
bool EventTrigger::Handles(EventTriggerType type) const {
  for (const auto& entry : triggers_)
    if (entry.eventID == type) return true;
  return false;
}

void EventTrigger::raise(EventTriggerType type, const PointerEventData& data) {
  // A disabled trigger drops the notification; nothing is queued for later.
  if (!IsActiveAndEnabled()) return;
  // A listener may add entries; those run from the next notification on.
  const std::size_t count = triggers_.size();
  for (std::size_t i = 0; i < count && i < triggers_.size(); ++i)
    if (triggers_[i].eventID == type) triggers_[i].callback.Invoke(*this, data);
}

}  // namespace engine
