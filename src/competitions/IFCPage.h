#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "competitions/IFCStockPanel.h"
#include "core/ITimerManager.h"
#include "core/Subscriptions.h"
#include "core/UIElement.h"
#include "engine/Color.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/BottomScroll.h"
#include "player/IFCTitleHolders.h"

namespace tolvex {

class Player;
class StockSend;

// The page of the daily competition on real listed stocks: a tile per stock, the player's buying power, power
// rank, invested total, summed change and score, the three title holders, the countdown to the exchange's next
// close or opening and a blinking banner. While the exchange is closed an overlay covers the tiles and shows the
// figures of the last daily summary.
class IFCPage : public UIElement {
 public:
  static constexpr float BottomScrollStartDelay = 1.0f;
  static constexpr int BlinkSteps = 7;

  // One of the three title holder panels.
  class TitleHolderPanel {
   public:
    explicit TitleHolderPanel(engine::GameObject& panel);
    void SetFields(const IFCTitleHolders& titleHolders);

   private:
    engine::Ref<engine::GameObject> _panel;
    engine::Ref<engine::Text> _textPlayerName;
    engine::Ref<engine::Text> _textGainLoss;
    engine::Ref<engine::Text> _textScore;
  };

  void Init() override;
  void Update() override {}
  void Show() override;
  void Hide() override;
  void Dispose() override;

  void OnServerTimeUpdate(engine::DateTime time);
  void OnChangeStocks();
  void OnChangePlayer(const std::shared_ptr<Player>& player);
  void TimerToStartBottomScroll(const TimerParameters& param);
  void TimerToChangeSelectText(const TimerParameters& param);
  void TimerToSetSelectText(const TimerParameters& param);

  // The buying power; the real-stock trade result flies its bills from or to it.
  engine::Ref<engine::Text> textNetWorthAmount;

 private:
  void SetFields();
  void ShowText();
  float SetTotalInvestedAndChanceGetLossGain();
  void SetLossGain(float lossGain);
  void showSummary(const StockSend& summary);
  void showChange(float change);
  void showScore(float score);
  void fillTitleHolders();
  // The page leaves the closed state it was shown in: the overlay goes and the live figures return.
  void turnOpen();
  void showOverlay(bool shown);
  void enableAction(bool enabled);
  void stopTimers();

  void OnClickButtonArrow();
  void OnClickButtonHowToPlay();
  void OnClickButtonNetWorthTut();
  void OnClickButtonRankings();
  void OnClickButtonMenu();
  void OnClickButtonDone();
  void OnClickButtonInfo();
  void OnClickButtonAction();

  engine::Ref<engine::GameObject> _page;
  engine::Ref<engine::GameObject> _panelClosed;
  engine::Ref<engine::GameObject> _panelInfo;
  engine::Ref<engine::GameObject> _panelOpen;
  engine::Ref<engine::GameObject> _panelClose;
  engine::Ref<engine::CanvasGroup> _tilesInput;
  engine::Ref<engine::Button> _buttonAction;
  engine::Ref<engine::Text> _textClosesCaption;
  engine::Ref<engine::Text> _textClosesIn;
  engine::Ref<engine::Text> _textSelectAStock;
  engine::Ref<engine::Text> _textTotal;
  engine::Ref<engine::Text> _textChanceText;
  engine::Ref<engine::Text> _textChance;
  engine::Ref<engine::Text> _textRank;
  engine::Ref<engine::Text> _textWinLoss;
  engine::Ref<engine::Text> _textOPIn;
  engine::Ref<engine::Text> _textMyStocksScore;
  engine::Ref<engine::Image> _imageArrow;
  std::vector<TitleHolderPanel> _titleHolderPanels;
  std::vector<std::shared_ptr<IFCStockPanel>> _stockPanels;
  std::unique_ptr<BottomScroll> _bottomScroll;
  int32_t _textChangeCounter = 0;
  bool _showClose = false;
  std::string s;
  std::string ss;
  bool _reportedMissingQuote = false;
  std::optional<engine::Color> _actionColor;
  Subscriptions _subscriptions;
};

}  // namespace tolvex
