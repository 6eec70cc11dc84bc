/*
 * Moves a stripe across its parent in an endless sweep and, from the stripe's position, flips an
 * optional text. Configure stores the settings, Awake then measures the stripe and looks up the
 * text, and each Update moves the stripe before handing its new x to flipText. The width measured
 * in Awake sets the start and end of a sweep as well as the flip zone, so Awake must run before
 * the first Update.
 */
#include "core/Blicker.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectPath.h"
#include "engine/Properties.h"
#include "engine/Time.h"
#include "engine/ui/WidgetSettings.h"
#include "core/ErrorReport.h"

namespace tolvex {

namespace {
constexpr float kRightToLeftSpeed = 500;
constexpr float kLeftToRightSpeed = 200;
constexpr float kFlipStep = 0.05f;
}  // namespace

Blicker::Blicker(const Blicker& other)
    : Component(other), rightToLeft(other.rightToLeft), wait(other.wait), textPath_(other.textPath_) {}

void Blicker::Configure(const engine::Properties& settings) {
  engine::CheckSettingKeys(settings, "Blicker", {"rightToLeft", "text", "wait"});
  rightToLeft = settings.Bool("rightToLeft", true);
  textPath_ = settings.String("text");
  wait = settings.Float("wait", 2);
}

void Blicker::Awake() {
  if (!textPath_.empty()) {
    engine::GameObject* object = engine::FindObjectFrom(gameObject(), textPath_);
    text = object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
    // A wrong path only costs the flip: the stripe still sweeps, because flipText returns early
    // without a text.
    if (!text) ReportWarning("Blicker on '" + gameObject().Path() + "' finds no text at '" + textPath_ + "'");
  }
  coordinate = transform().sizeDelta.x;
  transform().anchoredPosition = engine::Vector2(coordinate * wait, coordinate * wait);
}

void Blicker::Update() {
  const float t = engine::Time::DeltaTime();
  const float c = coordinate;
  engine::Vector2& position = transform().anchoredPosition;
  if (rightToLeft) {
    // With a width of 300 and wait 2, x runs from 600 down to -300, which takes 1.8 s at 500 units
    // per second, then jumps back to 600.
    _newPos = position.x > -c ? position + engine::Vector2(-kRightToLeftSpeed * t, -kRightToLeftSpeed * t)
                              : engine::Vector2(c * wait, c * wait);
  } else {
    // Awake places the stripe on the right in both directions, so with wait at 1 or more the first
    // update here jumps to the left start.
    _newPos = position.x < c ? position + engine::Vector2(kLeftToRightSpeed * t, -kLeftToRightSpeed * t)
                             : engine::Vector2(-c * wait, c * wait);
  }
  position = _newPos;
  flipText(position.x);
}

// Counts frames, not time: 20 frames take the text from upright to flat, and 20 back.
void Blicker::flipText(float x) {
  engine::Text* widget = text.Get();
  if (widget == nullptr) return;
  engine::Vector3& scale = widget->transform().localScale;
  _newScale = scale;
  const float third = coordinate / 3;
  if (x < -third || x > third) {
    // The range checks stop the flip at 0 and leave alone a text whose y scale lies outside 0 to
    // 1.
    if (_newScale.y > 0 && _newScale.y <= 1) {
      _newScale.y -= kFlipStep;
      // Repeated float steps can miss 0 slightly, so an overshoot snaps to exactly flat; x and z
      // are set to 1 too.
      if (_newScale.y < 0) _newScale = engine::Vector3(1, 0, 1);
    }
  } else if (_newScale.y >= 0 && _newScale.y < 1) {
    _newScale.y += kFlipStep;
    if (_newScale.y > 1) _newScale = engine::Vector3::One();
  }
  scale = _newScale;
}

}  // namespace tolvex
