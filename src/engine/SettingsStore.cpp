/*
 * Keeps typed settings in a sorted map and stores them as a text file with one escaped,
 * tab-separated line per value. The constructor reads the file once, before other threads can hold
 * the object, so loading takes no lock; the accessors and Save() lock the mutex. Changes only mark
 * the store dirty, and Save() does nothing until that mark is set. Damaged input never stops
 * construction: what can be read is used, and the code tries to keep the original under another
 * name.
 */
#include "engine/SettingsStore.h"

#include <charconv>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "engine/DataDirectory.h"
#include "engine/Log.h"

namespace engine {

namespace {

// Not owned: whoever calls SetInstance must keep the store alive while it is set, and can pass
// nullptr to clear it.
SettingsStore* instance = nullptr;

constexpr const char* kHeader = "settings-store 1";

// Keeps raw tabs and line breaks out of keys and values, since those separate fields and lines in
// the file. The backslash is doubled so that a literal backslash followed by n does not come back
// as a line break.
std::string escape(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: out += c;
    }
  }
  return out;
}

// Reverses escape(). A backslash at the end or before an unknown letter makes the whole line
// unreadable instead of being guessed at.
bool unescape(const std::string& s, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {
      out += s[i];
      continue;
    }
    if (++i >= s.size()) return false;
    switch (s[i]) {
      case '\\': out += '\\'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      default: return false;
    }
  }
  return true;
}

}  // namespace

SettingsStore::SettingsStore(std::string filePath) : path_(std::move(filePath)) { load(); }

SettingsStore& SettingsStore::Instance() {
  if (instance == nullptr) throw std::logic_error("no settings store is set up");
  return *instance;
}

void SettingsStore::SetInstance(SettingsStore* store) { instance = store; }

namespace {

// One "TYPE<tab>KEY<tab>VALUE" line into `values`; false for a line that does not read.
bool readLine(const std::string& line, std::map<std::string, std::variant<int, float, std::string>>& values) {
  const auto t1 = line.find('\t');
  // Only the first two tabs split the line. For type i, key volume and value 7 they sit at
  // positions 1 and 8, so the key is the six characters from position 2.
  const auto t2 = t1 == std::string::npos ? t1 : line.find('\t', t1 + 1);
  if (t2 == std::string::npos) return false;
  const std::string type = line.substr(0, t1);
  std::string key, text;
  // Unescaping comes after the split, so a tab inside a key cannot be mistaken for a separator.
  if (!unescape(line.substr(t1 + 1, t2 - t1 - 1), key) || !unescape(line.substr(t2 + 1), text)) return false;
  const char* end = text.data() + text.size();
  if (type == "s") {
    values[key] = text;
  } else if (type == "i") {
    int v = 0;
    auto [p, ec] = std::from_chars(text.data(), end, v);
    // The number must fill the whole field: 12x stops before the end, and empty or out-of-range
    // text sets an error. Nothing is stored in those cases.
    if (ec != std::errc() || p != end) return false;
    values[key] = v;
  } else if (type == "f") {
    float v = 0;
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || p != end) return false;
    values[key] = v;
  } else {
    return false;
  }
  return true;
}

}  // namespace

void SettingsStore::load() {
  std::error_code ec;
  // Only a path that does not exist counts as a normal first start. The link itself is examined,
  // so a link to a missing target goes on to the read below instead of being taken for no file.
  if (std::filesystem::symlink_status(path_, ec).type() == std::filesystem::file_type::not_found) return;
  std::string contents;
  try {
    contents = ReadWholeFile(path_);
  } catch (const std::exception& e) {
    // Nothing of it can be read: set it aside whole, so the next save cannot replace it.
    try {
      const std::string copy = FreeCopyName(path_, "unreadable");
      std::filesystem::rename(path_, copy);
      Log::Warning("The settings file " + path_ + " cannot be read (" + e.what() + "); it is kept as " + copy +
                   " and the settings start empty");
    } catch (const std::exception& f) {
      Log::Warning("The settings file " + path_ + " cannot be read (" + e.what() + ") nor be set aside (" + f.what() +
                   "); the settings start empty");
    }
    return;
  }
  std::size_t lineNumber = 0, badLines = 0, firstBad = 0;
  for (std::size_t start = 0; start < contents.size();) {
    std::size_t end = contents.find('\n', start);
    if (end == std::string::npos) end = contents.size();
    std::string line = contents.substr(start, end - start);
    // Steps past the line break, so a break at the end of the file does not count as one more
    // line.
    start = end + 1;
    ++lineNumber;
    // A carriage return is written escaped, so one at a line's end is a line break of another system.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The header is accepted only as the first line, but a file without it is still read. When a
    // key appears twice, the later line wins.
    if ((lineNumber == 1 && line == kHeader) || line.empty() || readLine(line, values_)) continue;
    if (badLines++ == 0) firstBad = lineNumber;
  }
  if (badLines == 0) return;
  // The lines are not quoted: they may hold an account id.
  const std::string what = "The settings file " + path_ + " has " + std::to_string(badLines) +
                           (badLines == 1 ? " line" : " lines") + " that cannot be read (the first is line " +
                           std::to_string(firstBad) + (badLines == 1 ? "); it is skipped" : "); they are skipped");
  try {
    const std::string copy = FreeCopyName(path_, "unreadable");
    // The copy holds the original bytes, bad lines included, because the next save writes only the
    // values that were understood.
    WriteFileAtomically(copy, contents);
    Log::Warning(what + ", and the file is kept as " + copy);
  } catch (const std::exception& e) {
    Log::Warning(what + ", and no copy of the file could be kept: " + e.what());
  }
}

int SettingsStore::GetInt(const std::string& key, int fallback) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  // A value stored under another type gives the fallback; there is no conversion between int and
  // float.
  if (auto* v = std::get_if<int>(&it->second)) return *v;
  return fallback;
}

float SettingsStore::GetFloat(const std::string& key, float fallback) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* v = std::get_if<float>(&it->second)) return *v;
  return fallback;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& fallback) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return fallback;
}

void SettingsStore::SetInt(const std::string& key, int value) {
  std::lock_guard lock(mutex_);
  // Replaces whatever was there, including a value of another type, and marks the store dirty even
  // when the value is the same.
  values_[key] = value;
  dirty_ = true;
}

void SettingsStore::SetFloat(const std::string& key, float value) {
  std::lock_guard lock(mutex_);
  values_[key] = value;
  dirty_ = true;
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
  std::lock_guard lock(mutex_);
  values_[key] = value;
  dirty_ = true;
}

bool SettingsStore::HasKey(const std::string& key) const {
  std::lock_guard lock(mutex_);
  return values_.count(key) != 0;
}

void SettingsStore::DeleteKey(const std::string& key) {
  std::lock_guard lock(mutex_);
  // Deleting a missing key changes nothing, so it does not cause a write.
  if (values_.erase(key)) dirty_ = true;
}

void SettingsStore::DeleteAll() {
  std::lock_guard lock(mutex_);
  // Must be tested before the clear, which would make the map look empty every time.
  if (!values_.empty()) dirty_ = true;
  values_.clear();
}

bool SettingsStore::HasUnsavedChanges() const {
  std::lock_guard lock(mutex_);
  return dirty_;
}

void SettingsStore::Save() {
  std::string text;
  {
    std::lock_guard lock(mutex_);
    if (!dirty_) return;
    std::ostringstream out;
    out << kHeader << '\n';
    for (const auto& [key, value] : values_) {
      if (auto* i = std::get_if<int>(&value)) {
        out << "i\t" << escape(key) << '\t' << *i << '\n';
      } else if (auto* f = std::get_if<float>(&value)) {
        char buf[32];
        // Without a precision, to_chars gives the shortest text that reads back as exactly the
        // same float, so 0.1f is written as 0.1. The buffer is ample for that, and the result has
        // no terminating zero, hence the explicit end.
        auto [p, ec] = std::to_chars(buf, buf + sizeof buf, *f);
        out << "f\t" << escape(key) << '\t' << std::string(buf, p) << '\n';
      } else {
        out << "s\t" << escape(key) << '\t' << escape(std::get<std::string>(value)) << '\n';
      }
    }
    text = out.str();
  }
  // Runs outside the lock, so readers do not wait for the disk. If it throws, the dirty mark stays
  // and a later Save() tries again.
  WriteFileAtomically(path_, text);
  std::lock_guard lock(mutex_);
  dirty_ = false;
}

}  // namespace engine
