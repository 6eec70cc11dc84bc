/*
 * Supplies command lines from a stream or from a file descriptor. The descriptor form collects
 * bytes in `pending_` and hands out one line a call, polling only when no whole line is waiting
 * there.
 */
#include "CommandInput.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <istream>

#include "engine/Clock.h"

namespace tolvex {

CommandInput::Got StreamInput::Next(double, std::string& line) {
  return std::getline(in_, line) ? Got::Line : Got::End;
}

double StreamInput::Now() const { return clock_.Now(); }

double DescriptorInput::Now() const { return clock_.Now(); }

bool DescriptorInput::takeLine(std::string& line) {
  const auto end = pending_.find('\n');
  if (end == std::string::npos) return false;
  line.assign(pending_, 0, end);
  // Later lines stay for the next calls: "a\nb\n" gives "a" and leaves "b\n".
  pending_.erase(0, end + 1);
  return true;
}

CommandInput::Got DescriptorInput::Next(double seconds, std::string& line) {
  if (takeLine(line)) return Got::Line;
  if (ended_) {
    if (pending_.empty()) return Got::End;
    line = std::move(pending_);
    pending_.clear();
    return Got::Line;
  }
  pollfd wanted{fd_, POLLIN, 0};
  // Rounded up, so a wait of 0.0004 seconds polls for 1 millisecond and not 0. Negative times
  // become 0, since poll takes a negative time-out as endless.
  const int milliseconds = seconds <= 0 ? 0 : static_cast<int>(std::ceil(seconds * 1000));
  const int ready = ::poll(&wanted, 1, milliseconds);
  if (ready < 0) return errno == EINTR ? Got::Nothing : Got::End;
  if (ready == 0) return Got::Nothing;
  char buffer[4096];
  const ssize_t count = ::read(fd_, buffer, sizeof buffer);
  if (count < 0) return errno == EINTR || errno == EAGAIN ? Got::Nothing : Got::End;
  if (count == 0) ended_ = true;
  else pending_.append(buffer, static_cast<std::size_t>(count));
  if (takeLine(line)) return Got::Line;
  // The unfinished last line goes out first; the next call reports End.
  if (ended_ && !pending_.empty()) {
    line = std::move(pending_);
    pending_.clear();
    return Got::Line;
  }
  return ended_ ? Got::End : Got::Nothing;
}

}  // namespace tolvex
