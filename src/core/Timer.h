#pragma once

#include "core/ITimerManager.h"

namespace tolvex {

// One listed timer of the timer service.
class Timer {
 public:
  Timer(const OnTimerHandler& handler, TimerParameters parameters, float time, bool loop, bool unscale, int id,
        int count, bool fixedTime);

  // Advances the timer by the current frame (Update) or fixed step (FixedUpdate) and fires it
  // when it is due. An error raised by the handler reaches the caller after the timer has been
  // restarted or finished, so a failing timer keeps its schedule instead of firing every tick.
  void Update();
  void FixedUpdate();

  const OnTimerHandler& Handler() const { return _handler; }

  bool finished = false;
  int idTimer = 0;
  bool isFixed = false;
  bool pause = false;

 private:
  void advance(float elapsed);

  float _time;
  float _currentTime;
  bool _loop;
  int _count;
  OnTimerHandler _handler;
  TimerParameters _parameters;
  bool _isUnscale;
};

}  // namespace tolvex
