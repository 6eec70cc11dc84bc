/*
 * Get and Repeat both go through send, which logs the request and queues it with a deadline on the
 * engine clock. Poll later walks that queue, completes what has an answer or has run out of time,
 * and drops it. Cancel finishes a request at once but leaves its entry queued until the next Poll,
 * so finished requests can still sit in waiting_.
 */
#include "engine/FakeHttpClient.h"

#include <cmath>
#include <limits>

#include "engine/Engine.h"

namespace engine {

class FakeHttpClient::Request : public HttpRequest, public std::enable_shared_from_this<Request> {
 public:
  Request(const FakeHttpClient* client, std::string url, double timeoutSeconds)
      : client_(client), url_(std::move(url)), timeoutSeconds_(timeoutSeconds) {}
  bool IsDone() const override { return done_; }
  const HttpResponse& Response() const override { return response_; }
  void Cancel() override {
    if (!done_) Complete(Failure("cancelled"));
  }
  void Complete(HttpResponse response) {
    response_ = std::move(response);
    done_ = true;
  }
  void Restart() {
    response_ = {};
    done_ = false;
  }
  const FakeHttpClient* Client() const { return client_; }
  const std::string& Url() const { return url_; }
  double TimeoutSeconds() const { return timeoutSeconds_; }

 private:
  const FakeHttpClient* client_;
  std::string url_;
  double timeoutSeconds_;
  bool done_ = false;
  HttpResponse response_;
};

// Without an engine, time stands at 0: a 30-second request then gets deadline 30 and cannot time
// out until an engine clock reaches it.
double FakeHttpClient::now() { return Engine::HasCurrent() ? Engine::Current().GetClock().Now() : 0.0; }

std::shared_ptr<HttpRequest> FakeHttpClient::Get(const std::string& url, double timeoutSeconds) {
  auto request = std::make_shared<Request>(this, url, timeoutSeconds);
  send(request, false);
  return request;
}

bool FakeHttpClient::Repeat(HttpRequest& request) {
  auto* mine = dynamic_cast<Request*>(&request);
  // A request still waiting is refused, so its state is not reset under a pending answer.
  if (mine == nullptr || mine->Client() != this || !mine->IsDone()) return false;
  mine->Restart();
  send(mine->shared_from_this(), true);
  return true;
}

void FakeHttpClient::send(const std::shared_ptr<Request>& request, bool repeated) {
  const double timeout = request->TimeoutSeconds();
  sent_.push_back({request->Url(), timeout, repeated});
  // Zero, negative, infinite and NaN time-outs all mean no deadline.
  const bool limited = timeout > 0 && std::isfinite(timeout);
  const double deadline = limited ? now() + timeout : std::numeric_limits<double>::infinity();
  // A request cancelled and sent again before the next Poll still has its place.
  for (Waiting& w : waiting_)
    if (w.request == request) {
      w.deadline = deadline;
      return;
    }
  waiting_.push_back({request, deadline});
}

void FakeHttpClient::Poll() {
  const double time = now();
  // In place: a frame with nothing to deliver allocates nothing.
  std::erase_if(waiting_, [&](Waiting& w) {
    // Checked first, so a cancelled request does not use up a scripted answer meant for a later
    // one.
    if (w.request->IsDone()) return true;  // cancelled
    auto queued = answers_.find(w.request->Url());
    if (queued != answers_.end() && !queued->second.empty()) {
      w.request->Complete(std::move(queued->second.front()));
      queued->second.pop_front();
    } else if (fallback_) {
      // Copied, not moved, because the fallback serves further requests. Answers go before the
      // deadline: a request due at 30 and polled at 31 still gets one if available.
      w.request->Complete(*fallback_);
    } else if (time >= w.deadline) {
      w.request->Complete(Failure("timed out"));
    } else {
      return false;
    }
    return true;
  });
}

void FakeHttpClient::Answer(const std::string& url, HttpResponse response) {
  answers_[url].push_back(std::move(response));
}

HttpResponse FakeHttpClient::Reply(long status, std::optional<HttpHeaders> headers, std::string body) {
  HttpResponse r;
  r.status = status;
  r.headers = std::move(headers);
  r.body = std::move(body);
  return r;
}

HttpResponse FakeHttpClient::Failure(std::string error) {
  HttpResponse r;
  r.isError = true;
  r.error = std::move(error);
  return r;
}

std::size_t FakeHttpClient::WaitingCount() const {
  std::size_t n = 0;
  // Skips cancelled entries that Poll has not yet removed.
  for (const auto& w : waiting_)
    if (!w.request->IsDone()) ++n;
  return n;
}

}  // namespace engine
