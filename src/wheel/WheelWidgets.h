#pragma once

#include <string>
#include <utility>

#include "content/SpriteContainer.h"
#include "core/Main.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "wheel/WheelSounds.h"

namespace tolvex::WheelWidgets {

// The standard colours of the trade wheel page and its panels.
inline constexpr engine::Color Red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr engine::Color Green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr engine::Color Yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
inline constexpr engine::Color Cyan{0.0f, 1.0f, 1.0f, 1.0f};

// The widgets a panel holds go with their scene; writing to one that has gone does nothing.
inline void SetText(const engine::Ref<engine::Text>& text, std::string value) {
  if (engine::Text* widget = text.Get()) widget->SetText(std::move(value));
}
inline void SetShown(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}
inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) { SetShown(object.Get(), shown); }

// The picture lookups; none in a scene without the app entry's sprite container.
inline const SpriteContainer* Sprites() {
  const Main* main = Main::Instance();
  return main != nullptr ? main->spritesContainer.Get() : nullptr;
}

}  // namespace tolvex::WheelWidgets
