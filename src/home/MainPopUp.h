#pragma once

#include <cstdint>
#include <string>

#include "core/ITimerManager.h"
#include "core/ITopBarView.h"
#include "core/Subscriptions.h"
#include "core/UIElement.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace tolvex {

// The top bar over the home, inbox, wheel, personal-trade and competition pages: the Tolvex cash taking turns
// every 4 s with the player's my-stocks rank, the FC, the vials with their refill countdown, the crowns and, on
// the home screen, the trillionaires crowns. Collected commission flies as bills from the tapped dollar icon to
// the cash, which counts up to the new amount.
class MainPopUp : public UIElement, public ITopBarView {
 public:
  // Seconds between two turns of the cash and the rank.
  static constexpr float SwapSeconds = 4.0f;
  // The swap clock's value after a pin: the next turn comes this much later than a regular one.
  static constexpr float PinnedTimer = -2.0f;
  // The period of the cross-fade timers, and how fast they fade (opacity per second).
  static constexpr float FadePeriod = 0.01f;
  static constexpr float FadeSpeed = 4.0f;
  // From the collection's echo to the count-up's start.
  static constexpr float CountUpDelay = 0.3f;

  // The count-up's rules for an amount: one step every `period` seconds (at most one a frame), `step` at a time.
  static float CountUpPeriod(uint64_t amount);
  static uint64_t CountUpStep(uint64_t amount);

  void Init() override;
  void Update() override;
  void Show() override;
  void Hide() override;
  void Dispose() override;

  // ITopBarView
  void SetDegCash() override;
  void ActivateCrown(bool value) override;
  void GetCash() override;
  engine::GameObject* CashText() override;

  void UpdateRank(int32_t rank);

  // The Tolvex cash at the start of a count-up, then its running value; and the amount being counted up.
  uint64_t defCash = 0;
  uint64_t razn = 0;
  // The Tolvex cash; money flies to and from it.
  engine::Ref<engine::Text> textTolvexCashCount;

 private:
  void OnSyncPlayerDataEvent(const std::string& action);
  void OnChangeMyStocksRankEvent(int32_t rank);
  void OnServerTimeUpdate(engine::DateTime time);

  void OnClickTolvex();
  void OnClickButtonGetFC();
  void OnClickButtonPlusVials();
  void OnClickButtonCrown();
  void OnClickButtonTrillionairesCrown();
  void OnClickButtonStandings();

  void ShowTolvex();
  void ShowRank();
  void HideTolvex();
  void WaitActivate(const TimerParameters& param);
  void WaitHide(const TimerParameters& param);
  void StartCounterTolvexCash(const TimerParameters& param);
  void CounterTolvexCash(const TimerParameters& param);

  void startFade(bool toCash);
  void collect();
  void writeCash();
  void writeCrowns();
  void writeFCAndVials();
  void requestRank();
  void showTrillionairesPanel();
  void stopTimers();
  bool wheelPlaysClient() const;

  engine::Ref<engine::GameObject> _root;
  engine::Ref<engine::GameObject> _panelTolvex;
  engine::Ref<engine::GameObject> _panelPlayer;
  engine::Ref<engine::GameObject> _panelCrown;
  engine::Ref<engine::GameObject> _panelTrillionairesCrown;
  engine::Ref<engine::CanvasGroup> _groupTolvex;
  engine::Ref<engine::CanvasGroup> _groupPlayer;
  engine::Ref<engine::GameObject> _buttonPlusVials;
  engine::Ref<engine::Text> _textNumber;
  engine::Ref<engine::Text> _textCrownCount;
  engine::Ref<engine::Text> _textTrillionairesCount;
  engine::Ref<engine::Text> _textFCCount;
  engine::Ref<engine::Text> _textVialsCount;
  engine::Ref<engine::Text> _textVialsCounter;

  float _timer = 0;
  float _time = SwapSeconds;
  float _waitTime = 0;
  bool _tolvex = true;
  bool _stopClick = false;
  // What the running cross-fade brings in: the cash (true) or the rank.
  bool _fadeToCash = true;

  Subscriptions _subscriptions;
  Subscriptions _clockSubscription;
};

}  // namespace tolvex
