#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

using RoutineId = uint64_t;

// What a suspended routine waits for before the engine resumes it.
struct RoutineWait {
  enum class Kind { None, Seconds, RealSeconds, NextFrame, EndOfFrame, Until };
  Kind kind = Kind::None;
  double seconds = 0;  // for Seconds and RealSeconds: the duration asked for
  std::function<bool()> condition;
};

// A coroutine run by the engine on the main thread, hosted by a component:
//
//   Routine Blink() { for (;;) { Toggle(); co_await WaitForSeconds(0.5); } }
//   StartRoutine(Blink());
//
// Write routines as member functions that take their arguments by value; a lambda routine must
// capture nothing by reference. With g++ 12, a routine destroyed while suspended in
// `co_await WaitUntil([x] { ... })` destroys the temporaries of that expression twice; name the
// wait first (`auto wait = WaitUntil(...); co_await wait;`) whenever the condition captures
// anything that owns memory.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

namespace detail {
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Waits N seconds of game time (scaled).
inline detail::WaitAwaiter WaitForSeconds(double seconds) {
  return {RoutineWait{RoutineWait::Kind::Seconds, seconds, {}}};
}
// Waits N seconds of real (unscaled) time.
inline detail::WaitAwaiter WaitForSecondsRealtime(double seconds) {
  return {RoutineWait{RoutineWait::Kind::RealSeconds, seconds, {}}};
}
// Resumes in the next frame, after its Update.
inline detail::WaitAwaiter NextFrame() { return {RoutineWait{RoutineWait::Kind::NextFrame, 0, {}}}; }
// Resumes at the end of the current frame, after everything has been updated.
inline detail::WaitAwaiter EndOfFrame() { return {RoutineWait{RoutineWait::Kind::EndOfFrame, 0, {}}}; }
// Resumes in the first frame in which the condition holds (checked once per frame).
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
  return {RoutineWait{RoutineWait::Kind::Until, 0, std::move(condition)}};
}

}  // namespace engine
