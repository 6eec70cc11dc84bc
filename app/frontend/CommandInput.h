#pragma once

#include <iosfwd>
#include <string>

namespace engine {
class Clock;
}

namespace tolvex {

// Where the front-end's commands come from, one line at a time, and the clock their waits are measured on.
// The front-end waits for a line a frame at a time, so the game runs on while the player thinks.
class CommandInput {
 public:
  enum class Got { Line, Nothing, End };
  virtual ~CommandInput() = default;
  // Waits at most `seconds` for the next whole line: Line (in `line`, without its line break), Nothing when
  // none came in that time, End at the end of the input.
  virtual Got Next(double seconds, std::string& line) = 0;
  // Now on the clock the waits run on, in the engine's seconds.
  virtual double Now() const = 0;
};

// The lines of a stream, each there at once (a script or a test's text); the waits take no time.
class StreamInput : public CommandInput {
 public:
  StreamInput(std::istream& in, const engine::Clock& clock) : in_(in), clock_(clock) {}
  Got Next(double seconds, std::string& line) override;
  double Now() const override;

 private:
  std::istream& in_;
  const engine::Clock& clock_;
};

// The lines of a file descriptor (a terminal or a pipe), waited for with a time-out, so a wait ends when the
// time is up whether a line came or not. A last line without a line break still counts.
class DescriptorInput : public CommandInput {
 public:
  DescriptorInput(int fd, const engine::Clock& clock) : fd_(fd), clock_(clock) {}
  Got Next(double seconds, std::string& line) override;
  double Now() const override;

 private:
  bool takeLine(std::string& line);

  int fd_;
  const engine::Clock& clock_;
  std::string pending_;  // read but not yet a whole line
  bool ended_ = false;
};

}  // namespace tolvex
