#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/ITimerManager.h"
#include "core/Subscriptions.h"
#include "engine/Color.h"
#include "engine/DateTime.h"
#include "engine/Delegate.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "player/BottomScroll.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

namespace tolvex {

class Client;
class Player;
class RealTimeStock;

// One card of the client strip: the real-stock competition card (-2), the contest card (-1), or a client's card
// with its status and mood colour, account value or countdown, pending message, commission dollar icon and one
// link of the daily chain in which every open client must be happy. It refreshes itself every game-clock second.
class ClientPanel : public BottomScroll::Card {
 public:
  enum class DailyBonusState { Yes = 0, No = 1, Tap = 2, Mark = 3 };

  // The daily-chain link of a client card: the links to the previous and the next client, and at the chain's
  // end the FC it pays once every open client is happy.
  class DailyBonus {
   public:
    explicit DailyBonus(engine::GameObject& panel);

    void SetState(DailyBonusState state, int32_t num);
    void Hide();
    // Once every open client is happy: today's date noted, the daily bonus asked for and its popup shown.
    static void CheckDaily();
    static int32_t GetFcValue();
    static void OnClickDaily();

    DailyBonusState shownState = DailyBonusState::Tap;

   private:
    engine::Ref<engine::GameObject> _panel;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Image> _buttonImage, _line1, _line2;
    engine::Ref<engine::Text> _text;
  };

  static constexpr engine::Color ContestColor{0.0f, 252.0f / 255.0f, 1.0f, 1.0f};
  static constexpr engine::Color RealStockColor{1.0f, 0.3f, 1.0f, 1.0f};
  static constexpr engine::Color Grey{0.5f, 0.5f, 0.5f, 1.0f};
  static constexpr float BlinkPeriod = 0.1f;
  static constexpr float SwapPeriod = 2.0f;
  static constexpr float SparkleLife = 5.0f;
  static constexpr int32_t CounterCap = 2'147'483'647;
  static constexpr int32_t CounterRestart = 2'147'482'647;
  static constexpr int32_t CounterEventAt = 10;

  // Fills the strip's copy `card` for the card `num` and refreshes it with the game clock. Throws
  // UIObjectMissing when the card lacks one of its widgets.
  ClientPanel(engine::GameObject& card, int32_t num);
  ~ClientPanel() override;
  ClientPanel(const ClientPanel&) = delete;
  ClientPanel& operator=(const ClientPanel&) = delete;

  void Dispose() override;
  void SetData(int32_t num, engine::DateTime serverTime);

  // The open gain or loss of the held real stocks at the market's prices. Holdings without a price, or whose price
  // has not moved, add nothing; nothing is written back.
  static float GetLossGain(const std::vector<RealTimeStock>& held, const std::vector<RealTimeStock>& market);
  // The colour as a 32-bit colour holds it.
  static engine::Color Quantized(engine::Color colour);

  void OnClickButtonAction();
  void OnClickButtonTrade();
  void OnClickButtonGo();
  void OnClickDollar();

 private:
  void OnServerTimeUpdate(engine::DateTime serverTime);
  void OnBlink(const TimerParameters& param);
  void OnSwap(const TimerParameters& param);
  void setContest();
  void setRealStock();
  void setClient(const Player& player, const Client& client, engine::DateTime serverTime);
  void SetColor_Button_Image(const Client& client);
  void colourFrame(engine::Color colour, bool withFace);
  void playSparkle();
  engine::Delegate<> tap(void (ClientPanel::*operation)(), std::string_view key);
  OnTimerHandler timer(void (ClientPanel::*operation)(const TimerParameters&), std::string_view key);

  int32_t _num;
  bool _firstShow = false;
  bool _disposed = false;
  // Handlers on the card's widgets hold this weakly, so a tap after Dispose does nothing.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  Subscriptions _subs;

  engine::Ref<engine::GameObject> _root;
  engine::Ref<engine::Image> _imageBorder;
  std::array<engine::Ref<engine::Image>, 3> _imagesDilyBorder;
  engine::Ref<engine::GameObject> _panelClient, _panelCard, _panelIFC;
  engine::Ref<engine::GameObject> _panelInvest, _panelPlayToWin;
  std::array<engine::Ref<engine::Image>, 2> _imagePrize;
  std::array<engine::Ref<engine::Text>, 2> _textScore;
  engine::Ref<engine::Button> _buttonAction, _buttonTrade, _buttonGO;
  engine::Ref<engine::Animator> _animatorAction, _animatorGO;
  engine::Ref<engine::Image> _imageColored, _imageCharacter;
  engine::Ref<engine::Text> _textAction, _textMessage;
  engine::Ref<engine::GameObject> _imageDolar;
  engine::Ref<engine::GameObject> _panelWinLoss, _textCloses;
  engine::Ref<engine::Text> _textWinLoss, _textMyStocksScore, _textRank, _textClosesIn;
  std::unique_ptr<DailyBonus> _dailyBonus;
};

}  // namespace tolvex
