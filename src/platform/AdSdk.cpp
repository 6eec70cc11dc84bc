/*
 * Plays out the ad SDK from SdkScript. Each load or show settles its outcome from the script on
 * the calling thread, then queues work on SdkThread that calls the game's handlers. One loaded
 * unit per ad kind is remembered in a mutex-guarded State: load fills it, ready compares against
 * it and show empties it. The queued work holds shared pointers to the state and handlers, so it
 * can outlive the ScriptedAdSdk itself.
 */
#include "platform/AdSdk.h"

#include "engine/EngineScoped.h"
#include "engine/PlatformJournal.h"
#include "platform/SdkScript.h"
#include "platform/SdkThread.h"

namespace engine {

namespace {

// The error codes the stand-in reports: no ad to fill, and an ad that could not be played.
constexpr int kNoFill = 204;
constexpr int kDisplayFailed = -1;
constexpr int kNotInitialized = -2;

struct AdSdkSlot {
  std::shared_ptr<AdSdk> sdk = std::make_shared<ScriptedAdSdk>();
};

// Handlers the game left unset are skipped, since calling an empty std::function throws.
template <class F, class... Args>
void call(const F& handler, Args&&... args) {
  if (handler) handler(std::forward<Args>(args)...);
}

}  // namespace

AdSdk& AdSdk::Current() { return *EngineScoped<AdSdkSlot>::Get().sdk; }

void AdSdk::Install(std::shared_ptr<AdSdk> sdk) { EngineScoped<AdSdkSlot>::Get().sdk = std::move(sdk); }

// Installs a new immutable set instead of changing the old one: work already queued keeps the
// handlers it captured, so set them before Initialize or a load.
void ScriptedAdSdk::SetHandlers(Handlers handlers) { _handlers = std::make_shared<const Handlers>(std::move(handlers)); }

void ScriptedAdSdk::Initialize() {
  const int consentState = SdkScript::Current().adConsentState;
  SdkThread::Current().Run([state = _state, handlers = _handlers, consentState] {
    {
      std::lock_guard lock(state->mutex);
      state->initialized = true;
    }
    // Called after the lock is released, because a handler may query readiness, which takes the
    // same non-recursive mutex.
    call(handlers->initialized, consentState);
  });
}

void ScriptedAdSdk::SetHasUserConsent(bool consent) {
  std::lock_guard lock(_state->mutex);
  _state->consent = consent;
}

void ScriptedAdSdk::SetIsAgeRestrictedUser(bool restricted) {
  std::lock_guard lock(_state->mutex);
  _state->ageRestricted = restricted;
}

bool ScriptedAdSdk::HasUserConsent() const {
  std::lock_guard lock(_state->mutex);
  return _state->consent;
}

bool ScriptedAdSdk::IsAgeRestrictedUser() const {
  std::lock_guard lock(_state->mutex);
  return _state->ageRestricted;
}

// Only None refuses to load; an outcome that fails on display still loads here. Each kind has one
// slot, so loading unit B after A leaves only B ready.
void ScriptedAdSdk::load(bool rewarded, const std::string& unit) {
  const SdkScript::AdOutcome outcome = rewarded ? SdkScript::Current().rewarded : SdkScript::Current().interstitial;
  SdkThread::Current().Run([state = _state, handlers = _handlers, outcome, rewarded, unit] {
    int error = 0;
    {
      std::lock_guard lock(state->mutex);
      // Checked when the work runs, not when it is queued, so a load queued after Initialize finds
      // the flag set if the thread keeps their order.
      if (!state->initialized) error = kNotInitialized;
      else if (outcome == SdkScript::AdOutcome::None) error = kNoFill;
      else (rewarded ? state->readyRewarded : state->readyInterstitial) = unit;
    }
    if (error != 0) {
      call(rewarded ? handlers->rewardedLoadFailed : handlers->interstitialLoadFailed, unit, error);
      return;
    }
    call(rewarded ? handlers->rewardedLoaded : handlers->interstitialLoaded, unit);
  });
}

bool ScriptedAdSdk::ready(bool rewarded, const std::string& unit) const {
  std::lock_guard lock(_state->mutex);
  const std::string& loaded = rewarded ? _state->readyRewarded : _state->readyInterstitial;
  return !loaded.empty() && loaded == unit;
}

void ScriptedAdSdk::show(bool rewarded, const std::string& unit) {
  // ready takes the mutex itself, so it has to return before the block below locks it again.
  const bool wasReady = ready(rewarded, unit);
  {
    std::lock_guard lock(_state->mutex);
    // The ad is used up even if it then fails to display; another show needs a new load.
    if (wasReady) (rewarded ? _state->readyRewarded : _state->readyInterstitial).clear();
  }
  // An ad that loads under `fails` is one that cannot be played; the script is read when it is shown.
  const bool plays = wasReady && (rewarded ? SdkScript::Current().rewarded : SdkScript::Current().interstitial) ==
                                     SdkScript::AdOutcome::Available;
  if (plays) PlatformJournal::Add(std::string("ad: ") + (rewarded ? "rewarded " : "interstitial ") + unit + " shown");
  // The journal is the main thread's: the closing is written there, just before the game hears of it.
  const auto closed = SdkThread::Current().ToMainThread<>(_state, [] { PlatformJournal::Add("ad: closed"); });
  SdkThread::Current().Run([handlers = _handlers, rewarded, unit, plays, closed] {
    if (!plays) {
      call(rewarded ? handlers->rewardedDisplayFailed : handlers->interstitialDisplayFailed, unit, kDisplayFailed);
      return;
    }
    if (rewarded) {
      call(handlers->rewardedDisplayed, unit);
      call(handlers->rewardedReceivedReward, unit, std::string("reward"), 1);
    }
    // Queued for the main thread before the hidden handler runs, so the journal line precedes
    // whatever that handler posts there.
    closed();
    call(rewarded ? handlers->rewardedHidden : handlers->interstitialHidden, unit);
  });
}

}  // namespace engine
