#include "core/ButtonClickAnim.h"

#include "engine/Properties.h"
#include "engine/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/WidgetSettings.h"

namespace tolvex {

namespace {

constexpr float kButtonGrowth = 2.5f;
constexpr float kFrontGrowth = 3.0f;
constexpr float kFadeRate = 7.0f;

}  // namespace

ButtonClickAnim::ButtonClickAnim(const ButtonClickAnim& other)
    : Component(other), enableAfterFinish(other.enableAfterFinish) {}

void ButtonClickAnim::Configure(const engine::Properties& settings) {
  engine::CheckSettingKeys(settings, "ButtonClickAnim", {"enableAfterFinish"});
  enableAfterFinish = settings.Bool("enableAfterFinish", true);
}

void ButtonClickAnim::Awake() {
  engine::GameObject* front = gameObject().FindChild("FrontImage");
  frontImg = front != nullptr ? front->GetComponent<engine::Image>() : nullptr;
  thisButton = gameObject().GetComponent<engine::Button>();
  ResetValues(false);
}

void ButtonClickAnim::OnEnable() {
  // The dispatcher that is delivering input now; one that is already off (another flash, or the
  // scene keeps input off) is left as it is and not switched on afterwards.
  eventSystemGO = nullptr;
  if (engine::EventSystem* system = engine::EventSystem::Current()) {
    eventSystemGO = &system->gameObject();
    system->gameObject().SetActive(false);
  }
  if (engine::Button* button = thisButton.Get()) button->SetInteractable(false);
  ResetValues(true);
}

void ButtonClickAnim::Update() {
  engine::Image* front = frontImg.Get();
  // Without a front image there is nothing to flash; ending at once gives the input back.
  if (front == nullptr || front->GetColor().a <= 0) {
    SetEnabled(false);
    return;
  }
  const float t = engine::Time::DeltaTime();
  transform().localScale = transform().localScale + engine::Vector3::One() * (kButtonGrowth * t);
  engine::Transform& frontPlace = front->transform();
  frontPlace.localScale = frontPlace.localScale + engine::Vector3::One() * (kFrontGrowth * t);
  engine::Color color = front->GetColor();
  color.a -= kFadeRate * t;
  front->SetColor(color);
  if (engine::Button* button = thisButton.Get(); button != nullptr && button->Interactable())
    button->SetInteractable(false);
}

void ButtonClickAnim::OnDisable() {
  // Only the object this flash switched off is switched on again.
  if (engine::GameObject* system = eventSystemGO.Get()) system->SetActive(true);
  eventSystemGO = nullptr;
  if (engine::Button* button = thisButton.Get()) button->SetInteractable(enableAfterFinish);
  ResetValues(false);
  SetEnabled(false);
}

void ButtonClickAnim::ResetValues(bool state) {
  engine::Image* front = frontImg.Get();
  if (front == nullptr) return;
  transform().localScale = engine::Vector3::One();
  front->transform().localScale = engine::Vector3::One();
  front->SetColor(engine::Color(1, 1, 1, state ? 1.0f : 0.0f));
}

}  // namespace tolvex
