#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/ui/DragView.h"

namespace engine {

class GameObject;

// An endless horizontal scroll view. Init takes the active children of its content (the child
// "Content" unless scene data names another path) as its items and lines them up one cell apart
// from x = 0; from then on an item that leaves the row's left end by more than a cell moves to its
// right end and the other way round, so the row has no end. Dragging moves the items; code follows
// the drag through the three events and moves the items itself with MoveItems.
class RecyclingScrollView : public DragView {
 public:
  RecyclingScrollView() = default;
  // A copy keeps the settings; it has no items until its own Init, no drag and no listeners.
  RecyclingScrollView(const RecyclingScrollView& other) : DragView(other), cellWidth_(other.cellWidth_) {}

  void Configure(const Properties& settings) override;

  // Takes the content's active children, in order, as the items and lays them out.
  void Init();
  // Moves every item's anchored x by `dx`, then moves the items that left one end to the other.
  // An item that no longer exists stops the step there: the items after it stay put, nothing is
  // moved to the other end, and the answer is false.
  bool MoveItems(float dx);

  const std::vector<Ref<GameObject>>& Items() const { return items_; }
  float CellWidth() const { return cellWidth_; }

 protected:
  void DragStep(const PointerEventData& data) override { MoveItems(data.delta.x); }

 private:
  void recycle();

  float cellWidth_ = 240.0f;
  std::vector<Ref<GameObject>> items_;
};

}  // namespace engine
