/*
 * Loads a button's settings and passes clicks on to onClick, with the button as argument, dropping
 * those that arrive while it is not interactable.
 */
#include "engine/ui/Button.h"

#include "engine/Properties.h"
#include "engine/ui/WidgetSettings.h"

namespace engine {

void Button::Configure(const Properties& settings) {
  CheckSettingKeys(settings, "Button", {"interactable", "onClick"});
  ConfigureSelectable(settings);
  onClick.SetPersistentListeners(ReadPersistentListeners(settings["onClick"], "onClick"));
}

void Button::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) onClick.Invoke(*this);
}

}  // namespace engine
