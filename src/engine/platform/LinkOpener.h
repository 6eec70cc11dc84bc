#pragma once

#include <string>
#include <vector>

namespace engine {

// Opens web links in the browser's stand-in: nothing is launched; an opened link is recorded and
// announced as the journal line "link: URL" for the front-end to show. Only http and https links
// with a host open; anything else (another scheme, spaces or control characters) is refused with a
// logged warning.
class LinkOpener {
 public:
  // The opener of the running engine.
  static LinkOpener& Current();

  // True when the link was opened.
  bool Open(const std::string& url);
  const std::vector<std::string>& Opened() const { return opened_; }

  static bool IsWebLink(const std::string& url);

 private:
  std::vector<std::string> opened_;
};

}  // namespace engine
