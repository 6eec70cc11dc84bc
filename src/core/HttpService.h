#pragma once

#include <memory>

#include "engine/HttpClient.h"

namespace tolvex {

// The HTTP client through which the game makes its requests. The executable installs the real
// client and tests a scripted one; the running engine polls it at the start of every frame, and it
// goes with that engine. While none is installed, every request fails at once.
class HttpService {
 public:
  // The client installed in the running engine, or the failing stand-in.
  static engine::HttpClient& Current();
  // Installs `client` in the running engine, replacing one installed before.
  static void Install(std::shared_ptr<engine::HttpClient> client);
  static bool IsInstalled();

  // Frame work: delivers the installed client's finished requests.
  void OnFrame();

 private:
  std::shared_ptr<engine::HttpClient> _client;
};

}  // namespace tolvex
