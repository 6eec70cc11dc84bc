#pragma once

#include "competitions/StandingsBoard.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "player/LegendsData.h"

namespace tolvex {

// The legends page: the players ranked by crowns, and the way into the trillionaires standings. Leaving it goes
// back to the state the player came from.
class LegendsPage : public StandingsPopUp<LegendsData> {
 public:
  // Set by whoever enters the legends to have the trillionaires standings open above the page; the page's next
  // Show consumes it.
  static inline bool isShowTrillionaires = false;

  LegendsPage();
  void Init() override;
  void Show() override;

 protected:
  engine::Event<const StandingsLists<LegendsData>&>& ListEvent() override;
  void FillRow(engine::GameObject& row, const LegendsData& record, bool mine) override;
  uint64_t ValueOf(const LegendsData& record) const override { return record.crownCount; }
  void Request() override;
  void OnClickButtonClose() override;

 private:
  void OnClickEnterTrillionaires();

  engine::Ref<engine::GameObject> _imageJoinObj, _textEnterObj;
};

}  // namespace tolvex
