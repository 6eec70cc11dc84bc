#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "CommandInput.h"
#include "engine/Engine.h"

namespace apptest {

// Commands that a player types after a pause each, on a fake clock: a wait of the front-end moves the clock on by
// the time it asks for (or up to the next line), and nothing sleeps. The clock never falls behind the engine's own
// time, which the commands' settle moves on. `passing`, when set, is told of each stretch of time that passes
// while the front-end waits (the world outside the game, such as the game server, lives through it).
class TimedInput : public tolvex::CommandInput {
 public:
  struct Typed {
    double pause;  // seconds after the previous line
    std::string line;
  };
  TimedInput(engine::Engine& engine, std::deque<Typed> lines, std::function<void(double)> passing = {})
      : _engine(engine), _lines(std::move(lines)), _passing(std::move(passing)) {}

  Got Next(double seconds, std::string& line) override {
    if (_lines.empty()) return Got::End;
    _now = Now();
    Typed& next = _lines.front();
    const double step = std::min(seconds, next.pause);
    _now += step;
    next.pause -= step;
    _waited += step;
    if (_passing && step > 0) _passing(step);
    if (next.pause > 1e-9) return Got::Nothing;
    line = std::move(next.line);
    _lines.pop_front();
    return Got::Line;
  }
  double Now() const override { return std::max(_now, _engine.Time().unscaledTime); }
  // The time the front-end spent waiting for lines.
  double Waited() const { return _waited; }

 private:
  engine::Engine& _engine;
  std::deque<Typed> _lines;
  std::function<void(double)> _passing;
  double _now = 0;
  double _waited = 0;
};

}  // namespace apptest
