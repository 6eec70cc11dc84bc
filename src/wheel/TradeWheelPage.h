#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/Enumerators.h"
#include "core/IServerTimeListener.h"
#include "core/ITimerManager.h"
#include "core/Subscriptions.h"
#include "core/UIElement.h"
#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/BottomScroll.h"
#include "wheel/ClientInvestmentPanel.h"
#include "wheel/GoldiePanelPanel.h"
#include "wheel/LogoPanel.h"
#include "wheel/WheelClientPanelPanel.h"
#include "wheel/WheelContestPanelPanel.h"
#include "wheel/WheelPageRules.h"

namespace tolvex {

// The trade wheel page, the game's main play: the player stakes a client's money (client mode) or the contest cash
// (contest mode) on up to three companies, spins the sixteen-slot wheel or turns it by hand, stops it sooner with a
// tap, and sees the slot under the marker settled by the wheel service, the assistant's and the client's reaction
// and any bonus won.
class TradeWheelPage : public UIElement, public IServerTimeListener {
 public:
  using WheelContestPanelPanel = tolvex::WheelContestPanelPanel;

  // The spin's phases as the page runs them; Idle when the wheel stands.
  enum class Phase { Idle, WindUp, Fast, Braking, VibrateForward, VibrateBack, Settling };

  static constexpr std::size_t SlotCount = WheelPageRules::SlotCount;
  static constexpr float WindUpSpeed = 10.0f;
  static constexpr float WindUpSeconds = 0.2f;
  static constexpr int32_t FastSeconds = 2;
  static constexpr float FastSoundPeriod = 0.28f;
  static constexpr float SlowSoundPeriod = 0.45f;
  static constexpr float VibrateSeconds = 0.1f;
  static constexpr float LogoCheckSeconds = 2.0f;

  // The next-vanity-item offer was considered once in this run.
  static inline bool isNextItemWasShown = false;

  TradeWheelPage() = default;

  // UIElement
  void Init() override;
  void Update() override;
  void Show() override;
  void Hide() override;
  void Dispose() override;

  // Called by the wheel service.
  virtual void SetCompanys(bool isCheckWin, bool isNeedUpdateState);
  virtual void ShowInvestment();
  virtual void ResetGoldie();
  virtual void Reset();
  virtual void SetBonuses();
  virtual void ShowWin();
  virtual void SetContestCash();
  virtual WheelContestPanelPanel& ContestPanel() { return _prefabWheelContestPanel; }
  void ServerTimeUpdate(engine::DateTime serverTime) override;

  // Called by the nested panels, and after a bonus is paid.
  void UpdateClientGraph();
  void SetInvestGraph(int64_t invest);
  void UpdateGoldie(uint64_t invest, int32_t comp);
  void CheckBonusCash();

  void SetWheel();
  void SetAnimators(bool activate, bool getPrize, bool isInvest);

  // Handlers.
  void OnClickButtonInvest();
  void OnClickButtonTrade();
  void OnClickButtonHomeButtonParent();
  void OnClickButtonPrizeList();
  void OnClickButtonbuttonStandings();
  void OnChangePlayerRankEvent(int32_t rank);
  void OnCanBuyNewItemEvent();

  // Timer callbacks.
  void WaitSetParent(const TimerParameters&);
  void TimerToStartBottomScroll(const TimerParameters&);
  void SpinActivate(const TimerParameters& parameters);
  void Vibrate(const TimerParameters& parameters);
  void WaitHideFlash(const TimerParameters&);
  void WaitWin(const TimerParameters&);
  void WaitBonus(const TimerParameters&);
  void WaitBonusCash(const TimerParameters&);

  // What a test or the screen reads of the spin.
  Phase SpinPhase() const { return _phase; }
  float WheelAngle() const;
  int32_t WinningSlot() const { return _posN; }
  int32_t StartSpeed() const { return _startSpeed; }
  int32_t StopSpeed() const { return _stopSpeed; }
  float TimeStop() const { return _timeStop; }
  float Speed() const { return _speed; }
  bool Blocked() const { return _block; }
  GoldiePanelPanel* Goldie() const { return _prefabGoldiePanel.get(); }
  ClientInvestmentPanel* Investment() const { return _prefabClientInvestment.get(); }
  WheelClientPanelPanel* ClientPanel() const { return _prefabWheelClientPanel.get(); }
  FreeTolvexCashDisplayParentPanel* FreeFc() const { return _prefabFreeTolvexCashDisplayParent.get(); }

 private:
  void Swipe();
  void Spin();
  void CheckWin();
  void CheckTutor();
  void CheckBuyNextItem();
  // The early stop of a tap on the wheel or on Invest.
  void TapToStop();
  void brake(float dt);
  void turn(float degrees);
  void restart(void (TradeWheelPage::*loop)(const TimerParameters&), Phase phase);
  void stopTimers(std::initializer_list<void (TradeWheelPage::*)(const TimerParameters&)> callbacks);
  float pointerAngle() const;
  int32_t stakedCount() const;
  bool bonusCounts(int32_t bonus) const;
  // Fills and shows the bonus popup; false when the state has none.
  bool showBonusPopup(Enumerators::BonusNames bonus, int64_t amount);
  // Shows the contest notice; false when the state has none.
  bool showCantSpin(bool isNoSpins);
  void writeWheelState();
  // The client's challenge bonus, when this spin reached it.
  void showChallengeBonus();
  // After a reset: the tiles, the Invest button, the slots and their bonuses drawn again, input open.
  void redrawPlay();

  engine::Ref<engine::GameObject> _page;
  engine::Ref<engine::GameObject> _panelSpinningWheel;
  engine::Ref<engine::GameObject> _panelWheelMarker;
  engine::Ref<engine::Image> _panelInnerFlash;
  engine::Ref<engine::Image> _panelOuterFlash;
  engine::Ref<engine::GameObject> _panelFullscreenTutorial;
  engine::Ref<engine::GameObject> _panelTradingHalted;
  engine::Ref<engine::Button> _buttonInvest;
  engine::Ref<engine::Button> _buttonHomeButtonParent;
  engine::Ref<engine::Button> _buttonTrade;
  engine::Ref<engine::Text> _textCount;
  engine::Ref<engine::Text> _textWheelState;
  std::array<engine::Ref<engine::Image>, SlotCount> _itemBonus;
  std::array<engine::Ref<engine::Image>, SlotCount> _itemStock;
  std::array<std::unique_ptr<LogoPanel>, 3> _logoPanel;
  std::unique_ptr<ClientInvestmentPanel> _prefabClientInvestment;
  std::unique_ptr<WheelClientPanelPanel> _prefabWheelClientPanel;
  WheelContestPanelPanel _prefabWheelContestPanel;
  std::unique_ptr<GoldiePanelPanel> _prefabGoldiePanel;
  std::unique_ptr<FreeTolvexCashDisplayParentPanel> _prefabFreeTolvexCashDisplayParent;
  std::unique_ptr<BottomScroll> _bottomScroll;
  // The my-stocks tile, a scene component of a part above this one (an IScenePanel).
  engine::Ref<engine::Component> _stockPanel;
  engine::Ref<engine::Animator> _animatorButton;
  engine::Ref<engine::Animator> _animatorClientCard;
  Subscriptions _subs;

  float _baseAngle = 0.0f;
  bool _dragging = false;
  std::array<float, SlotCount> posZ = WheelPageRules::SlotAngles();
  bool _block = false;
  bool _showBonus = false;
  int32_t _startSpeed = 0;
  int32_t _time = FastSeconds;
  int32_t _posN = 0;
  int32_t _stopSpeed = 0;
  int32_t _bonusLvl = 0;
  float _speed = 0.0f;
  float _timer = 0.0f;
  float _timeStop = 0.0f;
  Enumerators::ClientMod _mod = Enumerators::ClientMod::HAPPY;
  bool stopSpin = false;
  float timer = 0.0f;
  float spinSound = 0.0f;
  float spintSoundTime = FastSoundPeriod;
  Phase _phase = Phase::Idle;
};

}  // namespace tolvex
