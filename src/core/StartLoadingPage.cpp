/*
 * Runs the loading bar from a per-frame timer and leaves the page's state when the count reaches
 * its end. Init finds the widgets and starts the timer; each TimerUpdate asks mayAdvance whether
 * the data service's parts permit another step and copies the count to the bar. At 50 the timer
 * stops and control passes to Login or straight to the state service, while Update fills the rest
 * of the bar on its own.
 */
#include "core/StartLoadingPage.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameSettings.h"
#include "core/MM.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "core/IDataManager.h"
#include "core/INetworkManager.h"
#include "core/IStateManager.h"
#include "core/ITimerManager.h"

namespace tolvex {

namespace {

constexpr float kStartFill = 0.1f;
constexpr float kDoneProgress = 50;

// Each part lets the bar climb to one step past its bound; only all five carry it to the end.
constexpr float kPartBounds[IDataManager::LoadingPartCount] = {10, 20, 30, 40, 45};

}  // namespace

void StartLoadingPage::Init() {
  engine::GameObject* page = Utilites::Find("StartLoadingPage", false);
  _page = page;
  _sliderLoading = &UILookup::Widget<engine::Image>(*page, "Image/Image_Progress");
  _sliderLoading->SetFillAmount(kStartFill);

  // The icons are hidden on the very first launch only; the store is not asked to save at once.
  engine::GameObject& icons = UILookup::Child(*page, "Icons");
  engine::SettingsStore& store = engine::SettingsStore::Instance();
  if (store.GetInt(ShowTextKey, 0) != 0) {
    icons.SetActive(true);
  } else {
    icons.SetActive(false);
    store.SetInt(ShowTextKey, 1);
  }

  // The load flag is set when start loading ends, so a later Init with the flag already set starts
  // no timer.
  if (!MM::StateManager().Load()) {
    if (!GameSettings::Current().isUseServer) {
      // Without a server these two parts are marked done here, because the count passes 46 only
      // when all five are.
      auto& parts = MM::DataManager().LoadingParts();
      parts[LoadingPart::ServerConnected] = true;
      parts[LoadingPart::VersionAccepted] = true;
    }
    StartLoadTimer();
  }
  // The page starts hidden, and TimerUpdate does nothing until Show activates it.
  Hide();
}

void StartLoadingPage::Update() {
  // Once the count has ended, the bar grows by 1 per second: from 0.5 it needs about half a second
  // to reach 1.
  if (_loadProgress < kDoneProgress) return;
  if (engine::Image* bar = _sliderLoading.Get()) bar->SetFillAmount(bar->FillAmount() + engine::Time::DeltaTime());
}

void StartLoadingPage::Show() {
  if (engine::GameObject* page = _page.Get()) page->SetActive(true);
  if (engine::Image* bar = _sliderLoading.Get()) bar->SetFillAmount(kStartFill);
}

void StartLoadingPage::Hide() {
  if (engine::GameObject* page = _page.Get()) page->SetActive(false);
}

// A looping timer that fires once per frame.
void StartLoadingPage::StartLoadTimer() {
  MM::TimerManager().AddTimer(OnTimerHandler(this, &StartLoadingPage::TimerUpdate), {}, 0.001f, true);
}

// One finished part is enough to climb to its own bound, whatever the parts before it say. With
// only the first done, the count moves on at 10, reaches 11 and waits there. The fifth alone
// carries it to 46, and the last steps to 50 need all five.
bool StartLoadingPage::mayAdvance() const {
  const auto& parts = MM::DataManager().LoadingParts();
  for (std::size_t part = 0; part < parts.size(); ++part)
    if (parts[part] && _loadProgress <= kPartBounds[part]) return true;
  return std::all_of(parts.begin(), parts.end(), [](bool done) { return done; }) && _loadProgress <= kDoneProgress;
}

void StartLoadingPage::TimerUpdate(const TimerParameters&) {
  engine::GameObject* page = _page.Get();
  if (page == nullptr || !page->ActiveSelf()) return;

  if (_loadProgress < 100) {
    if (mayAdvance()) _loadProgress += 1;
    // The bar keeps its starting fill of 0.1 until the count overtakes it, so it never jumps back:
    // at 10 nothing is set, at 11 the fill becomes 0.11.
    if (engine::Image* bar = _sliderLoading.Get(); bar != nullptr && _loadProgress / 100 > kStartFill)
      bar->SetFillAmount(_loadProgress / 100);
  }

  if (_loadProgress >= kDoneProgress) {
    // The timer loops, so it is stopped first to make this branch run once.
    MM::TimerManager().StopTimer(OnTimerHandler(this, &StartLoadingPage::TimerUpdate));
    IStateManager& states = MM::StateManager();
    // The flag must be set before the state changes: the state service loads no scene while it is
    // false.
    states.Load(true);
    if (GameSettings::Current().isUseServer) {
      Login();
    } else {
      states.ChangeApplicationState(MM::DataManager().StorageData().isTutorComplete
                                        ? Enumerators::ApplicationState::STATE_MAIN_MENU
                                        : Enumerators::ApplicationState::STATE_TUTORIAL);
    }
  }
}

// An old player id takes precedence over the saved one. With neither, the player counts as new and
// goes to the tutorial without a request.
void StartLoadingPage::Login() {
  engine::SettingsStore& store = engine::SettingsStore::Instance();
  INetworkManager& network = MM::NetworkManager();
  if (store.HasKey(LegacyIdKey)) {
    network.Request_LogInOldId(
        true, std::vector<std::string>{store.GetString(LegacyIdKey), network.Device(), network.Location().value_or("")});
    return;
  }
  const std::string& uniqID = MM::DataManager().StorageData().uniqID;
  if (uniqID.empty()) {
    MM::StateManager().ChangeApplicationState(Enumerators::ApplicationState::STATE_TUTORIAL);
    return;
  }
  // The ids of the social network and the games platform, and the last field, travel empty.
  network.Request_LogIn(true, std::vector<std::string>{uniqID, "", "", ""});
}

}  // namespace tolvex
