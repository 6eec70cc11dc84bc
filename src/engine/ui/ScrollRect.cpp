/*
 * Moves the content by changing its anchored position. Each drag step reads the position, adds the
 * pointer delta on the allowed axes and writes it back.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/ui/WidgetSettings.h"

namespace engine {

void ScrollRect::Configure(const Properties& settings) {
  CheckSettingKeys(settings, "ScrollRect", {"content", "horizontal", "vertical"});
  contentPath_ = settings.String("content", "Content");
  horizontal_ = settings.Bool("horizontal", true);
  vertical_ = settings.Bool("vertical", true);
}

Vector2 ScrollRect::ContentPosition() const {
  GameObject* content = Content();
  return content != nullptr ? content->transform().anchoredPosition : Vector2();
}

void ScrollRect::SetContentPosition(Vector2 position) {
  if (GameObject* content = Content()) content->transform().anchoredPosition = position;
}

// With the vertical axis off, (10, 20) dragged by (5, -3) becomes (15, 20). Without a content
// object the step has no effect.
void ScrollRect::DragStep(const PointerEventData& data) {
  Vector2 position = ContentPosition();
  if (horizontal_) position.x += data.delta.x;
  if (vertical_) position.y += data.delta.y;
  SetContentPosition(position);
}

}  // namespace engine
