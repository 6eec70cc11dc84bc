#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/FreshOnCopy.h"
#include "engine/Event.h"
#include "engine/Vector.h"
#include "engine/input/PointerEvents.h"

namespace engine {

class GameObject;

// A scroll view: dragging it moves its content (the child "Content" unless scene data names
// another path relative to the view, e.g. "Viewport/Content") along the allowed axes. Code can
// follow the drag through the three events and set the content's anchored position directly.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  ScrollRect() = default;
  // A copy starts with no drag under way and no listeners.
  ScrollRect(const ScrollRect& other) = default;

  void Configure(const Properties& settings) override;
  void OnDisable() override { dragging_ = false; }
  void OnDestroy() override;

  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;

  GameObject* Content() const;
  Vector2 ContentPosition() const;
  void SetContentPosition(Vector2 position);
  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool allowed) { horizontal_ = allowed; }
  bool Vertical() const { return vertical_; }
  void SetVertical(bool allowed) { vertical_ = allowed; }
  bool IsDragging() const { return dragging_; }

  Event<const PointerEventData&> BeginDrag;
  Event<const PointerEventData&> Dragged;
  Event<const PointerEventData&> EndDrag;

 private:
  std::string contentPath_ = "Content";
  bool horizontal_ = true;
  bool vertical_ = true;
  FreshOnCopy<bool> dragging_;
};

}  // namespace engine
