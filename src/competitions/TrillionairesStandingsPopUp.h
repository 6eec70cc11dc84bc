#pragma once

#include "competitions/StandingsBoard.h"
#include "player/TrillionairesData.h"

namespace tolvex {

// The trillionaires club standings: the players ranked by trillionaires crowns, opened above the legends page.
class TrillionairesStandingsPopUp : public StandingsPopUp<TrillionairesData> {
 public:
  TrillionairesStandingsPopUp();

 protected:
  engine::Event<const StandingsLists<TrillionairesData>&>& ListEvent() override;
  void FillRow(engine::GameObject& row, const TrillionairesData& record, bool mine) override;
  uint64_t ValueOf(const TrillionairesData& record) const override { return record.crownCount; }
  void Request() override;
};

}  // namespace tolvex
