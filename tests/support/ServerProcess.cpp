/*
 * Runs the server executable as a child process and learns its port from the line it prints. The
 * constructor writes the keys file, forks, and reads the child's output through a pipe until that
 * line comes. Wait reaps the child and clears the pid, after which Signal and the destructor's
 * kill do nothing.
 */
#include "support/ServerProcess.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "support/TestServer.h"

namespace testsupport {

ServerProcess::ServerProcess(const std::filesystem::path& dataDirectory) {
  std::filesystem::create_directories(dataDirectory);
  _config = dataDirectory.string() + ".keys.yaml";
  std::ofstream(_config) << "messageKey: " << TestServer::MessageKey << "\nconnectionKey: " << TestServer::ConnectionKey
                         << "\n";
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) throw std::runtime_error("no pipe for the server's output");
  _pid = ::fork();
  if (_pid == 0) {
    ::dup2(pipeEnds[1], STDOUT_FILENO);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    ::execl(TOLVEX_SERVER_EXECUTABLE, TOLVEX_SERVER_EXECUTABLE, "--port", "0", "--data-dir", dataDirectory.c_str(),
            "--config", _config.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(pipeEnds[1]);
  // The parent's write end is closed by now, so a child that exits early gives end of file here
  // instead of a read that blocks forever.
  _output = ::fdopen(pipeEnds[0], "r");
  char line[256];
  const std::string ready = "tolvex-server listening on 127.0.0.1:";
  while (_output != nullptr && std::fgets(line, sizeof line, _output) != nullptr) {
    const std::string text = line;
    if (text.rfind(ready, 0) == 0) {
      _port = std::stoi(text.substr(ready.size()));
      return;
    }
  }
  Signal(SIGKILL);
  Wait();
  throw std::runtime_error("the server process did not start");
}

ServerProcess::~ServerProcess() {
  if (_pid > 0) {
    Signal(SIGKILL);
    Wait();
  }
  if (_output != nullptr) std::fclose(_output);
  std::filesystem::remove(_config);
}

void ServerProcess::Signal(int signal) {
  if (_pid > 0) ::kill(_pid, signal);
}

int ServerProcess::Wait() {
  if (_pid <= 0) return -1;
  int status = 0;
  ::waitpid(_pid, &status, 0);
  // Once reaped, the pid may be reused by another process, so it must not be signalled again.
  _pid = -1;
  // A child ended by SIGKILL (9) gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace testsupport
