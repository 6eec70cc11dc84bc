#pragma once

#include "competitions/StandingsBoard.h"
#include "engine/Color.h"
#include "player/MyStocksStandingsData.h"

namespace tolvex {

// The my-stocks standings: the players ranked by my-stocks score, with their crowns and trillionaires crowns.
class MyStocksStandingsPopUp : public StandingsPopUp<MyStocksStandingsData> {
 public:
  static constexpr engine::Color FirstPlaceColor = engine::Color::Yellow();
  static constexpr engine::Color PlaceColor{0.3f, 1, 0, 1};

  MyStocksStandingsPopUp();

 protected:
  engine::Event<const StandingsLists<MyStocksStandingsData>&>& ListEvent() override;
  void FillRow(engine::GameObject& row, const MyStocksStandingsData& record, bool mine) override;
  void Request() override;
};

}  // namespace tolvex
