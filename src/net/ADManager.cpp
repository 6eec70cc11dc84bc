/*
 * Connects the ad SDK to the game: SDK callbacks come in through handlers set in Init, and a
 * watched rewarded video ends in a bonus popup or a player data change. ShowAD ties the asker and
 * the payload last given to Reward into _showing. The reward callback moves that record to
 * _waiting, and payWaiting empties the queue, at once offline or from a repeating timer once the
 * network is connected. Reward has to be called before ShowAD, since the payload is copied there.
 */
#include "net/ADManager.h"

#include <exception>
#include <memory>
#include <stdexcept>

#include "core/EnumeratorsAnalyticEvents.h"
#include "core/EnumeratorsUI.h"
#include "core/ErrorReport.h"
#include "core/GameSettings.h"
#include "core/IAnalyticManager.h"
#include "core/IDebugManager.h"
#include "core/INetworkManager.h"
#include "core/IPlayerManager.h"
#include "core/ISoundManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "net/IBonusItemView.h"
#include "net/IFacebookManager.h"
#include "platform/AdSdk.h"
#include "platform/SdkThread.h"
#include "player/ActionParam.h"

namespace tolvex {

namespace {

using Enumerators::AdsCaller;
using Enumerators::AdsType;
using Enumerators::AnalyticEvents;
using Enumerators::BonusNames;

// The consent-dialog state in which the consent rules do not apply to the player.
constexpr int kConsentDoesNotApply = 2;

engine::AdSdk& sdk() { return engine::AdSdk::Current(); }
const std::string& interstitialUnit() { return GameSettings::Current().interstitialAdUnitId; }
const std::string& rewardedUnit() { return GameSettings::Current().rewardedAdUnitId; }

std::string callerName(AdsCaller caller) {
  switch (caller) {
    case AdsCaller::BREAKING_NEWS: return "BREAKING_NEWS";
    case AdsCaller::CLIENT_RESET: return "CLIENT_RESET";
    case AdsCaller::SHOP_FREEDOM_CREDIT: return "SHOP_FREEDOM_CREDIT";
    case AdsCaller::VIAL_REFILL: return "VIAL_REFILL";
    case AdsCaller::TRADE_WHEEL_5FC: return "TRADE_WHEEL_5FC";
    case AdsCaller::ROTATE_RULETTE: return "ROTATE_RULETTE";
  }
  // A value that no case names comes out as its number, so 42 gives "42".
  return std::to_string(static_cast<int32_t>(caller));
}

}  // namespace

void ADManager::Init() {
  // The SDK calls back on its own thread; every handler runs on the main thread.
  engine::SdkThread& thread = engine::SdkThread::Current();
  const std::weak_ptr<IService> self = weak_from_this();
  using Unit = const std::string&;
  engine::AdSdk::Handlers handlers;
  handlers.initialized = thread.ToMainThread<int>(self, [this](int state) { OnSdkInitialized(state); });
  handlers.interstitialLoadFailed = thread.ToMainThread<Unit, int>(self, [this](Unit, int) { OnInterstitialFailedEvent(); });
  handlers.interstitialDisplayFailed = thread.ToMainThread<Unit, int>(self, [this](Unit, int) { LoadInterstitial(); });
  handlers.interstitialHidden = thread.ToMainThread<Unit>(self, [this](Unit) { OnInterstitialDismissedEvent(); });
  handlers.rewardedLoadFailed = thread.ToMainThread<Unit, int>(self, [this](Unit, int) { OnRewardedAdFailedEvent(); });
  handlers.rewardedDisplayFailed = thread.ToMainThread<Unit, int>(self, [this](Unit, int) {
    // A video that failed to display pays nothing, so its record is dropped before the next one
    // loads.
    _showing.reset();
    LoadRewardedAd();
  });
  handlers.rewardedHidden = thread.ToMainThread<Unit>(self, [this](Unit) { OnRewardedAdDismissedEvent(); });
  handlers.rewardedReceivedReward = thread.ToMainThread<Unit, const std::string&, int>(
      self, [this](Unit, const std::string&, int) { OnRewardedAdReceivedRewardEvent(); });
  // The handlers go in before Initialize, so the initialized callback, which starts the first
  // loads, cannot be missed.
  sdk().SetHandlers(std::move(handlers));
  sdk().SetSdkKey(GameSettings::Current().adSdkKey);
  sdk().Initialize();
}

void ADManager::OnSdkInitialized(int consentDialogState) {
  // Only state 2 counts as consent; any other value, such as 0 or 1, passes false to both the ad
  // SDK and the Facebook manager.
  const bool consent = consentDialogState == kConsentDoesNotApply;
  sdk().SetHasUserConsent(consent);
  sdk().SetIsAgeRestrictedUser(false);
  MM::FacebookManager().OnConsent(consent);
  ReportInfo("The ad SDK is initialized");
  LoadInterstitial();
  LoadRewardedAd();
}

void ADManager::LoadInterstitial(const TimerParameters&) { sdk().LoadInterstitial(interstitialUnit()); }

void ADManager::LoadRewardedAd(const TimerParameters&) { sdk().LoadRewardedAd(rewardedUnit()); }

void ADManager::OnInterstitialFailedEvent() {
  MM::TimerManager().AddTimer(OnTimerHandler(this, &ADManager::LoadInterstitial), {}, ReloadDelay);
}

void ADManager::OnInterstitialDismissedEvent() {
  MM::SoundManager().PlayAll();
  LoadInterstitial();
}

void ADManager::OnRewardedAdFailedEvent() {
  MM::TimerManager().AddTimer(OnTimerHandler(this, &ADManager::LoadRewardedAd), {}, ReloadDelay);
}

// _showing is left alone here, because the reward callback may still come after the video closes.
void ADManager::OnRewardedAdDismissedEvent() {
  MM::SoundManager().PlayAll();
  LoadRewardedAd();
}

bool ADManager::IsLoaded(AdsType type) const {
  switch (type) {
    case AdsType::REWARDED: return sdk().IsRewardedAdReady(rewardedUnit());
    case AdsType::INTERSTITIAL: return sdk().IsInterstitialReady(interstitialUnit());
  }
  return false;
}

void ADManager::ShowAD(AdsType type, AdsCaller caller) {
  ReportInfo("ShowAD");
  adsCaller = caller;
  // adsCaller has changed by now even if no ad is ready, while _showing and the sound stay
  // untouched.
  if (!IsLoaded(type)) return;
  if (type == AdsType::REWARDED) {
    ReportInfo("ShowRewarded");
    MM::SoundManager().StopAllMusicAndSound();
    // The payload is copied, so a later Reward call for another asker cannot alter what this video
    // pays.
    _showing = WatchedVideo{caller, _reward};
    sdk().ShowRewardedAd(rewardedUnit());
  } else if (type == AdsType::INTERSTITIAL) {
    ReportInfo("ShowInterstitial");
    MM::SoundManager().StopAllMusicAndSound();
    sdk().ShowInterstitial(interstitialUnit());
  }
}

void ADManager::OnRewardedAdReceivedRewardEvent() {
  // With no record of a shown video, the last asker and the current payload stand in for it.
  _waiting.push_back(_showing.value_or(WatchedVideo{adsCaller, _reward}));
  _showing.reset();
  // Offline nothing ever connects, and a change applies at once.
  if (!GameSettings::Current().isUseServer) {
    payWaiting();
    return;
  }
  // One timer serves the whole queue: a second reward earned while it runs is only queued.
  if (_isWaitingForConnection) return;
  _isWaitingForConnection = true;
  MM::TimerManager().AddTimer(OnTimerHandler(this, &ADManager::StartAdsReconnectTimer), {}, ReconnectTick, true);
}

void ADManager::StartAdsReconnectTimer(const TimerParameters&) {
  if (!MM::NetworkManager().IsConnected()) return;
  // The timer is stopped and the flag cleared before paying, so a reward that arrives later starts
  // a new wait.
  MM::TimerManager().StopTimer(OnTimerHandler(this, &ADManager::StartAdsReconnectTimer));
  _isWaitingForConnection = false;
  payWaiting();
}

void ADManager::payWaiting() {
  while (!_waiting.empty()) {
    // The record leaves the queue before it is paid, so a payment that throws is reported once and
    // not tried again. With A, B and C waiting and B failing, A and C are still paid.
    const WatchedVideo video = std::move(_waiting.front());
    _waiting.pop_front();
    try {
      DelayOfSeccessedReport(video);
    } catch (const std::exception& e) {
      ReportError("The reward of a watched video (" + callerName(video.caller) + ") could not be paid: " + e.what());
    }
  }
}

// Throws when the payload does not fit the asker, and payWaiting turns that into an error report.
// For news and clients the analytics event follows the data change, so a change that throws sends
// no event.
void ADManager::DelayOfSeccessedReport(const WatchedVideo& video) {
  const auto bonus = MM::UIManager().GetUIClass<IBonusItemView>(Enumerators::UIElementEnum::POPUP_BONUS_ITEM);
  MM::DebugManager().Log("AD WAS WATCHED. TYPE: " + callerName(video.caller));
  IPlayerManager& players = MM::PlayerManager();
  IAnalyticManager& analytics = MM::AnalyticManager();
  switch (video.caller) {
    case AdsCaller::BREAKING_NEWS:
      if (video.reward.empty()) throw std::runtime_error("no news item was named");
      players.ChangePlayerData("ChangeNew", video.reward);
      analytics.SendEvent(AnalyticEvents::watched_video_to_instant_break_news);
      break;
    case AdsCaller::CLIENT_RESET:
      // Exactly one client is expected: two names throw just as an empty payload does, whereas the
      // news case takes one or more.
      if (video.reward.size() != 1) throw std::runtime_error("no client was named");
      players.ChangePlayerData("ResetClient", {std::vector<std::string>{video.reward.front()}, true});
      analytics.SendEvent(AnalyticEvents::watched_video_to_instant_open_client);
      break;
    case AdsCaller::SHOP_FREEDOM_CREDIT:
      analytics.SendEvent(AnalyticEvents::watched_iap_video_for_free_FC);
      if (bonus) bonus->ShowInfo(BonusNames::FC, 1);
      break;
    case AdsCaller::VIAL_REFILL:
      if (!bonus) break;
      bonus->ShowInfo(BonusNames::Vials, 10);
      analytics.SendEvent(AnalyticEvents::watched_video_to_instant_refill_vials);
      break;
    case AdsCaller::TRADE_WHEEL_5FC:
      if (bonus) bonus->ShowInfo(BonusNames::FC, 5);
      break;
    case AdsCaller::ROTATE_RULETTE: break;
  }
}

}  // namespace tolvex
