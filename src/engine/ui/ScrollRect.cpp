#include "engine/ui/ScrollRect.h"

#include "engine/GameObject.h"
#include "engine/ObjectPath.h"
#include "engine/Properties.h"
#include "engine/ui/WidgetSettings.h"

namespace engine {

void ScrollRect::Configure(const Properties& settings) {
  CheckSettingKeys(settings, "ScrollRect", {"content", "horizontal", "vertical"});
  contentPath_ = settings.String("content", "Content");
  horizontal_ = settings.Bool("horizontal", true);
  vertical_ = settings.Bool("vertical", true);
}

void ScrollRect::OnDestroy() {
  BeginDrag.Clear();
  Dragged.Clear();
  EndDrag.Clear();
}

GameObject* ScrollRect::Content() const {
  return Owner() != nullptr ? FindObjectFrom(gameObject(), contentPath_) : nullptr;
}

Vector2 ScrollRect::ContentPosition() const {
  GameObject* content = Content();
  return content != nullptr ? content->transform().anchoredPosition : Vector2();
}

void ScrollRect::SetContentPosition(Vector2 position) {
  if (GameObject* content = Content()) content->transform().anchoredPosition = position;
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
  if (!IsActiveAndEnabled()) return;
  dragging_ = true;
  BeginDrag.Raise(data);
}

void ScrollRect::OnDrag(const PointerEventData& data) {
  if (!dragging_ || !IsActiveAndEnabled()) return;
  Vector2 position = ContentPosition();
  if (horizontal_) position.x += data.delta.x;
  if (vertical_) position.y += data.delta.y;
  SetContentPosition(position);
  Dragged.Raise(data);
}

void ScrollRect::OnEndDrag(const PointerEventData& data) {
  if (!dragging_) return;
  dragging_ = false;
  EndDrag.Raise(data);
}

}  // namespace engine
