/*
 * Keeps a row of equally wide cells going round without end. Init records the content's active
 * children and spaces them out, MoveItems shifts them, and recycle then wraps those that went too
 * far by whole row lengths.
 */
#include "engine/ui/RecyclingScrollView.h"

#include <cmath>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/ui/WidgetSettings.h"

namespace engine {

void RecyclingScrollView::Configure(const Properties& settings) {
  CheckSettingKeys(settings, "RecyclingScrollView", {"content", "cellWidth", "enabled"});
  contentPath_ = settings.String("content", "Content");
  cellWidth_ = settings.Float("cellWidth", 240.0f);
  // Rejects NaN as well; with a zero width the span would be 0 and recycle's loops could not end.
  if (!(cellWidth_ > 0.0f)) throw std::runtime_error("RecyclingScrollView: cellWidth must be above 0");
  SetEnabled(settings.Bool("enabled", true));
}

void RecyclingScrollView::Init() {
  items_.clear();
  GameObject* content = Content();
  if (content == nullptr) return;
  for (const auto& child : content->Children())
    if (child->ActiveSelf()) {
      child->transform().anchoredPosition.x = cellWidth_ * static_cast<float>(items_.size());
      items_.emplace_back(child.get());
    }
}

bool RecyclingScrollView::MoveItems(float dx) {
  for (const Ref<GameObject>& item : items_) {
    GameObject* object = item.Get();
    if (object == nullptr) return false;
    object->transform().anchoredPosition.x += dx;
  }
  recycle();
  return true;
}

void RecyclingScrollView::recycle() {
  // With four cells of 240 the span is 960: an item at -250 goes to 710, and one at 730 goes to
  // -230.
  const float span = cellWidth_ * static_cast<float>(items_.size());
  for (const Ref<GameObject>& item : items_) {
    GameObject* object = item.Get();
    if (object == nullptr) continue;
    float& x = object->transform().anchoredPosition.x;
    // Adding the span to an infinite x never changes it, so the loops below would not end.
    if (!std::isfinite(x)) x = 0.0f;
    if (x < -cellWidth_) {
      while (x < -cellWidth_) x += span;
      object->SetAsLastSibling();
    } else if (x > span - cellWidth_) {
      while (x > span - cellWidth_) x -= span;
      object->SetAsFirstSibling();
    }
  }
}

}  // namespace engine
