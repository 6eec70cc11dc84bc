#pragma once

#include <string>

#include "competitions/StandingsBoard.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "player/IFCPowerRank.h"

namespace tolvex {

// The power rankings of the real-stock competition: the players by power score with their belts, and a panel
// telling what each belt is worth. The player's row shows its name in cyan.
class PowerRankingsPopUp : public StandingsPopUp<IFCPowerRank> {
 public:
  static constexpr engine::Color MyNameColor{0, 1, 1, 1};

  PowerRankingsPopUp();
  void Init() override;

  // The belt points line of the info panel, e.g. "Gold" padded, "=" and the points in yellow.
  static std::string BeltLine(const std::string& paddedName, int32_t points);

 protected:
  engine::Event<const StandingsLists<IFCPowerRank>&>& ListEvent() override;
  void FillRow(engine::GameObject& row, const IFCPowerRank& record, bool mine) override;
  void Request() override;

 private:
  void OnClickInfo();
  void OnClickInfoClose();

  engine::Ref<engine::GameObject> _panelInfo;
};

}  // namespace tolvex
