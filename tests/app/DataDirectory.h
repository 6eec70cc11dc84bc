/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it with its
 * contents on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace apptest {

// A fresh data directory per test, removed afterwards.
class DataDirectory {
 public:
  DataDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tolvex-app-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, hence the writable buffer.
    path_ = mkdtemp(pattern.data());
  }
  ~DataDirectory() { std::filesystem::remove_all(path_); }
  DataDirectory(const DataDirectory&) = delete;
  DataDirectory& operator=(const DataDirectory&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace apptest
