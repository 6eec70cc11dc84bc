#pragma once

#include "engine/Vector.h"
#include "engine/ui/DragView.h"

namespace engine {

// A scroll view: dragging it moves its content (the child "Content" unless scene data names
// another path relative to the view, e.g. "Viewport/Content") along the allowed axes. Code can
// follow the drag through the three events and set the content's anchored position directly.
class ScrollRect : public DragView {
 public:
  ScrollRect() = default;
  // A copy starts with no drag under way and no listeners.
  ScrollRect(const ScrollRect& other) : DragView(other), horizontal_(other.horizontal_), vertical_(other.vertical_) {}

  void Configure(const Properties& settings) override;

  Vector2 ContentPosition() const;
  void SetContentPosition(Vector2 position);
  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool allowed) { horizontal_ = allowed; }
  bool Vertical() const { return vertical_; }
  void SetVertical(bool allowed) { vertical_ = allowed; }

 protected:
  void DragStep(const PointerEventData& data) override;

 private:
  bool horizontal_ = true;
  bool vertical_ = true;
};

}  // namespace engine
