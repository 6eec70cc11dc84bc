#pragma once

#include <cstddef>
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
  // Creates the directory if needed and a file in it, then removes the file; throws
  // std::runtime_error with the reason when nothing could be saved there.
  static void RequireWritable();
};

// Writes a whole file through a temporary file in the same directory and a rename, so a crash
// leaves either the old file or the new one, never a torn one. The temporary file gets a name of
// its own, made exclusively, so nothing already lying there (a link, say) is written through;
// the temporaries of writers that are gone are removed. Throws std::runtime_error with the reason.
void WriteFileAtomically(const std::string& path, const std::string& contents);

// Files read whole are refused above this size: far above any real save or configuration.
inline constexpr std::size_t kWholeFileLimit = 16 * 1024 * 1024;

// The contents of a regular file (a link to one is followed) of at most `limit` bytes. Throws
// std::runtime_error with a short reason ("not a regular file", "larger than 16 MB", or the
// system's) for anything else; a pipe or a device is refused without waiting on it.
std::string ReadWholeFile(const std::string& path, std::size_t limit = kWholeFileLimit);

// A name "PATH.TAG-N" beside `path` that nothing uses, N above every number already in use there,
// to set a file aside under without ever replacing an earlier one.
std::string FreeCopyName(const std::string& path, const std::string& tag);

}  // namespace engine
