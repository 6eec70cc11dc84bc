#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/UIEvent.h"

namespace engine {

enum class EventTriggerType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

// Calls listeners for pointer notifications on its object: a list of entries, each an event type
// with its listeners. Entries come from scene data ("triggers") or are added by code at run
// time; every entry of the notification's type runs, in order.
//
//   - type: EventTrigger
//     triggers:
//       - event: pointerClick        # pointerDown, pointerUp, pointerClick, beginDrag, drag, endDrag
//         listeners: [{component: SomeComponent, operation: Close}]
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  struct Entry {
    EventTriggerType eventID;
    UIEvent<const PointerEventData&> callback;
  };

  void Configure(const Properties& settings) override;
  void OnDestroy() override;

  // Adds an entry of that type with one listener.
  void Add(EventTriggerType type, std::function<void(const PointerEventData&)> listener);
  std::vector<Entry>& Triggers() { return triggers_; }
  const std::vector<Entry>& Triggers() const { return triggers_; }
  bool Handles(EventTriggerType type) const;

  void OnPointerDown(const PointerEventData& data) override { raise(EventTriggerType::PointerDown, data); }
  void OnPointerUp(const PointerEventData& data) override { raise(EventTriggerType::PointerUp, data); }
  void OnPointerClick(const PointerEventData& data) override { raise(EventTriggerType::PointerClick, data); }
  void OnBeginDrag(const PointerEventData& data) override { raise(EventTriggerType::BeginDrag, data); }
  void OnDrag(const PointerEventData& data) override { raise(EventTriggerType::Drag, data); }
  void OnEndDrag(const PointerEventData& data) override { raise(EventTriggerType::EndDrag, data); }

 private:
  void raise(EventTriggerType type, const PointerEventData& data);

  std::vector<Entry> triggers_;
};

}  // namespace engine
