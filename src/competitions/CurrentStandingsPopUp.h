#pragma once

#include "competitions/StandingsBoard.h"
#include "player/StandingsData.h"

namespace tolvex {

// The contest standings: the players ranked by contest cash in the running contest.
class CurrentStandingsPopUp : public StandingsPopUp<StandingsData> {
 public:
  CurrentStandingsPopUp();

 protected:
  engine::Event<const StandingsLists<StandingsData>&>& ListEvent() override;
  void FillRow(engine::GameObject& row, const StandingsData& record, bool mine) override;
  void Request() override;
};

}  // namespace tolvex
