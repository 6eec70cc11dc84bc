/*
 * Gives HTTP tests a peer whose replies they control byte for byte. The constructor listens before
 * it starts the thread, so a client can connect as soon as it returns. serve takes one connection
 * at a time, while the test's thread scripts paths and reads requests; mutex_ guards the two
 * containers they share. A byte written to the wake_ pipe ends the wait in readable, which lets
 * the destructor join an idle thread.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace platformtest {

// A tiny HTTP server on 127.0.0.1 and an ephemeral port, on its own thread. Each path answers with
// the raw bytes scripted for it (status line, headers and body exactly as given), or, when
// scripted to hold, keeps the connection open without answering until the server stops.
class LoopbackHttpServer {
 public:
  LoopbackHttpServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listener_ < 0) throw std::runtime_error("socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 16) != 0)
      throw std::runtime_error("bind/listen");
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    if (::pipe(wake_) != 0) throw std::runtime_error("pipe");
    thread_ = std::thread([this] { serve(); });
  }

  ~LoopbackHttpServer() {
    const char stop = 's';
    [[maybe_unused]] auto written = ::write(wake_[1], &stop, 1);
    // The thread must end before the descriptors are closed, since it uses them until then. held_
    // needs no lock for the same reason: only the thread touches it before the join.
    thread_.join();
    for (int fd : held_) ::close(fd);
    ::close(listener_);
    ::close(wake_[0]);
    ::close(wake_[1]);
  }

  int Port() const { return port_; }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  void Answer(const std::string& path, std::string raw) {
    std::lock_guard lock(mutex_);
    answers_[path] = std::move(raw);
  }
  void Hold(const std::string& path) {
    std::lock_guard lock(mutex_);
    // An empty optional marks a held path, whereas a path that is not in the map gets the 404
    // below.
    answers_[path] = std::nullopt;
  }
  // The request heads received, in order.
  std::vector<std::string> Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  // Waits until fd is readable; false when the server is told to stop first.
  bool readable(int fd) {
    pollfd fds[2] = {{fd, POLLIN, 0}, {wake_[0], POLLIN, 0}};
    for (;;) {
      if (::poll(fds, 2, -1) < 0) return false;
      // The stop byte is never read from the pipe, so each later call returns false as well, and
      // both loops in serve end.
      if (fds[1].revents != 0) return false;
      if (fds[0].revents != 0) return true;
    }
  }

  void serve() {
    while (readable(listener_)) {
      const int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      std::string head;
      char buffer[1024];
      while (head.find("\r\n\r\n") == std::string::npos && readable(client)) {
        const auto n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        head.append(buffer, static_cast<std::size_t>(n));
      }
      // For "GET /slow HTTP/1.1" the first space is at 3 and the next at 9, so five characters
      // from 4 on give "/slow".
      const auto pathStart = head.find(' ') + 1;
      const std::string path = head.substr(pathStart, head.find(' ', pathStart) - pathStart);
      std::optional<std::string> answer = std::string("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
      {
        std::lock_guard lock(mutex_);
        requests_.push_back(head);
        // The answer is copied under the lock, so a test may script the path anew while the old
        // bytes are being sent.
        if (auto it = answers_.find(path); it != answers_.end()) answer = it->second;
      }
      if (!answer) {
        held_.push_back(client);
        continue;
      }
      for (std::size_t sent = 0; sent < answer->size();) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed peer
        // into an error instead of a SIGPIPE that would end the test program.
        const auto n = ::send(client, answer->data() + sent, answer->size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
      }
      ::shutdown(client, SHUT_WR);
      ::close(client);
    }
  }

  int listener_ = -1;
  int wake_[2] = {-1, -1};
  int port_ = 0;
  mutable std::mutex mutex_;
  std::map<std::string, std::optional<std::string>> answers_;
  std::vector<std::string> requests_;
  std::vector<int> held_;
  std::thread thread_;
};

}  // namespace platformtest
