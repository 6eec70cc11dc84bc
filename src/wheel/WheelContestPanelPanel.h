#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/UIElement.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tolvex {

class TournamentPrize;

// The trade wheel's contest-mode panel: spins left, contest cash, rank, the time left and the first three prizes.
// Until it is built on its scene object (the page's Init) every operation does nothing.
class WheelContestPanelPanel {
 public:
  static constexpr std::size_t PrizeCount = 3;

  // One of the first three prizes.
  class PrizePanel {
   public:
    PrizePanel() = default;
    explicit PrizePanel(engine::GameObject& item);
    void SetPrize(const TournamentPrize& prize);
    // A contest with fewer prizes leaves the panel out.
    void Hide();

   private:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> _textText;
    engine::Ref<engine::Image> _imagePrize;
  };

  WheelContestPanelPanel() = default;
  virtual ~WheelContestPanelPanel() = default;
  WheelContestPanelPanel(const WheelContestPanelPanel&) = delete;
  WheelContestPanelPanel& operator=(const WheelContestPanelPanel&) = delete;

  // Builds the panel on `item` (hidden); `page` owns it.
  void Create(engine::GameObject& item, const std::weak_ptr<UIElement>& page);

  void ShowPanel();
  void UpdateContestPanel();
  virtual void SetSpin();
  void SetCash();
  void UpdateRank(int32_t rank);
  void TimeUpdate(engine::DateTime serverTime);

  void OnClickButtonRules();
  void OnClickButtonFullPrize();
  void OnClickButtonStandings();

 private:
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::Button> _buttonRules;
  engine::Ref<engine::Button> _buttonFullPrize;
  engine::Ref<engine::Button> _buttonStandings;
  engine::Ref<engine::Text> _textTimeLeft;
  engine::Ref<engine::Text> _textValue;
  engine::Ref<engine::Text> _textSpinsValue;
  engine::Ref<engine::Text> _textRank;
  std::array<PrizePanel, PrizeCount> _itemPrizes;
  engine::DateTime tournamentEndTime;
};

}  // namespace tolvex
