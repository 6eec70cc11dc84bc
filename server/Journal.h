#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/DateTime.h"

namespace tolvex::server {

// The requests the server keeps but does not act on (push notifications to schedule, support mails), one line each
// in a file of the data directory: the time, the kind, then the fields, tab-separated. Outside text is written
// safe: control characters, tabs and backslashes are escaped and each field is cut to a bounded length. A line the
// same as the last one of its kind and key is not written again, since the game repeats some of them every second.
class Journal {
 public:
  static constexpr std::size_t MaxFieldLength = 4000;

  explicit Journal(std::filesystem::path file);

  // Appends one line; `key` groups the lines a repeat is judged against. Throws std::runtime_error when it cannot.
  void Record(engine::DateTime now, const std::string& kind, const std::string& key, const std::vector<std::string>& fields);
  const std::filesystem::path& File() const { return _file; }
  // The text as a journal field holds it.
  static std::string Escape(const std::string& text);

 private:
  std::filesystem::path _file;
  std::map<std::string, std::string> _last;
};

}  // namespace tolvex::server
