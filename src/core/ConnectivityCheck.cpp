#include "core/ConnectivityCheck.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace tolvex {

namespace {

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

}  // namespace

bool ConnectivityCheck::InternetAnswered(const engine::HttpResponse& response) {
  if (response.isError || !response.headers || response.headers->empty()) return false;
  return std::any_of(response.headers->begin(), response.headers->end(),
                     [](const auto& header) { return sameNameIgnoringCase(header.first, "Date"); });
}

}  // namespace tolvex
