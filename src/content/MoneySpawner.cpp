/*
 * Animates money as a chain of timers: SpawnMoney schedules one spawn timer per bill, TimerToSpawn
 * clones the template and starts a repeating move timer, and TimerToMove steps the bill until it
 * arrives. An ordinary bill is destroyed on arrival, while the first one goes on to TimerToDestroy
 * so its glow can linger. Scene objects travel between stages as Refs and are tested again at each
 * stage, because they may vanish while a timer waits. The shared counter _id gives every bill its
 * own timer id.
 */
#include "content/MoneySpawner.h"

#include <algorithm>
#include <limits>

#include "content/SpriteContainer.h"
#include "core/ErrorReport.h"
#include "core/MM.h"
#include "core/Main.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"

namespace tolvex {

namespace {

using ObjectRef = engine::Ref<engine::GameObject>;

// Built once on first use; adding and stopping a stage's timers go through the same handler
// object.
const OnTimerHandler& spawnHandler() {
  static const OnTimerHandler handler(&MoneySpawner::TimerToSpawn);
  return handler;
}
const OnTimerHandler& moveHandler() {
  static const OnTimerHandler handler(&MoneySpawner::TimerToMove);
  return handler;
}
const OnTimerHandler& destroyHandler() {
  static const OnTimerHandler handler(&MoneySpawner::TimerToDestroy);
  return handler;
}

}  // namespace

int32_t MoneySpawner::_id = 0;

void MoneySpawner::SpawnMoney(engine::GameObject& startPoint, engine::GameObject& endPoint, uint64_t count,
                              float delay, float movementSpeed, bool isChangeTransparent) {
  const uint64_t bills = std::min(count, MaxBills);
  float speed = movementSpeed;
  float stagger = delay;
  // With delay 0.2 and movementSpeed 3, bill 2 has stagger 0.195, so it leaves after 0.39 s at
  // speed 3.05. A count of 0 adds no timer.
  for (uint64_t k = 0; k < bills; ++k) {
    MM::TimerManager().AddTimer(spawnHandler(),
                                {ObjectRef(&startPoint), ObjectRef(&endPoint), speed, isChangeTransparent, k == 0},
                                static_cast<float>(k) * stagger);
    speed += 0.025f;
    stagger -= 0.0025f;
  }
}

void MoneySpawner::TimerToSpawn(const TimerParameters& param) {
  engine::GameObject* start = std::any_cast<ObjectRef>(param.at(0)).Get();
  const ObjectRef end = std::any_cast<ObjectRef>(param.at(1));
  if (start == nullptr || !end) {
    MM::TimerManager().StopTimer(moveHandler());
    return;
  }
  Main* main = Main::Instance();
  SpriteContainer* sprites = main != nullptr ? main->spritesContainer.Get() : nullptr;
  engine::GameObject* dollar = sprites != nullptr ? sprites->dollarTemplate() : nullptr;
  if (dollar == nullptr) {
    ReportError("MoneySpawner: no dollar template to fly");
    return;
  }
  const bool first = std::any_cast<bool>(param.at(4));
  // The bill stands last under the start object's canvas, so it is drawn over the UI.
  engine::GameObject* bill = engine::GameObject::Instantiate(*dollar, start->Root());
  bill->transform().SetPosition(start->transform().Position());
  bill->transform().localScale = {StartScale, StartScale, 1.0f};
  bill->SetActive(true);
  if (first)
    if (engine::GameObject* glow = bill->FindChild("GlowParticle")) glow->SetActive(true);
  engine::GameObject* image = bill->FindChild("DollarImage");
  const engine::Ref<engine::Image> sprite(image != nullptr ? image->GetComponent<engine::Image>() : nullptr);
  // The id goes both into the parameters and to the timer itself, so TimerToMove can stop this
  // bill's timer and leave the others flying.
  MM::TimerManager().AddTimer(moveHandler(),
                              {ObjectRef(bill), end, _id, sprite, std::any_cast<float>(param.at(2)),
                               std::any_cast<bool>(param.at(3)), first},
                              StepPeriod, true, false, _id);
  // Wraps to 0 at the maximum, since overflowing a signed integer is undefined.
  _id = _id == std::numeric_limits<int32_t>::max() ? 0 : _id + 1;
}

void MoneySpawner::TimerToMove(const TimerParameters& param) {
  engine::GameObject* bill = std::any_cast<ObjectRef>(param.at(0)).Get();
  engine::GameObject* end = std::any_cast<ObjectRef>(param.at(1)).Get();
  const int32_t id = std::any_cast<int32_t>(param.at(2));
  if (bill == nullptr || end == nullptr) {
    MM::TimerManager().StopTimer(moveHandler(), id);
    return;
  }
  // The share of the remaining way covered in this step: speed 5 and a 0.02 s frame give 0.1, a
  // tenth of what is left. Steps therefore shrink near the end, which is why arrival is tested by
  // a distance and not by equality.
  const float f = std::any_cast<float>(param.at(4)) * engine::Time::DeltaTime();
  engine::Transform& placement = bill->transform();
  // Read anew on each step, so the bill follows an end object that moves.
  const engine::Vector3 target = end->transform().Position();
  placement.SetPosition(engine::Vector3::Lerp(placement.Position(), target, f));
  placement.localScale = engine::Vector3::Lerp(placement.localScale, {EndScale, EndScale, 1.0f}, f);
  if (std::any_cast<bool>(param.at(5)))
    if (engine::Image* image = std::any_cast<engine::Ref<engine::Image>>(param.at(3)).Get()) {
      engine::Color color = image->GetColor();
      color.a = engine::Lerp(color.a, EndOpacity, f);
      image->SetColor(color);
    }
  if (engine::Vector3::Distance(placement.Position(), target) >= ArrivalDistance) return;
  // The move timer is not stopped here; its next run finds no bill and stops itself in the check
  // at the top.
  if (!std::any_cast<bool>(param.at(6))) {
    engine::Object::Destroy(bill);
    return;
  }
  // Only the picture is hidden: the glow is a child of the bill, so the bill must stay active
  // until TimerToDestroy removes it.
  if (engine::GameObject* image = bill->FindChild("DollarImage")) image->SetActive(false);
  MM::TimerManager().StopTimer(moveHandler(), id);
  MM::TimerManager().AddTimer(destroyHandler(), {ObjectRef(bill), id}, GlowLifetime, false, false, id);
}

// The bill may already be gone by now; the timer is stopped by its id either way.
void MoneySpawner::TimerToDestroy(const TimerParameters& param) {
  if (engine::GameObject* bill = std::any_cast<ObjectRef>(param.at(0)).Get()) engine::Object::Destroy(bill);
  MM::TimerManager().StopTimer(destroyHandler(), std::any_cast<int32_t>(param.at(1)));
}

}  // namespace tolvex
