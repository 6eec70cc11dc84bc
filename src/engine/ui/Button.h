#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A button: a click on it while it is interactable calls its click listeners, those named in
// scene data ("onClick", see PersistentListener) first, then those added by code.
class Button : public Selectable, public IPointerClickHandler {
 public:
  void Configure(const Properties& settings) override;
  void OnPointerClick(const PointerEventData& data) override;
  void OnDestroy() override { onClick.RemoveAllListeners(); }

  UIEvent<> onClick;
};

}  // namespace engine
