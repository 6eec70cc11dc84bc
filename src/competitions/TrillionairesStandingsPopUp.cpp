/*
 * Plugs the trillionaires records into the shared standings popup. The constructor hands the base
 * its scene names and switches, and the overrides give it the event that carries the lists, the
 * texts of a row and the server request.
 */
#include "competitions/TrillionairesStandingsPopUp.h"

#include "core/INetworkManager.h"
#include "core/MM.h"

namespace tolvex {

TrillionairesStandingsPopUp::TrillionairesStandingsPopUp()
    : StandingsPopUp(StandingsLayout{.root = "TrillionairesStandingsPopUp",
                                     .closeKey = Enumerators::UIElementEnum::POPUP_TRILLIONAIRES_STANDINGS,
                                     .doneButton = "Button_Done",
                                     .fadeCloses = false,
                                     .skipsZero = true}) {}

engine::Event<const StandingsLists<TrillionairesData>&>& TrillionairesStandingsPopUp::ListEvent() {
  return MM::PlayerManager().ChangeTrillionairesEvent();
}

// The score text is the crown count, the same number ValueOf reports to the base.
void TrillionairesStandingsPopUp::FillRow(engine::GameObject& row, const TrillionairesData& record, bool mine) {
  FillStandardRow(row, record.rank, record.name, mine, "Text_Score", record.crownCount);
}

void TrillionairesStandingsPopUp::Request() { MM::NetworkManager().Request_GetTrillionaires(true, {}); }

}  // namespace tolvex
