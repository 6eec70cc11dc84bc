#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/HttpClient.h"

namespace engine {

// Stands for a client that is costly to start (libcurl takes longer to load than the first screen
// takes to show) and that many runs never use: the client is started on a thread of its own when
// the first request is made, and the requests made until it runs wait and are passed on in the
// first Poll() after. Once it runs, every call goes straight to it. A client that fails to start
// fails every request with its reason; requests still waiting at the end complete as cancelled.
class OnDemandHttpClient : public HttpClient {
 public:
  using Start = std::function<std::shared_ptr<HttpClient>()>;

  explicit OnDemandHttpClient(Start start);
  ~OnDemandHttpClient() override;
  OnDemandHttpClient(const OnDemandHttpClient&) = delete;
  OnDemandHttpClient& operator=(const OnDemandHttpClient&) = delete;

  std::shared_ptr<HttpRequest> Get(const std::string& url, double timeoutSeconds = 30.0) override;
  bool Repeat(HttpRequest& request) override;
  void Poll() override;

  // Blocks until the client asked for has started or failed to; at once when none was asked for.
  void WaitUntilStarted();
  bool HasStarted() const { return client_ != nullptr; }

 private:
  class Request;
  void takeStarted();

  Start start_;
  std::thread starting_;
  std::atomic<bool> startEnded_{false};
  std::shared_ptr<HttpClient> started_;  // the starting thread's, until joined
  std::string startError_;               // likewise
  bool startFailed_ = false;
  std::shared_ptr<HttpClient> client_;
  std::vector<std::weak_ptr<Request>> waiting_;
};

}  // namespace engine
