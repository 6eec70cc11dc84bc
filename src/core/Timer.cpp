#include "core/Timer.h"

#include <exception>

namespace tolvex {

Timer::Timer(const OnTimerHandler& handler, TimerParameters parameters, float time, bool loop, bool unscale, int id,
             int count, bool fixedTime)
    : idTimer(id),
      isFixed(fixedTime),
      _time(time),
      _currentTime(time),
      _loop(loop),
      _count(count),
      _handler(handler),
      _parameters(std::move(parameters)),
      _isUnscale(unscale) {}

void Timer::Fire() {
  std::exception_ptr failure;
  try {
    _handler(_parameters);
  } catch (...) {
    failure = std::current_exception();
  }
  // The restart drops any overshoot, so a timer fires at most once per tick.
  if (_loop) {
    _currentTime = _time;
  } else if (_count >= 1) {
    --_count;
    _currentTime = _time;
  } else {
    finished = true;
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace tolvex
