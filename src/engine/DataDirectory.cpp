#include "engine/DataDirectory.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <random>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

constexpr const char* kTemporaryMark = ".tmp-";

// The folder a path lies in ("." for a bare name) and its last part.
std::pair<std::string, std::string> splitPath(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

std::string systemReason() { return std::strerror(errno); }

// Creates a file named "TARGET.tmp-PID-N" exclusively, so no file or link already there is ever
// written through. The descriptor, or -1 with errno set.
int createTemporary(const std::string& target, std::string& name) {
  static std::atomic<unsigned> counter{std::random_device{}()};
  const std::string stem = target + kTemporaryMark + std::to_string(::getpid()) + "-";
  for (int attempt = 0;; ++attempt) {
    name = stem + std::to_string(counter.fetch_add(1));
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST || attempt >= 100) return fd;
  }
}

// A temporary file beside `target`, closed, and removed unless renamed, on every way out.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& target) {
    fd_ = createTemporary(target, name_);
    if (fd_ < 0) {
      const std::string reason = systemReason();
      throw std::runtime_error("cannot write " + name_ + ": " + reason);
    }
  }
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!name_.empty()) ::unlink(name_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  void Write(const std::string& contents) {
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
      const ssize_t n = ::write(fd_, data, left);
      if (n < 0) {
        if (errno == EINTR) continue;
        throw std::runtime_error("cannot write " + name_ + ": " + systemReason());
      }
      data += n;
      left -= static_cast<std::size_t>(n);
    }
  }
  // Flushes the contents to the disk and closes the file.
  void Finish() {
    const bool synced = ::fsync(fd_) == 0;
    const std::string reason = synced ? "" : systemReason();
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    if (!synced || !closed) throw std::runtime_error("cannot flush " + name_ + ": " + (synced ? systemReason() : reason));
  }
  // Renames the file to `target`; it is then no longer removed.
  void RenameTo(const std::string& target) {
    if (std::rename(name_.c_str(), target.c_str()) != 0)
      throw std::runtime_error("cannot replace " + target + ": " + systemReason());
    name_.clear();
  }

 private:
  int fd_ = -1;
  std::string name_;
};

// A temporary file of `target` whose writer is gone: the one fixed name of earlier versions, or
// one whose process id names no running process.
bool isStaleTemporary(const std::string& name, const std::string& targetName) {
  if (name == targetName + ".tmp") return true;
  const std::string stem = targetName + kTemporaryMark;
  if (name.compare(0, stem.size(), stem) != 0) return false;
  const char* begin = name.data() + stem.size();
  const char* end = name.data() + name.size();
  pid_t pid = 0;
  const auto [next, ec] = std::from_chars(begin, end, pid);
  if (ec != std::errc() || next == end || *next != '-' || pid <= 0 || pid == ::getpid()) return false;
  return ::kill(pid, 0) != 0 && errno == ESRCH;
}

// Removes what crashed writers of `target` left behind; a link is removed, never what it names.
void removeStaleTemporaries(const std::string& target) {
  const auto [directory, targetName] = splitPath(target);
  std::error_code ec;
  for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (isStaleTemporary(name, targetName)) ::unlink((directory + "/" + name).c_str());
  }
}

// Makes a rename in `directory` last through a power cut.
void syncDirectory(const std::string& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error("cannot flush the folder " + directory + ": " + systemReason());
  // Some file systems cannot flush a folder at all (EINVAL); nothing more can be done there.
  const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
  const std::string reason = synced ? "" : systemReason();
  ::close(fd);
  if (!synced) throw std::runtime_error("cannot flush the folder " + directory + ": " + reason);
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() { ::close(fd_); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

 private:
  int fd_;
};

std::string sizeText(std::size_t bytes) {
  constexpr std::size_t mb = 1024 * 1024;
  return bytes >= mb && bytes % mb == 0 ? std::to_string(bytes / mb) + " MB" : std::to_string(bytes) + " bytes";
}

}  // namespace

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

void DataDirectory::RequireWritable() {
  const std::string directory = Path();
  const std::string probe = directory + "/write-check";
  removeStaleTemporaries(probe);
  std::string name;
  const int fd = createTemporary(probe, name);
  if (fd < 0) throw std::runtime_error("the data directory " + directory + " cannot be written: " + systemReason());
  ::close(fd);
  ::unlink(name.c_str());
}

void WriteFileAtomically(const std::string& path, const std::string& contents) {
  removeStaleTemporaries(path);
  TemporaryFile temp(path);
  temp.Write(contents);
  temp.Finish();
  temp.RenameTo(path);
  syncDirectory(splitPath(path).first);
}

std::string ReadWholeFile(const std::string& path, std::size_t limit) {
  // Not blocking: a pipe would otherwise hold the open until someone writes to it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) throw std::runtime_error(systemReason());
  const Descriptor file(fd);
  struct stat status {};
  if (::fstat(fd, &status) != 0) throw std::runtime_error(systemReason());
  if (!S_ISREG(status.st_mode)) throw std::runtime_error("not a regular file");
  if (static_cast<std::size_t>(status.st_size) > limit) throw std::runtime_error("larger than " + sizeText(limit));
  std::string contents;
  contents.reserve(static_cast<std::size_t>(status.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error(systemReason());
    }
    if (n == 0) return contents;
    // The file may grow while it is read.
    if (contents.size() + static_cast<std::size_t>(n) > limit) throw std::runtime_error("larger than " + sizeText(limit));
    contents.append(buffer, static_cast<std::size_t>(n));
  }
}

std::string FreeCopyName(const std::string& path, const std::string& tag) {
  const auto [directory, name] = splitPath(path);
  const std::string stem = name + "." + tag + "-";
  unsigned long long highest = 0;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (entry.compare(0, stem.size(), stem) != 0) continue;
    unsigned long long n = 0;
    const char* last = entry.data() + entry.size();
    const auto [next, bad] = std::from_chars(entry.data() + stem.size(), last, n);
    if (bad == std::errc() && next == last) highest = std::max(highest, n);
  }
  // Still checked one by one: the listing may have failed, or a copy appeared since.
  for (unsigned long long n = highest + 1;; ++n) {
    std::string candidate = path + "." + tag + "-" + std::to_string(n);
    (void)std::filesystem::symlink_status(candidate, ec);
    if (ec == std::errc::no_such_file_or_directory) return candidate;
    if (ec) throw std::runtime_error("cannot look for a free name beside " + path + ": " + ec.message());
  }
}

}  // namespace engine
