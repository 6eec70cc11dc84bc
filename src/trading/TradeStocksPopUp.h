#pragma once

#include "core/IServerTimeListener.h"
#include "core/UIElement.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace tolvex {

// The trade-mode chooser of the main menu: the trade wheel with the player's contest cash (two buttons), the trade
// wheel with a client's money (through the client chooser), or the personal trade. The contest button counts down
// to the end of the current contest.
class TradeStocksPopUp : public UIElement, public IServerTimeListener {
 public:
  static constexpr int TimerTextSize = 32;

  void Init() override;
  void Update() override {}
  void Show() override;
  void Hide() override;
  void Dispose() override {}

  // Writes the time left until the contest's end at `serverTime`; nothing once the end has passed, nothing while
  // the popup is hidden.
  void ServerTimeUpdate(engine::DateTime serverTime) override;

  engine::DateTime tournamentEndTime;

 private:
  void OnClickButtonIvestACotest();
  void OnClickButtonTradeIvest();
  void OnClickButtonTradeCliet();
  void OnClickButtonTradeMy();
  void OnClickButtonClose();
  static void OpenContestWheel();

  engine::Ref<engine::GameObject> _popup;
  engine::Ref<engine::GameObject> _panelActualTimer;
  engine::Ref<engine::GameObject> _imageAmazon;
  engine::Ref<engine::GameObject> _imageClient0;
  engine::Ref<engine::Text> _textTimer;
};

}  // namespace tolvex
