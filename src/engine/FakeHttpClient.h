#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/HttpClient.h"

namespace engine {

// A scripted HttpClient for tests. Answers are scripted per address and reach their requests in
// Poll(), never within Get(), as with the real client. A request without an answer waits until one
// is scripted, until its time-out passes on the engine clock (then: error "timed out"), or until it
// is cancelled (error "cancelled", at once).
class FakeHttpClient : public HttpClient {
 public:
  struct Sent {
    std::string url;
    double timeoutSeconds = 0;
    bool repeated = false;  // a request made before, sent again
  };

  std::shared_ptr<HttpRequest> Get(const std::string& url, double timeoutSeconds = 30.0) override;
  bool Repeat(HttpRequest& request) override;
  void Poll() override;

  // The oldest waiting request of `url`, or else the next one made, gets this answer; answers of one
  // address are used in the order scripted.
  void Answer(const std::string& url, HttpResponse response);
  // The answer of every request whose address has no scripted answer; nullopt: they wait.
  void AnswerAll(std::optional<HttpResponse> response) { fallback_ = std::move(response); }

  // An answer with a status, its headers (nullopt: none arrived) and a body.
  static HttpResponse Reply(long status, std::optional<HttpHeaders> headers, std::string body = {});
  // A transport failure.
  static HttpResponse Failure(std::string error);

  // Every request made, in order.
  const std::vector<Sent>& Requests() const { return sent_; }
  std::size_t WaitingCount() const;

 private:
  class Request;
  struct Waiting {
    std::shared_ptr<Request> request;
    double deadline = 0;
  };
  static double now();
  void send(const std::shared_ptr<Request>& request, bool repeated);

  std::vector<Sent> sent_;
  std::vector<Waiting> waiting_;
  std::map<std::string, std::deque<HttpResponse>> answers_;
  std::optional<HttpResponse> fallback_;
};

}  // namespace engine
