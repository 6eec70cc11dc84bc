#include "core/ConnectivityCheck.h"
#include "core/HttpService.h"
#include "core/LocationPage.h"
#include "core/MM.h"
#include "core/Enumerators.h"
#include "core/GameSettings.h"
#include "core/Main.h"
#include "engine/Log.h"
#include "core/INetworkManager.h"
#include "core/IUIManager.h"
#include "core/ErrorReport.h"

namespace tolvex {

// The waits below are named before they are awaited: a routine destroyed while it waits (at its
// host's end) would otherwise, with some compilers, destroy the wait's captures twice.

namespace {

constexpr auto kNoInternetPopup = Enumerators::UIElementEnum::POPUP_NOINTERNET;

}  // namespace

void Main::CheckInternetConnection() { StartRoutine(CheckNetConnection()); }

engine::Routine Main::CheckNetConnection() {
  if (services() != nullptr && !ConnectivityCheck::IsConfigured(_settings.internetCheckLink)) {
    // Nothing can be asked, so the check says what the configuration says, once.
    const bool online = GameSettings::Current().isUseServer;
    engine::Log::Info(std::string("No connectivity-check address is configured; the connection counts as ") +
                      (online ? "up, as a game server is used" : "down, as the game plays offline"));
    if (online)
      MM::UIManager().HidePopup(kNoInternetPopup);
    else
      MM::NetworkManager().NoInternetConnection();
    co_return;
  }
  while (services() != nullptr) {
    // The one request is sent again each time, so a check costs no new request or allocation.
    engine::HttpClient& client = HttpService::Current();
    if (!_www || !client.Repeat(*_www)) _www = client.Get(_settings.internetCheckLink);
    const std::shared_ptr<engine::HttpRequest> request = _www;
    // A plain pointer fits in the condition's own room; `request` keeps the request alive.
    auto answered = engine::WaitUntil([waited = request.get()] { return waited->IsDone(); });
    co_await answered;
    if (services() == nullptr) break;
    if (ConnectivityCheck::InternetAnswered(request->Response()))
      MM::UIManager().HidePopup(kNoInternetPopup);
    else
      MM::NetworkManager().NoInternetConnection();
    co_await engine::WaitForSeconds(NetCheckPeriod);
  }
  _www.reset();
}

void Main::GetLocation() {
  if (!ConnectivityCheck::IsConfigured(_settings.geoLocationLink)) {
    engine::Log::Info("No location-lookup address is configured; the location stays empty");
    if (services() != nullptr) MM::NetworkManager().Location(", ");
    return;
  }
  StartRoutine(WaitForRequest(HttpService::Current().Get(_settings.geoLocationLink)));
}

engine::Routine Main::WaitForRequest(std::shared_ptr<engine::HttpRequest> www) {
  auto answered = engine::WaitUntil([www] { return www->IsDone(); });
  co_await answered;
  std::array<std::string, 2> location;
  if (!www->Response().isError) location = GetLocationR(www->Response().body);
  const std::string text = location[0] + ", " + location[1];
  if (services() != nullptr) MM::NetworkManager().Location(text);
  engine::Log::Info(text);
}

std::array<std::string, 2> Main::GetLocationR(std::string_view s) {
  const auto location = LocationPage::Parse(s);
  if (!location) {
    ReportError("The location page ends right after a Country or City label");
    return {};
  }
  return {LocationPage::Clean((*location)[0]), LocationPage::Clean((*location)[1])};
}

}  // namespace tolvex
