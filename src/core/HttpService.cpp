/*
 * Routes requests to the client held for the running engine, or to a stateless fallback when there
 * is no engine or no client.
 */
#include "core/HttpService.h"

#include "engine/EngineScoped.h"

namespace tolvex {

namespace {

// Stands in while no client is installed: each request ends at once in an error, so whoever waits
// for it goes on.
class NoHttpClient : public engine::HttpClient {
 public:
  std::shared_ptr<engine::HttpRequest> Get(const std::string& url, double timeoutSeconds) override {
    return std::make_shared<Failed>();
  }
  void Poll() override {}

 private:
  class Failed : public engine::HttpRequest {
   public:
    Failed() {
      _response.isError = true;
      _response.error = "no HTTP client is installed";
    }
    // True from creation, so a waiter sees the error on its first check and no poll is needed to
    // finish the request.
    bool IsDone() const override { return true; }
    const engine::HttpResponse& Response() const override { return _response; }
    void Cancel() override {}

   private:
    engine::HttpResponse _response;
  };
};

}  // namespace

engine::HttpClient& HttpService::Current() {
  if (engine::Engine::HasCurrent()) {
    // The reference shares no ownership: a later Install drops this holder's share, so fetch the
    // client anew rather than keep it.
    if (const auto& client = engine::EngineScoped<HttpService>::Get()._client) return *client;
  }
  static NoHttpClient none;
  return none;
}

void HttpService::Install(std::shared_ptr<engine::HttpClient> client) {
  engine::EngineScoped<HttpService>::Get()._client = std::move(client);
}

bool HttpService::IsInstalled() {
  // The engine test must come first, since the client is looked up per engine.
  return engine::Engine::HasCurrent() && engine::EngineScoped<HttpService>::Get()._client != nullptr;
}

void HttpService::OnFrame() {
  if (_client) _client->Poll();
}

}  // namespace tolvex
