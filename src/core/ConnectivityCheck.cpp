/*
 * Judges an address and an HTTP answer by text alone, without sending anything. IsConfigured cuts
 * the host out of the address and compares it with reserved names, while InternetAnswered looks
 * for one header; both share the same case-blind comparison.
 */
#include "core/ConnectivityCheck.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace tolvex {

namespace {

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
  // Sizes are compared first because std::equal reads as many characters from `b` as `a` has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

// The host of an absolute address: after "scheme://" and any "user@", before the port, path,
// query or fragment; a bracketed IPv6 host keeps its brackets.
std::string_view hostOf(std::string_view address) {
  const auto scheme = address.find("://");
  std::string_view rest = scheme == std::string_view::npos ? address : address.substr(scheme + 3);
  // The path goes first so that an '@' or ':' in it is not misread: "me@host:80/a@b" becomes
  // "me@host:80", then "host:80", then "host".
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (const auto at = rest.rfind('@'); at != std::string_view::npos) rest.remove_prefix(at + 1);
  // Without a closing bracket, npos + 1 wraps to 0 and the host comes out empty, which
  // IsConfigured rejects.
  if (rest.starts_with('[')) return rest.substr(0, rest.find(']') + 1);
  return rest.substr(0, rest.find(':'));
}

bool endsWithName(std::string_view host, std::string_view name) {
  if (host.size() < name.size() || !sameNameIgnoringCase(host.substr(host.size() - name.size()), name)) return false;
  // The dot keeps whole labels apart: "api.example.com" matches "example.com", "myexample.com"
  // does not.
  return host.size() == name.size() || host[host.size() - name.size() - 1] == '.';
}

}  // namespace

bool ConnectivityCheck::IsConfigured(std::string_view address) {
  std::string_view host = hostOf(address);
  // A fully qualified name may end in a dot, which would hide a reserved name.
  if (host.ends_with('.')) host.remove_suffix(1);
  if (host.empty()) return false;
  for (std::string_view reserved : {"example", "invalid", "example.com", "example.net", "example.org"})
    if (endsWithName(host, reserved)) return false;
  return true;
}

bool ConnectivityCheck::InternetAnswered(const engine::HttpResponse& response) {
  if (response.isError || !response.headers || response.headers->empty()) return false;
  return std::any_of(response.headers->begin(), response.headers->end(),
                     [](const auto& header) { return sameNameIgnoringCase(header.first, "Date"); });
}

}  // namespace tolvex
