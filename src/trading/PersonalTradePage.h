#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ITimerManager.h"
#include "core/Subscriptions.h"
#include "core/UIElement.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILineRenderer.h"
#include "player/BottomScroll.h"
#include "trading/NewsPanel.h"
#include "trading/StockPanel.h"

namespace tolvex {

class Item;
class Player;

// The page of the player's own simulated stocks: eleven stock tiles, the twelve news rows, the value of the holdings
// with its gain or loss, a cost-versus-value graph with the assistant's mood and the marker of the next vanity item,
// a blinking banner that asks for a stock, and the client strip. A tile opens the trade popups; the page itself
// changes no player data.
class PersonalTradePage : public UIElement {
 public:
  static constexpr int StockCount = 11;
  static constexpr int NewsRowCount = 12;
  // The graph's height for a relative gain of 1.
  static constexpr float TopBubblePos = 107.29f;
  // The lowest relative gain the graph draws.
  static constexpr float LowestGain = -0.6f;
  static constexpr float NewsRowHeight = 48.71f;
  static constexpr float NewsTopShadowFrom = 280.0f;
  static constexpr float NewsArrowsPeriod = 0.25f;
  static constexpr float SelectTextDelay = 0.2f;
  static constexpr float SelectTextBlink = 0.2f;
  static constexpr float SelectSentenceSeconds = 2.0f;
  static constexpr int SelectTextSteps = 7;
  static constexpr float BottomScrollStartDelay = 1.0f;
  static constexpr const char* SelectText = "<size=64><COLOR=#FFFF00FF>SELECT A STOCK</COLOR></size>";
  static constexpr const char* SelectSentence = "<COLOR=#FFFF00FF>SELECT A STOCK</COLOR> TO BUY OR SELL";
  // The hat on the assistant's mood pictures 0 to 3, and on picture 4.
  static constexpr engine::Vector3 HatPosition{-73.0f, 305.0f, 0.0f};
  static constexpr engine::Vector3 HatPositionLargeLoss{-48.0f, 179.0f, 0.0f};

  // The next-item check has run its one-time action; the trade result clears it.
  static inline bool isNextItemWasShown = false;

  // The assistant's mood picture for the relative gain `j`, or -1 to keep the one shown.
  static int GoldieFor(float j);
  // The graph-state picture for the relative gain `j` (already held at LowestGain and above).
  static int GraphStateFor(float j);
  // Writes the total gain or loss on the stock chosen for trading into `text`.
  static void SetTotalGainLoss(engine::Text& text);

  void Init() override;
  void Update() override {}
  void Show() override;
  void Hide() override;
  void Dispose() override;

  // The holdings summary and the graph.
  void SetData();
  // Builds the news rows under `parent` when one is given, then fills them from the player's news.
  void SetNews(const engine::GameObject* parent);
  void ShowLastNew();
  void CheckBuyNextItem();
  void CheckTutor();
  void SetBonusItem(const Item* item);
  void MakeGraph();

  void TimerToCheckNewsArrows(const TimerParameters& param);
  void TimerToChangeSelectText(const TimerParameters& param);
  void TimerToSetSelectText(const TimerParameters& param);
  void TimerToStartBottomScroll(const TimerParameters& param);

  const std::vector<std::shared_ptr<StockPanel>>& StockPanels() const { return _stockPanels; }
  BottomScroll* Strip() const { return _bottomScroll.get(); }

 private:
  void OnChangeStocks();
  void OnChangeNews();
  void OnSetPlayerEvent(const std::shared_ptr<Player>& player);
  void OnCanBuyNewItemEvent();
  void OnClickButtonMenu();
  void OnClickButtonHowToPlay();
  void StopTimers();

  engine::Ref<engine::GameObject> _page;
  engine::Ref<engine::GameObject> _newsArrowUp;
  engine::Ref<engine::GameObject> _newsArrowDown;
  engine::Ref<engine::GameObject> _panelTradingHalted;
  engine::Ref<engine::Text> _textSelectAStock;
  engine::Ref<engine::Text> _textMyStocks;
  engine::Ref<engine::Text> _textMyStocksChange;
  engine::Ref<engine::Text> _textMyStocksChangePercents;
  engine::Ref<engine::Text> _textCosts;
  engine::Ref<engine::Text> _textCurrentAccValue;
  engine::Ref<engine::Outline> _myStocksOutline;
  engine::Ref<engine::Image> _imageArrowStocks;
  engine::Ref<engine::Image> _imageGraph;
  engine::Ref<engine::Image> _imageGoldie;
  engine::Ref<engine::GameObject> _imageHat;
  engine::Ref<engine::GameObject> _newsParent;
  engine::Ref<engine::GameObject> _endGraphBubble;
  std::vector<std::shared_ptr<StockPanel>> _stockPanels;
  std::vector<std::shared_ptr<NewsPanel>> _newsPanels;
  int _textChangeCounter = 0;
  engine::Ref<engine::UILineRenderer> _graph;
  engine::Ref<engine::GameObject> _panelBonus;
  engine::Ref<engine::Image> _imageItem;
  engine::Ref<engine::Image> _imageItem1;
  std::unique_ptr<BottomScroll> _bottomScroll;
  Subscriptions _subs;
};

}  // namespace tolvex
