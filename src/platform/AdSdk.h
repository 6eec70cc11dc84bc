#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace engine {

// The advertising mediation SDK: interstitial and rewarded videos by ad unit, the user-consent and
// age-restriction settings. Its callbacks come on the SDK's own thread.
class AdSdk {
 public:
  // The callbacks, each with the ad unit's identifier.
  struct Handlers {
    // The consent-dialog state: 0 not yet known, 1 applies, 2 does not apply.
    std::function<void(int consentDialogState)> initialized;
    std::function<void(const std::string&)> interstitialLoaded;
    std::function<void(const std::string&, int error)> interstitialLoadFailed;
    std::function<void(const std::string&, int error)> interstitialDisplayFailed;
    std::function<void(const std::string&)> interstitialHidden;
    std::function<void(const std::string&)> rewardedLoaded;
    std::function<void(const std::string&, int error)> rewardedLoadFailed;
    std::function<void(const std::string&, int error)> rewardedDisplayFailed;
    std::function<void(const std::string&)> rewardedDisplayed;
    std::function<void(const std::string&)> rewardedClicked;
    std::function<void(const std::string&)> rewardedHidden;
    std::function<void(const std::string&, const std::string& label, int amount)> rewardedReceivedReward;
  };

  virtual ~AdSdk() = default;

  // The SDK of the running engine: the installed one, else the scripted stand-in.
  static AdSdk& Current();
  static void Install(std::shared_ptr<AdSdk> sdk);

  virtual void SetHandlers(Handlers handlers) = 0;
  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void Initialize() = 0;
  virtual void SetHasUserConsent(bool consent) = 0;
  virtual void SetIsAgeRestrictedUser(bool restricted) = 0;

  virtual void LoadInterstitial(const std::string& unit) = 0;
  virtual bool IsInterstitialReady(const std::string& unit) const = 0;
  virtual void ShowInterstitial(const std::string& unit) = 0;
  virtual void LoadRewardedAd(const std::string& unit) = 0;
  virtual bool IsRewardedAdReady(const std::string& unit) const = 0;
  virtual void ShowRewardedAd(const std::string& unit) = 0;
};

// The stand-in: each ad kind answers as SdkScript says, on the SDK thread. A shown ad plays at once: the journal
// says "ad: interstitial UNIT shown" or "ad: rewarded UNIT shown"; a rewarded one pays its reward, and both then
// close ("ad: closed"). Nothing loads before Initialize.
class ScriptedAdSdk : public AdSdk {
 public:
  void SetHandlers(Handlers handlers) override;
  void SetSdkKey(const std::string& key) override { _hasKey = !key.empty(); }
  void Initialize() override;
  void SetHasUserConsent(bool consent) override;
  void SetIsAgeRestrictedUser(bool restricted) override;
  void LoadInterstitial(const std::string& unit) override { load(false, unit); }
  bool IsInterstitialReady(const std::string& unit) const override { return ready(false, unit); }
  void ShowInterstitial(const std::string& unit) override { show(false, unit); }
  void LoadRewardedAd(const std::string& unit) override { load(true, unit); }
  bool IsRewardedAdReady(const std::string& unit) const override { return ready(true, unit); }
  void ShowRewardedAd(const std::string& unit) override { show(true, unit); }

  // What the game set, for tests.
  bool HasUserConsent() const;
  bool IsAgeRestrictedUser() const;

 private:
  // Shared with the work on the SDK thread.
  struct State {
    mutable std::mutex mutex;
    bool initialized = false;
    bool consent = false;
    bool ageRestricted = true;
    std::string readyInterstitial;  // the unit whose ad is loaded; empty: none
    std::string readyRewarded;
  };
  void load(bool rewarded, const std::string& unit);
  bool ready(bool rewarded, const std::string& unit) const;
  void show(bool rewarded, const std::string& unit);

  std::shared_ptr<State> _state = std::make_shared<State>();
  std::shared_ptr<const Handlers> _handlers = std::make_shared<Handlers>();
  bool _hasKey = false;
};

}  // namespace engine
