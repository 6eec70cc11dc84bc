#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace engine {

// What the platform stand-ins did that a player would notice (a sound started, a link opened, a
// video played, the clipboard set), one line each, for the text front-end and for tests.
class PlatformJournal {
 public:
  static void Add(std::string line);
  // The lines added since the last call.
  static std::vector<std::string> Drain();
  // Every line since the start (or the last Clear), for tests.
  static std::vector<std::string> All();
  static void Clear();
};

}  // namespace engine
