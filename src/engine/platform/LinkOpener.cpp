/*
 * Checks a link's scheme, host start and characters, then records and journals it; a refused link
 * is only logged and leaves no record.
 */
#include "engine/platform/LinkOpener.h"

#include <cctype>

#include "engine/EngineScoped.h"
#include "engine/Log.h"
#include "engine/PlatformJournal.h"
#include "engine/platform/PrintableText.h"

namespace engine {

namespace {
// Only the text is lowered, so the prefix must be given in lower case.
bool startsWithNoCase(const std::string& text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}
}  // namespace

LinkOpener& LinkOpener::Current() { return EngineScoped<LinkOpener>::Get(); }

bool LinkOpener::IsWebLink(const std::string& url) {
  std::size_t hostStart = 0;
  if (startsWithNoCase(url, "https://"))
    hostStart = 8;
  else if (startsWithNoCase(url, "http://"))
    hostStart = 7;
  else
    return false;
  if (hostStart >= url.size() || url[hostStart] == '/' || url[hostStart] == '?' || url[hostStart] == '#') return false;
  for (const char c : url) {
    // Without the cast, bytes from 0x80 up could be negative where char is signed and would be
    // refused as control characters.
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7f) return false;
  }
  return true;
}

bool LinkOpener::Open(const std::string& url) {
  if (!IsWebLink(url)) {
    Log::Warning("link: refused '" + PrintableText(url) + "': only http and https links open");
    return false;
  }
  opened_.push_back(url);
  PlatformJournal::Add("link: " + url);
  return true;
}

}  // namespace engine
