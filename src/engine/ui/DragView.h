#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/input/PointerEvents.h"

namespace engine {

class GameObject;

// The part the scroll views share: a content object (the child "Content" unless scene data names
// another path relative to the view) that the player drags, and the drag's begin, steps and end as
// events that code can follow. A view that is not active and enabled takes no drag.
class DragView : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  DragView() = default;
  // A copy keeps the content path; it starts with no drag under way and no listeners.
  DragView(const DragView& other) : Component(other), contentPath_(other.contentPath_) {}

  void OnDisable() override { dragging_ = false; }
  void OnDestroy() override;

  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;

  GameObject* Content() const;
  bool IsDragging() const { return dragging_; }

  Event<const PointerEventData&> BeginDrag;
  Event<const PointerEventData&> Dragged;
  Event<const PointerEventData&> EndDrag;

 protected:
  // How one drag step moves the view; the Dragged event follows it.
  virtual void DragStep(const PointerEventData& data) = 0;

  std::string contentPath_ = "Content";

 private:
  bool dragging_ = false;
};

}  // namespace engine
