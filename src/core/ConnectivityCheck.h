#pragma once

#include "engine/HttpClient.h"

namespace tolvex {

// How the connectivity loop reads the check endpoint's answer.
class ConnectivityCheck {
 public:
  ConnectivityCheck() = delete;

  // The internet answered: an answer arrived with its headers, one of them "Date" (header names
  // are not case-sensitive in HTTP). The status and the body do not count.
  static bool InternetAnswered(const engine::HttpResponse& response);
};

}  // namespace tolvex
