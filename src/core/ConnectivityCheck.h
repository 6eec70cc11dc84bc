#pragma once

#include <string_view>

#include "engine/HttpClient.h"

namespace tolvex {

// How the connectivity loop reads the check endpoint's answer.
class ConnectivityCheck {
 public:
  ConnectivityCheck() = delete;

  // The internet answered: an answer arrived with its headers, one of them "Date" (header names
  // are not case-sensitive in HTTP). The status and the body do not count.
  static bool InternetAnswered(const engine::HttpResponse& response);

  // An address worth asking: not empty, and its host not one of the names reserved for examples
  // and invalid hosts ("example", "invalid", "example.com", "example.net", "example.org" and
  // everything under them), which the shipped configuration uses as placeholders and which no
  // lookup can ever find.
  static bool IsConfigured(std::string_view address);
};

}  // namespace tolvex
