#include "platform/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace engine {

namespace {

// Looking up the name and connecting may take this long at most, whatever the request's own limit.
constexpr long kConnectTimeoutMs = 5000;

void initialiseCurl() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("libcurl failed to start");
  });
}

HttpResponse failure(std::string error) {
  HttpResponse r;
  r.isError = true;
  r.error = std::move(error);
  return r;
}

std::string trimmed(std::string_view text) {
  const auto begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string_view::npos) return {};
  const auto end = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(begin, end - begin + 1));
}

}  // namespace

struct CurlHttpClient::Shared {
  std::mutex mutex;
  std::condition_variable finishedChanged;
  std::vector<std::unique_ptr<Transfer>> incoming;
  std::vector<std::pair<std::shared_ptr<Request>, HttpResponse>> finished;
  std::vector<std::weak_ptr<Request>> open;  // main thread: every request not yet completed
  bool stop = false;
  CURLM* multi = nullptr;

  Shared() : multi(curl_multi_init()) {
    if (multi == nullptr) throw std::runtime_error("libcurl could not make a transfer set");
  }
  ~Shared() { curl_multi_cleanup(multi); }
};

class CurlHttpClient::Request : public HttpRequest {
 public:
  explicit Request(std::weak_ptr<Shared> client) : client_(std::move(client)) {}

  bool IsDone() const override { return done_; }
  const HttpResponse& Response() const override { return response_; }
  void Cancel() override {
    if (done_) return;
    Complete(failure("cancelled"));
    cancelled_ = true;
    if (auto client = client_.lock()) curl_multi_wakeup(client->multi);
  }

  void Complete(HttpResponse response) {
    response_ = std::move(response);
    done_ = true;
  }
  bool Cancelled() const { return cancelled_.load(); }

 private:
  std::weak_ptr<Shared> client_;
  bool done_ = false;
  HttpResponse response_;
  std::atomic<bool> cancelled_{false};
};

// One transfer, owned by the worker thread once handed over.
struct CurlHttpClient::Transfer {
  std::shared_ptr<Request> request;
  CURL* easy = nullptr;
  std::string body;
  HttpHeaders headers;
  bool answered = false;  // a status line arrived
  char error[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    if (easy != nullptr) curl_easy_cleanup(easy);
  }

  static size_t onBody(char* data, size_t size, size_t count, void* self) {
    static_cast<Transfer*>(self)->body.append(data, size * count);
    return size * count;
  }

  // One header line of an answer. A status line starts a new answer (a redirect or an interim
  // answer came first), so the headers kept are those of the last one.
  static size_t onHeader(char* data, size_t size, size_t count, void* self) {
    auto& t = *static_cast<Transfer*>(self);
    const std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
      t.headers.clear();
      t.answered = true;
    } else if (!line.empty() && (line[0] == ' ' || line[0] == '\t')) {
      if (!t.headers.empty()) {
        const std::string more = trimmed(line);
        if (!more.empty()) t.headers.back().second += (t.headers.back().second.empty() ? "" : " ") + more;
      }
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
      t.headers.emplace_back(std::string(line.substr(0, colon)), trimmed(line.substr(colon + 1)));
    }
    return size * count;
  }

  HttpResponse outcome(CURLcode result) const {
    if (result != CURLE_OK) return failure(error[0] != '\0' ? std::string(error) : curl_easy_strerror(result));
    HttpResponse r;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &r.status);
    if (answered) r.headers = headers;
    r.body = body;
    return r;
  }
};

CurlHttpClient::CurlHttpClient() {
  initialiseCurl();
  shared_ = std::make_shared<Shared>();
  worker_ = std::thread([this] { run(); });
}

CurlHttpClient::~CurlHttpClient() {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->stop = true;
  }
  curl_multi_wakeup(shared_->multi);
  worker_.join();
  Poll();  // answers that arrived are kept
  for (auto& weak : shared_->open)
    if (auto request = weak.lock(); request && !request->IsDone()) request->Complete(failure("cancelled"));
}

std::shared_ptr<HttpRequest> CurlHttpClient::Get(const std::string& url, double timeoutSeconds) {
  auto request = std::make_shared<Request>(shared_);
  auto transfer = std::make_unique<Transfer>();
  transfer->request = request;
  transfer->easy = curl_easy_init();
  if (transfer->easy == nullptr) {
    request->Complete(failure("libcurl could not start a transfer"));
    return request;
  }
  CURL* e = transfer->easy;
  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(e, CURLOPT_USERAGENT, "tolvex");
  long connectMs = kConnectTimeoutMs;
  if (timeoutSeconds > 0 && std::isfinite(timeoutSeconds)) {
    const long totalMs = std::max(1L, static_cast<long>(std::llround(std::min(timeoutSeconds, 1e9) * 1000)));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, totalMs);
    connectMs = std::min(connectMs, totalMs);
  }
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, connectMs);
  // Dropping a transfer (cancel, or the client going away at quit) leaves a name lookup still
  // under way to end on its own instead of waiting for it.
  curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, transfer->error);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, transfer.get());
  curl_easy_setopt(e, CURLOPT_PRIVATE, transfer.get());

  std::erase_if(shared_->open, [](const std::weak_ptr<Request>& w) { return w.expired(); });
  shared_->open.push_back(request);
  {
    std::lock_guard lock(shared_->mutex);
    shared_->incoming.push_back(std::move(transfer));
  }
  curl_multi_wakeup(shared_->multi);
  return request;
}

void CurlHttpClient::Poll() {
  std::vector<std::pair<std::shared_ptr<Request>, HttpResponse>> finished;
  {
    std::lock_guard lock(shared_->mutex);
    finished.swap(shared_->finished);
  }
  for (auto& [request, response] : finished)
    if (!request->IsDone()) request->Complete(std::move(response));
}

bool CurlHttpClient::WaitForFinished(std::chrono::milliseconds limit) {
  std::unique_lock lock(shared_->mutex);
  return shared_->finishedChanged.wait_for(lock, limit, [&] { return !shared_->finished.empty(); });
}

void CurlHttpClient::run() {
  Shared& s = *shared_;
  std::vector<std::unique_ptr<Transfer>> running;
  auto drop = [&](Transfer* t) {
    curl_multi_remove_handle(s.multi, t->easy);
    std::erase_if(running, [&](const std::unique_ptr<Transfer>& r) { return r.get() == t; });
  };
  for (;;) {
    {
      std::lock_guard lock(s.mutex);
      if (s.stop) break;
      for (auto& t : s.incoming) {
        curl_multi_add_handle(s.multi, t->easy);
        running.push_back(std::move(t));
      }
      s.incoming.clear();
    }
    std::vector<Transfer*> cancelled;
    for (auto& t : running)
      if (t->request->Cancelled()) cancelled.push_back(t.get());
    for (Transfer* t : cancelled) drop(t);

    int active = 0;
    curl_multi_perform(s.multi, &active);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(s.multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      Transfer* t = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
      const CURLcode result = message->data.result;
      {
        std::lock_guard lock(s.mutex);
        s.finished.emplace_back(t->request, t->outcome(result));
      }
      s.finishedChanged.notify_all();
      drop(t);
    }
    curl_multi_poll(s.multi, nullptr, 0, 1000, nullptr);
  }
  for (auto& t : running) curl_multi_remove_handle(s.multi, t->easy);
}

}  // namespace engine
