#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/HttpClient.h"

namespace engine {

// HTTP GET through libcurl. Transfers run on one background thread (curl's multi interface);
// finished ones reach their requests in Poll(), on the thread that polls (the main thread, once
// per frame). Only http and https are spoken, redirects among them are followed (at most 10), and
// certificates are checked.
//
// The outcome: a transport failure (no connection, no answer, time-out, cancel) is an error with
// curl's reason, status 0, no headers and no body. Any answer, whatever its status, is no error:
// the status, the headers of the last answer as received (names as written, in order; an answer
// with no header lines gives an empty list) and the body. A time-out of 0 or less means none for
// the whole transfer; looking up the name and connecting are always limited to 5 s. Stopping never
// waits for a name lookup under way.
class CurlHttpClient : public HttpClient {
 public:
  CurlHttpClient();
  // Stops the transfers: answers already in are delivered, requests still open complete as
  // cancelled.
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  std::shared_ptr<HttpRequest> Get(const std::string& url, double timeoutSeconds = 30.0) override;
  // A request sent again reuses its transfer; one cancelled while out cannot be sent again.
  bool Repeat(HttpRequest& request) override;
  void Poll() override;
  // Blocks until a finished transfer awaits Poll() or `limit` has passed; true when one awaits.
  // For callers that run without frames.
  bool WaitForFinished(std::chrono::milliseconds limit);

 private:
  class Request;
  struct Transfer;
  struct Shared;
  void send(Request& request, std::unique_ptr<Transfer> transfer);
  void run();

  std::shared_ptr<Shared> shared_;
  std::thread worker_;
};

}  // namespace engine
