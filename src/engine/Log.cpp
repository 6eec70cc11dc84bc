/*
 * Sends each log line to standard error, if it is severe enough, and to the registered sinks
 * whatever its level. One process-wide state holds the sinks, guarded by a mutex, and the
 * verbosity, which is atomic and read without it. LogCapture is such a sink: it registers itself
 * on construction, gathers lines under its own mutex and unregisters on destruction.
 */
#include "engine/Log.h"

#include <atomic>
#include <cstdio>
#include <map>

#include "engine/platform/PrintableText.h"

namespace engine {

namespace {

struct LogState {
  std::mutex mutex;
  std::map<int, Log::Sink> sinks;
  int nextId = 1;
  std::atomic<LogLevel> verbosity{LogLevel::Warning};
};

// Built on first use, so logging works even from the constructors of other static objects.
LogState& state() {
  static LogState s;
  return s;
}

const char* levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Off: break;
  }
  return "";
}

// A line with a control character in it is written escaped whole, so that no text can break a line of the log in
// two, forge one, or reach the terminal as a command; a line without one is written as it is.
std::string oneLine(std::string_view message) {
  for (std::size_t i = 0; i < message.size(); ++i)
    if (ControlCharacterAt(message, i) == 1) return PrintableText(message);
  return std::string(message);
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  auto& s = state();
  const std::string text = oneLine(message);
  // The sinks are copied out and called after the lock is released. The mutex is not recursive, so
  // a sink that logs, or adds or removes a sink, would otherwise deadlock.
  std::vector<Sink> sinks;
  {
    std::lock_guard lock(s.mutex);
    for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
  }
  // With the verbosity at Warning, an Info line is not printed here but still reaches the sinks.
  // At Off nothing is printed.
  if (level >= s.verbosity.load() && level != LogLevel::Off) std::fprintf(stderr, "[%s] %s\n", levelName(level), text.c_str());
  for (auto& sink : sinks) sink(level, text);
}

void Log::SetVerbosity(LogLevel level) { state().verbosity = level; }
LogLevel Log::Verbosity() { return state().verbosity; }

int Log::AddSink(Sink sink) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  // Ids count up and are not handed out again after a removal, so an old id cannot remove a newer
  // sink.
  const int id = s.nextId++;
  s.sinks.emplace(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.sinks.erase(id);
}

LogCapture::LogCapture() {
  sink_ = Log::AddSink([this](LogLevel level, const std::string& line) {
    std::lock_guard lock(mutex_);
    lines_.emplace_back(level, line);
  });
}

LogCapture::~LogCapture() { Log::RemoveSink(sink_); }

std::vector<std::string> LogCapture::Lines() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  for (auto& [level, line] : lines_) out.push_back(line);
  return out;
}

std::vector<std::string> LogCapture::Lines(LogLevel wanted) const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  for (auto& [level, line] : lines_)
    if (level == wanted) out.push_back(line);
  return out;
}

bool LogCapture::Contains(std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  for (auto& [level, line] : lines_)
    if (line.find(fragment) != std::string::npos) return true;
  return false;
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace engine
