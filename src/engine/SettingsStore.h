#pragma once

#include <map>
#include <mutex>
#include <string>
#include <variant>

namespace engine {

// The platform's small key-value store of int, float and string values. Changes are kept in
// memory and written to its file only by Save() (and at a normal quit). The file is replaced
// atomically. Lines that cannot be read are skipped with a logged warning, and a copy of such a
// file is kept beside it (PATH.unreadable-N) before any save can replace it.
class SettingsStore {
 public:
  explicit SettingsStore(std::string filePath);

  // The store of the running application (set up by the executable or a test).
  static SettingsStore& Instance();
  static void SetInstance(SettingsStore* store);

  int GetInt(const std::string& key, int fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // Writes the file when anything changed since the last save; throws on a failed write.
  void Save();
  bool HasUnsavedChanges() const;
  const std::string& FilePath() const { return path_; }

 private:
  using Value = std::variant<int, float, std::string>;
  void load();

  std::string path_;
  mutable std::mutex mutex_;
  std::map<std::string, Value> values_;
  bool dirty_ = false;
};

}  // namespace engine
