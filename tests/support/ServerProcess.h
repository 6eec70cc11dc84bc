#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace testsupport {

// The `tolvex-server` program itself, run with the test keys on a free port of 127.0.0.1 and `dataDirectory`,
// for what only a process shows: a kill that gives it no chance to finish, and its exit status.
class ServerProcess {
 public:
  // Returns once the server says where it listens; throws std::runtime_error when it does not.
  explicit ServerProcess(const std::filesystem::path& dataDirectory);
  // Kills it when it still runs.
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  int Port() const { return _port; }
  pid_t Pid() const { return _pid; }
  void Signal(int signal);
  // Waits for it to end: its exit code, or 128 plus the signal that ended it.
  int Wait();

 private:
  pid_t _pid = -1;
  int _port = 0;
  std::FILE* _output = nullptr;
  std::filesystem::path _config;
};

}  // namespace testsupport
