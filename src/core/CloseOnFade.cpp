/*
 * Connects a tap on a popup's background image to the caller's action, taking the given parent
 * first and the popup's own root otherwise.
 */
#include "core/CloseOnFade.h"

#include <utility>

#include "core/UILookup.h"
#include "core/WeakTap.h"

namespace tolvex {

void CloseOnFade::SetFadeTrigger(engine::Delegate<> onTapAction, engine::GameObject* fadeParent) {
  engine::GameObject* parent = fadeParent != nullptr ? fadeParent : _popup.Get();
  // The root may be unset or already destroyed, and Child needs a real object.
  if (parent == nullptr) throw UIObjectMissing("Image_BackFade (the popup has no root)");
  engine::GameObject& background = UILookup::Child(*parent, "Image_BackFade");
  AddTapTrigger(background, std::move(onTapAction));
}

}  // namespace tolvex
