/*
 * Keeps a number and writes it to a text widget after each change; Start looks the widget up once,
 * before the first write.
 */
#include "core/StartCountdownComponent.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/ui/WidgetSettings.h"

namespace tolvex {

void StartCountdownComponent::Configure(const engine::Properties& settings) {
  engine::CheckSettingKeys(settings, "StartCountdownComponent", {});
}

void StartCountdownComponent::Start() {
  _text = gameObject().GetComponent<engine::Text>();
  SetStartValue();
}

void StartCountdownComponent::SetStartValue() {
  _currentValue = _startValue;
  show();
}

// Repeated calls after SetStartValue show 2, 1, 0, then -1.
void StartCountdownComponent::ChangeNumber() {
  // No lower bound: at the lowest value it wraps rather than overflowing.
  _currentValue = static_cast<int32_t>(static_cast<uint32_t>(_currentValue) - 1u);
  show();
}

// Without a text widget the value still counts and nothing is drawn.
void StartCountdownComponent::show() {
  if (engine::Text* text = _text.Get()) text->SetText(std::to_string(_currentValue));
}

}  // namespace tolvex
