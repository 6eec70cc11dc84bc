#pragma once

#include "core/ITimerManager.h"

namespace tolvex {

// One listed timer of the timer service.
class Timer {
 public:
  Timer(const OnTimerHandler& handler, TimerParameters parameters, float time, bool loop, bool unscale, int id,
        int count, bool fixedTime);

  // Counts one tick off the timer, `scaled` or `unscaled` seconds as the timer counts; true when that makes it
  // due. A paused timer stands still.
  bool CountDown(float scaled, float unscaled) {
    if (pause) return false;
    _currentTime -= _isUnscale ? unscaled : scaled;
    return !(_currentTime > 0);
  }
  // Calls the handler of a due timer, then restarts or finishes it. An error raised by the handler
  // reaches the caller after that, so a failing timer keeps its schedule instead of firing every tick.
  void Fire();

  const OnTimerHandler& Handler() const { return _handler; }

  bool finished = false;
  int idTimer = 0;
  bool isFixed = false;
  bool pause = false;

 private:
  float _time;
  float _currentTime;
  bool _loop;
  int _count;
  OnTimerHandler _handler;
  TimerParameters _parameters;
  bool _isUnscale;
};

}  // namespace tolvex
