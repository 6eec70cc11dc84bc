#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/UIElement.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/TimeSpan.h"
#include "engine/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "wheel/AccountGraph.h"
#include "wheel/ClientCardPanel.h"

namespace tolvex {

class Client;

// The trade wheel's client-mode panel: the client's bonus challenge or red-zone warning, the per-hour commission
// meter with its clock, and the account graph of the client's recorded values with the preview of a winning stake.
class WheelClientPanelPanel {
 public:
  static constexpr std::size_t MeterLabelCount = 7;
  static constexpr float startPosition = -70.0f;
  static constexpr float shag = 31.5f;
  // The end bubble's height at the top of the graph, in this panel.
  static constexpr float EndBubbleScale = 215.0f;

  // Builds the panel on `item` (hidden).
  explicit WheelClientPanelPanel(engine::GameObject& item);

  void ShowPanel();
  void UpdateClientCard();
  void SetClientMessage();
  void SetClientRedMessage();
  void SetStartValue(int64_t cash);
  void SetPerHourText();
  void SetGraph();
  void SetSliderPosition(bool shr);
  void UpdateClientData(bool shr);
  void Reset();
  void SetInvestGraph(int64_t invest);
  void SetEndPointPosition(float value);
  void SetEndValue(int64_t cash);
  void TimeUpdate(engine::DateTime serverTime);

 private:
  static Client* client();
  void writeBonusMessage(engine::TimeSpan left);
  void writeRedMessage(const Client& client, engine::TimeSpan left);
  void showBonus(bool shown);
  void setGraphBackground(std::size_t state);

  engine::Ref<engine::GameObject> panel;
  std::shared_ptr<ClientCardPanel> _panelClientCardParent;
  std::unique_ptr<AccountGraph> _graph;
  engine::Ref<engine::GameObject> _panelTolvexGoldenIconParent;
  engine::Ref<engine::GameObject> _panelSlide;
  engine::Ref<engine::Image> _imageSlide;
  engine::Ref<engine::GameObject> _panelBonusChallenge;
  engine::Ref<engine::Image> _imageGraph;
  engine::Ref<engine::Text> _textTxtFirstPart;
  engine::Ref<engine::Text> _textBonus;
  engine::Ref<engine::Text> _tolvexClockText;
  std::array<engine::Ref<engine::Text>, MeterLabelCount> _itemTolvexMeterText;
  int64_t defCash = 0;
  int32_t multiplier = 0;
};

}  // namespace tolvex
