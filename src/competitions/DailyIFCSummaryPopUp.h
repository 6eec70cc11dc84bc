#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CloseOnFade.h"
#include "core/UIElement.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/IGlobalMessage.h"
#include "player/StockSend.h"

namespace tolvex {

class Player;

// The result of the player's last day of the real-stock competition, from the newest stock message of the
// mailbox: the date, the rank, the gain or loss and the vanity items lost. Showing it marks the message read.
class DailyIFCSummaryPopUp : public CloseOnFade, public UIElement {
 public:
  // The newest stock message and the summary it carries.
  struct Summary {
    int32_t index = 0;  // in the mailbox's list of stock messages
    std::shared_ptr<IGlobalMessage> message;
    StockSend data;
  };
  // None without a stock message; a message whose summary cannot be read is reported and counts as none.
  static std::optional<Summary> NewestSummary(const Player& player);
  // Whether the home page opens the popup: the newest summary has not been seen.
  static bool IsUnread(const Player& player);
  // "Monday March 2, 2020".
  static std::string DateText(engine::DateTime date);
  // The left inset of the row of lost items for `count` of them; none for no items.
  static std::optional<int> RowInset(std::size_t count);

  void Init() override;
  void Update() override {}
  void Show() override;
  void Hide() override;
  void Dispose() override {}

 private:
  void SetFields();
  void fillRow(const std::vector<StockItem>& lostItems);
  void OnClickButtonClose();
  void OnClickButtonFullResult();
  void OnClickButtonSeeWhy();
  void OnClickButtonBack();

  engine::Ref<engine::GameObject> _panelInvested;
  engine::Ref<engine::GameObject> _panelSee;
  engine::Ref<engine::GameObject> _panelResult;
  engine::Ref<engine::GameObject> _panelLostItems;
  engine::Ref<engine::GameObject> _panelPanelItems;
  engine::Ref<engine::GameObject> _panelPanelItem;
  engine::Ref<engine::GameObject> _panelPanelArrows;
  engine::Ref<engine::GameObject> _panelRank;
  engine::Ref<engine::Text> _textYouInvested;
  engine::Ref<engine::Text> _textLossLabel;
  engine::Ref<engine::Text> _textLoss;
  engine::Ref<engine::Text> _textRank;
  std::vector<engine::Ref<engine::Image>> items;
  std::vector<engine::Ref<engine::Image>> girls;
  engine::Ref<engine::Button> buttonClose;
  engine::Ref<engine::Button> _buttonFullResult;
  engine::Ref<engine::Button> _buttonSeeWhy;
};

}  // namespace tolvex
