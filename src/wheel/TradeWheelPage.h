#pragma once

#include "core/IServerTimeListener.h"
#include "core/RootElement.h"

namespace tolvex {

// The trade wheel page. The operations the wheel service calls do nothing until the page is built.
class TradeWheelPage : public RootElement, public IServerTimeListener {
 public:
  // The contest-mode panel with the spins left.
  class WheelContestPanelPanel {
   public:
    virtual ~WheelContestPanelPanel() = default;
    virtual void SetSpin() {}
  };

  TradeWheelPage();

  virtual void SetCompanys(bool isCheckWin, bool isNeedUpdateState) {
    (void)isCheckWin;
    (void)isNeedUpdateState;
  }
  virtual void ShowInvestment() {}
  virtual void ResetGoldie() {}
  virtual void Reset() {}
  virtual void SetBonuses() {}
  virtual void ShowWin() {}
  virtual void SetContestCash() {}
  virtual WheelContestPanelPanel& ContestPanel() { return _contestPanel; }
  void ServerTimeUpdate(engine::DateTime) override {}

 private:
  WheelContestPanelPanel _contestPanel;
};

}  // namespace tolvex
