/*
 * Connects the shared standings popup to the running contest: it names the root and close key,
 * supplies the player manager's standings event, sends the standings request and fills each row
 * with the record's contest cash.
 */
#include "competitions/CurrentStandingsPopUp.h"

#include "core/INetworkManager.h"
#include "core/MM.h"

namespace tolvex {

CurrentStandingsPopUp::CurrentStandingsPopUp()
    : StandingsPopUp(StandingsLayout{.root = "CurrentStandingsPopUp",
                                     .closeKey = Enumerators::UIElementEnum::POPUP_CURRENT_STANDINGS}) {}

engine::Event<const StandingsLists<StandingsData>&>& CurrentStandingsPopUp::ListEvent() {
  return MM::PlayerManager().ChangeStandingsEvent();
}

void CurrentStandingsPopUp::FillRow(engine::GameObject& row, const StandingsData& record, bool mine) {
  FillStandardRow(row, record.rank, record.name, mine, "Text_Credits", record.contestCash);
}

void CurrentStandingsPopUp::Request() { MM::NetworkManager().Request_GetStandings(true, {}); }

}  // namespace tolvex
