#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// The outcome of one GET. `isError` means the transport failed (no answer, time-out, cancel);
// an answer with any status is not an error. `headers` is empty-optional when no header arrived.
struct HttpResponse {
  bool isError = false;
  std::string error;
  long status = 0;
  std::optional<HttpHeaders> headers;
  std::string body;
};

// One asynchronous request. It completes on the main thread, during the engine's frame.
class HttpRequest {
 public:
  virtual ~HttpRequest() = default;
  virtual bool IsDone() const = 0;
  virtual const HttpResponse& Response() const = 0;
  virtual void Cancel() = 0;
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  virtual std::shared_ptr<HttpRequest> Get(const std::string& url, double timeoutSeconds = 30.0) = 0;
  // Sends `request` again, to the same address with the same time-out, in the same object, so a
  // request asked again and again costs no new one. Only a request of this client that is done can
  // be sent again; false (and nothing sent) for any other, and always for a client that cannot.
  virtual bool Repeat(HttpRequest& request) { return false; }
  // Delivers finished requests; the engine calls it once per frame on the main thread.
  virtual void Poll() = 0;
};

}  // namespace engine
