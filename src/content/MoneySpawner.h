#pragma once

#include <cstdint>

#include "core/ITimerManager.h"

namespace engine {
class GameObject;
}

namespace tolvex {

// Dollar bills flying one after another from one UI object to another when money moves. It keeps
// no state but the id of the next bill's timers; the bills are scene objects of their own, made
// from the sprite container's dollar template under the start object's canvas, and everything
// runs on timers of the timer service.
class MoneySpawner {
 public:
  MoneySpawner() = delete;

  // However large the amount, no more bills than this.
  static constexpr uint64_t MaxBills = 58;
  static constexpr float StartScale = 0.85f;
  static constexpr float EndScale = 0.5f;
  static constexpr float EndOpacity = 0.8f;
  // A bill closer than this to its end has arrived.
  static constexpr float ArrivalDistance = 0.01f;
  // How long the first bill's glow stays after it arrives.
  static constexpr float GlowLifetime = 5.0f;
  // The period of a bill's steps.
  static constexpr float StepPeriod = 0.01f;

  // Flies min(count, 58) bills from `startPoint` to `endPoint`: bill k leaves k x delay_k seconds
  // after the call at speed_k, where speed_k = movementSpeed + 0.025 k and delay_k = delay - 0.0025 k.
  // Each bill moves its position, scale and (with isChangeTransparent) opacity the frame's time
  // step x its speed of the way toward the end; the first one carries a glow that stays 5 s after
  // it arrives.
  static void SpawnMoney(engine::GameObject& startPoint, engine::GameObject& endPoint, uint64_t count, float delay,
                         float movementSpeed, bool isChangeTransparent);

  // Timer callbacks of the three stages: [start, end, speed, transparent, first];
  // [bill, end, id, image, speed, transparent, first]; [bill, id].
  static void TimerToSpawn(const TimerParameters& param);
  static void TimerToMove(const TimerParameters& param);
  static void TimerToDestroy(const TimerParameters& param);

  // The id the next bill's timers get.
  static int32_t NextId() { return _id; }
  static void SetNextId(int32_t id) { _id = id; }

 private:
  static int32_t _id;
};

}  // namespace tolvex
