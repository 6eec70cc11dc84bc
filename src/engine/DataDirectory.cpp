#include "engine/DataDirectory.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <stdexcept>

namespace engine {

namespace {
struct DirectoryState {
  std::mutex mutex;
  std::string application = "app";
  std::string variable;
  std::string chosen;
};
DirectoryState& state() {
  static DirectoryState s;
  return s;
}
}  // namespace

void DataDirectory::Configure(std::string applicationName, std::string environmentVariable) {
  std::lock_guard lock(state().mutex);
  state().application = std::move(applicationName);
  state().variable = std::move(environmentVariable);
}

void DataDirectory::Set(std::string path) {
  std::lock_guard lock(state().mutex);
  state().chosen = std::move(path);
}

std::string DataDirectory::Path() {
  std::string path;
  {
    std::lock_guard lock(state().mutex);
    auto& s = state();
    path = s.chosen;
    if (path.empty() && !s.variable.empty())
      if (const char* v = std::getenv(s.variable.c_str()); v && *v) path = v;
    if (path.empty()) {
      if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        path = std::string(xdg) + "/" + s.application;
      else if (const char* home = std::getenv("HOME"); home && *home)
        path = std::string(home) + "/.local/share/" + s.application;
      else
        path = "./" + s.application + "-data";
    }
  }
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  if (ec) throw std::runtime_error("cannot create the data directory " + path + ": " + ec.message());
  return path;
}

std::string DataDirectory::File(const std::string& name) {
  if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
    throw std::invalid_argument("not a plain file name: " + name);
  return Path() + "/" + name;
}

void WriteFileAtomically(const std::string& path, const std::string& contents) {
  const std::string temp = path + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error("cannot write " + temp + ": " + std::strerror(errno));
  const char* data = contents.data();
  std::size_t left = contents.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      const std::string reason = std::strerror(errno);
      ::close(fd);
      ::unlink(temp.c_str());
      throw std::runtime_error("cannot write " + temp + ": " + reason);
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    ::unlink(temp.c_str());
    throw std::runtime_error("cannot flush " + temp);
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    const std::string reason = std::strerror(errno);
    ::unlink(temp.c_str());
    throw std::runtime_error("cannot replace " + path + ": " + reason);
  }
}

}  // namespace engine
