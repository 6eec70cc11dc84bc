/*
 * Keeps a process-wide list of lines under one mutex, with a mark that separates lines already
 * drained from new ones.
 */
#include "engine/PlatformJournal.h"

namespace engine {

namespace {
struct JournalState {
  std::mutex mutex;
  std::vector<std::string> all;
  std::size_t drained = 0;
};
JournalState& state() {
  static JournalState s;
  return s;
}
}  // namespace

void PlatformJournal::Add(std::string line) {
  std::lock_guard lock(state().mutex);
  state().all.push_back(std::move(line));
}

std::vector<std::string> PlatformJournal::Drain() {
  std::lock_guard lock(state().mutex);
  auto& s = state();
  // Lines are copied, not removed, so All still returns them after a drain.
  std::vector<std::string> out(s.all.begin() + static_cast<std::ptrdiff_t>(s.drained), s.all.end());
  s.drained = s.all.size();
  return out;
}

std::vector<std::string> PlatformJournal::All() {
  std::lock_guard lock(state().mutex);
  return state().all;
}

void PlatformJournal::Clear() {
  std::lock_guard lock(state().mutex);
  state().all.clear();
  // Must go back together with the list, or the next Drain would start past its end.
  state().drained = 0;
}

}  // namespace engine
