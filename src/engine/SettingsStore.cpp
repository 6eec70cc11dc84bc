#include "engine/SettingsStore.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/DataDirectory.h"
#include "engine/Log.h"

namespace engine {

namespace {

SettingsStore* instance = nullptr;

constexpr const char* kHeader = "settings-store 1";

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

void SettingsStore::load() {
  std::ifstream in(path_, std::ios::binary);
  if (!in) return;  // no file yet: an empty store
  std::string line;
  std::map<std::string, Value> values;
  bool good = static_cast<bool>(std::getline(in, line)) && line == kHeader;
  while (good && std::getline(in, line)) {
    if (line.empty()) continue;
    const auto t1 = line.find('\t');
    const auto t2 = t1 == std::string::npos ? t1 : line.find('\t', t1 + 1);
    if (t2 == std::string::npos) {
      good = false;
      break;
    }
    const std::string type = line.substr(0, t1);
    std::string key, text;
    if (!unescape(line.substr(t1 + 1, t2 - t1 - 1), key) || !unescape(line.substr(t2 + 1), text)) {
      good = false;
      break;
    }
    if (type == "s") {
      values[key] = text;
    } else if (type == "i") {
      int v = 0;
      auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
      good = ec == std::errc() && p == text.data() + text.size();
      values[key] = v;
    } else if (type == "f") {
      float v = 0;
      auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
      good = ec == std::errc() && p == text.data() + text.size();
      values[key] = v;
    } else {
      good = false;
    }
  }
  if (!good) {
    Log::Warning("The settings file " + path_ + " is unreadable; starting with empty settings");
    return;
  }
  values_ = std::move(values);
}

int SettingsStore::GetInt(const std::string& key, int fallback) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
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
  if (values_.erase(key)) dirty_ = true;
}

void SettingsStore::DeleteAll() {
  std::lock_guard lock(mutex_);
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
        auto [p, ec] = std::to_chars(buf, buf + sizeof buf, *f);
        out << "f\t" << escape(key) << '\t' << std::string(buf, p) << '\n';
      } else {
        out << "s\t" << escape(key) << '\t' << escape(std::get<std::string>(value)) << '\n';
      }
    }
    text = out.str();
  }
  WriteFileAtomically(path_, text);
  std::lock_guard lock(mutex_);
  dirty_ = false;
}

}  // namespace engine
