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
  std::vector<std::unique_ptr<Transfer>> finished;  // with their outcome, or cancelled
  std::atomic<bool> anyFinished{false};  // whether `finished` has any, read without the lock every frame
  std::vector<std::weak_ptr<Request>> open;  // main thread: every request not yet completed
  bool stop = false;
  CURLM* multi = nullptr;

  Shared() : multi(curl_multi_init()) {
    if (multi == nullptr) throw std::runtime_error("libcurl could not make a transfer set");
  }
  ~Shared() { curl_multi_cleanup(multi); }
};

// One transfer with its easy handle. It is the worker's while it runs, and otherwise kept by its
// request, so that sending the request again reuses the handle, its options and its buffers.
struct CurlHttpClient::Transfer {
  std::shared_ptr<Request> request;  // while out: the request it answers
  std::atomic<bool> cancelled{false};
  CURL* easy = nullptr;
  std::string body;
  HttpHeaders headers;
  bool answered = false;  // a status line arrived
  char error[CURL_ERROR_SIZE] = {};
  HttpResponse outcome;  // set by the worker once finished

  ~Transfer() {
    if (easy != nullptr) curl_easy_cleanup(easy);
  }

  // Ready to be sent (again).
  void Reset() {
    cancelled = false;
    body.clear();
    headers.clear();
    answered = false;
    error[0] = '\0';
    outcome = {};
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

  void Finish(CURLcode result) {
    if (result != CURLE_OK) {
      outcome = failure(error[0] != '\0' ? std::string(error) : curl_easy_strerror(result));
      return;
    }
    outcome = {};
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &outcome.status);
    if (answered) outcome.headers = std::move(headers);
    outcome.body = std::move(body);
  }
};

class CurlHttpClient::Request : public HttpRequest, public std::enable_shared_from_this<Request> {
 public:
  explicit Request(std::weak_ptr<Shared> client) : client_(std::move(client)) {}

  bool IsDone() const override { return done_; }
  const HttpResponse& Response() const override { return response_; }
  void Cancel() override {
    if (done_) return;
    Complete(failure("cancelled"));
    if (out_ != nullptr) out_->cancelled = true;
    out_ = nullptr;
    if (auto client = client_.lock()) curl_multi_wakeup(client->multi);
  }

  void Complete(HttpResponse response) {
    response_ = std::move(response);
    done_ = true;
  }
  bool BelongsTo(const std::shared_ptr<Shared>& client) const { return client_.lock() == client; }

  // The transfer, handed out to be sent: `out` until it comes back.
  std::unique_ptr<Transfer> Send(std::unique_ptr<Transfer> transfer) {
    transfer->Reset();
    transfer->request = shared_from_this();
    out_ = transfer.get();
    done_ = false;
    response_ = {};
    return transfer;
  }
  // A transfer back from the worker: its outcome, unless cancelled, completes the request, and
  // the request keeps it for the next time it is sent.
  void Return(std::unique_ptr<Transfer> transfer) {
    if (!transfer->cancelled && transfer.get() == out_) {
      Complete(std::move(transfer->outcome));
      out_ = nullptr;
    }
    if (!parked_) parked_ = std::move(transfer);
  }
  std::unique_ptr<Transfer> TakeParked() { return std::move(parked_); }

 private:
  std::weak_ptr<Shared> client_;
  bool done_ = false;
  HttpResponse response_;
  Transfer* out_ = nullptr;  // the transfer with the worker
  std::unique_ptr<Transfer> parked_;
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
  send(*request, std::move(transfer));
  return request;
}

bool CurlHttpClient::Repeat(HttpRequest& request) {
  auto* mine = dynamic_cast<Request*>(&request);
  if (mine == nullptr || !mine->IsDone() || !mine->BelongsTo(shared_)) return false;
  std::unique_ptr<Transfer> transfer = mine->TakeParked();
  if (!transfer) return false;  // cancelled while out: its transfer has not come back yet
  send(*mine, std::move(transfer));
  return true;
}

void CurlHttpClient::send(Request& request, std::unique_ptr<Transfer> transfer) {
  // Done requests need no cancelling at the end, so the list stays as short as the requests open.
  std::erase_if(shared_->open, [](const std::weak_ptr<Request>& w) {
    const auto request = w.lock();
    return !request || request->IsDone();
  });
  transfer = request.Send(std::move(transfer));
  shared_->open.push_back(request.weak_from_this());
  {
    std::lock_guard lock(shared_->mutex);
    shared_->incoming.push_back(std::move(transfer));
  }
  curl_multi_wakeup(shared_->multi);
}

void CurlHttpClient::Poll() {
  if (!shared_->anyFinished.load(std::memory_order_acquire)) return;
  std::lock_guard lock(shared_->mutex);
  shared_->anyFinished.store(false, std::memory_order_relaxed);
  // In place, so that the lists keep their room and a frame allocates nothing.
  for (auto& transfer : shared_->finished) {
    const std::shared_ptr<Request> request = std::move(transfer->request);
    request->Return(std::move(transfer));
  }
  shared_->finished.clear();
}

bool CurlHttpClient::WaitForFinished(std::chrono::milliseconds limit) {
  std::unique_lock lock(shared_->mutex);
  return shared_->finishedChanged.wait_for(lock, limit, [&] { return !shared_->finished.empty(); });
}

void CurlHttpClient::run() {
  Shared& s = *shared_;
  std::vector<std::unique_ptr<Transfer>> running;
  // Off the transfer set and back to the main thread.
  auto handBack = [&](Transfer* t) {
    curl_multi_remove_handle(s.multi, t->easy);
    const auto it = std::find_if(running.begin(), running.end(), [&](const auto& r) { return r.get() == t; });
    {
      std::lock_guard lock(s.mutex);
      s.finished.push_back(std::move(*it));
      s.anyFinished.store(true, std::memory_order_release);
    }
    running.erase(it);
    s.finishedChanged.notify_all();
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
    for (std::size_t i = running.size(); i-- > 0;)
      if (running[i]->cancelled) handBack(running[i].get());

    int active = 0;
    curl_multi_perform(s.multi, &active);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(s.multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      Transfer* t = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
      t->Finish(message->data.result);
      handBack(t);
    }
    curl_multi_poll(s.multi, nullptr, 0, 1000, nullptr);
  }
  for (auto& t : running) curl_multi_remove_handle(s.multi, t->easy);
}

}  // namespace engine
