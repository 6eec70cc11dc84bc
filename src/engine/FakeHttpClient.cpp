#include "engine/FakeHttpClient.h"

#include <cmath>
#include <limits>

#include "engine/Engine.h"

namespace engine {

class FakeHttpClient::Request : public HttpRequest {
 public:
  bool IsDone() const override { return done_; }
  const HttpResponse& Response() const override { return response_; }
  void Cancel() override {
    if (!done_) Complete(Failure("cancelled"));
  }
  void Complete(HttpResponse response) {
    response_ = std::move(response);
    done_ = true;
  }

 private:
  bool done_ = false;
  HttpResponse response_;
};

double FakeHttpClient::now() { return Engine::HasCurrent() ? Engine::Current().GetClock().Now() : 0.0; }

std::shared_ptr<HttpRequest> FakeHttpClient::Get(const std::string& url, double timeoutSeconds) {
  sent_.push_back({url, timeoutSeconds});
  auto request = std::make_shared<Request>();
  const bool limited = timeoutSeconds > 0 && std::isfinite(timeoutSeconds);
  waiting_.push_back({request, url, limited ? now() + timeoutSeconds : std::numeric_limits<double>::infinity()});
  return request;
}

void FakeHttpClient::Poll() {
  const double time = now();
  // In place: a frame with nothing to deliver allocates nothing.
  std::erase_if(waiting_, [&](Waiting& w) {
    if (w.request->IsDone()) return true;  // cancelled
    auto queued = answers_.find(w.url);
    if (queued != answers_.end() && !queued->second.empty()) {
      w.request->Complete(std::move(queued->second.front()));
      queued->second.pop_front();
    } else if (fallback_) {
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
  for (const auto& w : waiting_)
    if (!w.request->IsDone()) ++n;
  return n;
}

}  // namespace engine
