/*
 * Turns pointer drag notifications into a begin, step and end sequence guarded by dragging_, so
 * steps and the end pass only after an accepted begin.
 */
#include "engine/ui/DragView.h"

#include "engine/GameObject.h"
#include "engine/ObjectPath.h"

namespace engine {

void DragView::OnDestroy() {
  BeginDrag.Clear();
  Dragged.Clear();
  EndDrag.Clear();
}

GameObject* DragView::Content() const {
  return Owner() != nullptr ? FindObjectFrom(gameObject(), contentPath_) : nullptr;
}

void DragView::OnBeginDrag(const PointerEventData& data) {
  if (!IsActiveAndEnabled()) return;
  dragging_ = true;
  BeginDrag.Raise(data);
}

void DragView::OnDrag(const PointerEventData& data) {
  if (!dragging_ || !IsActiveAndEnabled()) return;
  DragStep(data);
  Dragged.Raise(data);
}

// OnDisable also clears dragging_, so a drag cut off by disabling the view raises no EndDrag.
void DragView::OnEndDrag(const PointerEventData& data) {
  if (!dragging_) return;
  dragging_ = false;
  EndDrag.Raise(data);
}

}  // namespace engine
