#pragma once

#include <string>

namespace engine {

// The persistent data directory of the application. Chosen in this order: Set(), the
// environment variable named by the application (for example MYAPP_DATA_DIR), then
// $XDG_DATA_HOME/<app>, then $HOME/.local/share/<app>. Created on first use.
class DataDirectory {
 public:
  static void Configure(std::string applicationName, std::string environmentVariable);
  static void Set(std::string path);
  // Creates the directory if needed; throws std::runtime_error when it cannot be created.
  static std::string Path();
  // A file path inside the directory; refuses names that would leave it.
  static std::string File(const std::string& name);
};

// Writes a whole file through a temporary file in the same directory and a rename, so a crash
// leaves either the old file or the new one, never a torn one.
void WriteFileAtomically(const std::string& path, const std::string& contents);

}  // namespace engine
