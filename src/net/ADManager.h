#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/IService.h"
#include "core/ITimerManager.h"
#include "net/IADManager.h"

namespace tolvex {

// The ad service. It starts the ad SDK with the player's consent state, keeps one interstitial and one rewarded
// video loaded (a failed load is tried again 3 s later, a failed display or a closed ad reloads at once) and hands
// out what a watched rewarded video pays to the asker it was shown for.
//
// Each watched video keeps its own asker and payload and is paid once: with a server, on the first 0.01 s tick
// once connected (every reward waiting then is paid, in order); offline, at once.
class ADManager : public IADManager, public IService {
 public:
  static constexpr float ReloadDelay = 3.0f;
  static constexpr float ReconnectTick = 0.01f;

  void Reward(std::vector<std::string> parameters) override { _reward = std::move(parameters); }
  bool IsLoaded(Enumerators::AdsType type) const override;
  void ShowAD(Enumerators::AdsType type, Enumerators::AdsCaller caller) override;

  void Init() override;

  // The asker of the last ShowAD.
  Enumerators::AdsCaller adsCaller = Enumerators::AdsCaller::BREAKING_NEWS;
  // Rewards watched and not yet paid.
  std::size_t WaitingRewards() const { return _waiting.size(); }

 private:
  struct WatchedVideo {
    Enumerators::AdsCaller caller;
    std::vector<std::string> reward;
  };

  void OnSdkInitialized(int consentDialogState);
  void LoadInterstitial(const TimerParameters& = {});
  void LoadRewardedAd(const TimerParameters& = {});
  void OnInterstitialFailedEvent();
  void OnInterstitialDismissedEvent();
  void OnRewardedAdFailedEvent();
  void OnRewardedAdDismissedEvent();
  void OnRewardedAdReceivedRewardEvent();
  void StartAdsReconnectTimer(const TimerParameters&);
  void payWaiting();
  void DelayOfSeccessedReport(const WatchedVideo& video);

  std::vector<std::string> _reward;
  // The rewarded video last shown and what it pays, until its reward arrives (before or after it closes).
  std::optional<WatchedVideo> _showing;
  std::deque<WatchedVideo> _waiting;
  bool _isWaitingForConnection = false;
};

}  // namespace tolvex
