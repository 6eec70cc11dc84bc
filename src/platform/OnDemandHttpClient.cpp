/*
 * Hands out requests at once while the real client starts on its own thread, then forwards to that
 * client. A request answers from its own response until `sent` is set, and from the real request
 * afterwards. The starting thread writes only the result, the error and the end flag; everything
 * else belongs to the calling thread.
 */
#include "platform/OnDemandHttpClient.h"

#include <exception>
#include <utility>

namespace engine {

namespace {

HttpResponse failure(std::string error) {
  HttpResponse r;
  r.isError = true;
  r.error = std::move(error);
  return r;
}

}  // namespace

// A request as the caller sees it: its own outcome while it waits, then the started client's request.
class OnDemandHttpClient::Request : public HttpRequest {
 public:
  Request(const OnDemandHttpClient* owner, std::string url, double timeoutSeconds)
      : owner(owner), url(std::move(url)), timeoutSeconds(timeoutSeconds) {}

  bool IsDone() const override { return sent ? sent->IsDone() : done_; }
  const HttpResponse& Response() const override { return sent ? sent->Response() : response_; }
  void Cancel() override {
    if (sent)
      sent->Cancel();
    else
      Complete(failure("cancelled"));
  }

  void Complete(HttpResponse response) {
    // The first outcome stands, so a request cancelled while waiting stays cancelled.
    if (done_) return;
    response_ = std::move(response);
    done_ = true;
  }

  const OnDemandHttpClient* const owner;
  const std::string url;
  const double timeoutSeconds;
  std::shared_ptr<HttpRequest> sent;

 private:
  bool done_ = false;
  HttpResponse response_;
};

OnDemandHttpClient::OnDemandHttpClient(Start start) : start_(std::move(start)) {}

OnDemandHttpClient::~OnDemandHttpClient() {
  // The starting thread writes to members of this object, so it must end before they are
  // destroyed.
  WaitUntilStarted();
  for (auto& weak : waiting_)
    if (auto request = weak.lock()) request->Complete(failure("cancelled"));
}

std::shared_ptr<HttpRequest> OnDemandHttpClient::Get(const std::string& url, double timeoutSeconds) {
  auto request = std::make_shared<Request>(this, url, timeoutSeconds);
  // Taking the client here passes on the earlier requests before this new one.
  if (!client_ && startEnded_.load(std::memory_order_acquire)) takeStarted();
  if (client_) {
    request->sent = client_->Get(url, timeoutSeconds);
  } else if (startFailed_) {
    request->Complete(failure(startError_));
  } else {
    // Held weakly: a request its caller has let go of is never sent.
    waiting_.push_back(request);
    if (!starting_.joinable()) {
      starting_ = std::thread([this] {
        try {
          started_ = start_();
        } catch (const std::exception& e) {
          startError_ = e.what();
        }
        // The release pairs with the acquiring loads, so whoever sees true also sees the client or
        // error written before it.
        startEnded_.store(true, std::memory_order_release);
      });
    }
  }
  return request;
}

bool OnDemandHttpClient::Repeat(HttpRequest& request) {
  auto* mine = dynamic_cast<Request*>(&request);
  // A request that failed or was cancelled before being passed on has no `sent` and cannot be
  // repeated. Having one implies that client_ is set.
  if (mine == nullptr || mine->owner != this || !mine->sent || !mine->IsDone()) return false;
  return client_->Repeat(*mine->sent);
}

void OnDemandHttpClient::Poll() {
  if (!client_ && !startFailed_ && startEnded_.load(std::memory_order_acquire)) takeStarted();
  if (client_) client_->Poll();
}

void OnDemandHttpClient::WaitUntilStarted() {
  if (starting_.joinable()) starting_.join();
}

// On the main thread, once the starting thread has ended: the waiting requests are passed on.
void OnDemandHttpClient::takeStarted() {
  if (starting_.joinable()) starting_.join();
  // Get() can come here again after a failed start; the outcome is settled only once.
  if (client_ || startFailed_) return;
  client_ = std::move(started_);
  if (!client_) {
    startFailed_ = true;
    if (startError_.empty()) startError_ = "the HTTP client could not start";
  }
  for (auto& weak : waiting_) {
    const auto request = weak.lock();
    if (!request || request->IsDone()) continue;
    if (client_)
      request->sent = client_->Get(request->url, request->timeoutSeconds);
    else
      request->Complete(failure(startError_));
  }
  waiting_.clear();
}

}  // namespace engine
