#include "core/CloseOnFade.h"

#include "core/UILookup.h"
#include "engine/ui/EventTrigger.h"

namespace tolvex {

void CloseOnFade::SetFadeTrigger(engine::Delegate<> onTapAction, engine::GameObject* fadeParent) {
  engine::GameObject* parent = fadeParent != nullptr ? fadeParent : _popup.Get();
  if (parent == nullptr) throw UIObjectMissing("Image_BackFade (the popup has no root)");
  engine::GameObject& background = UILookup::Child(*parent, "Image_BackFade");
  auto* trigger = background.AddComponent<engine::EventTrigger>();
  trigger->Add(engine::EventTriggerType::PointerClick,
               [action = std::move(onTapAction)](const engine::PointerEventData&) { action(); });
}

}  // namespace tolvex
