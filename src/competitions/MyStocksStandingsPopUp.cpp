/*
 * Supplies the my-stocks records to the shared standings board: which event brings the lists, how
 * they are requested and how a record fills a row. The standard part of a row is left to
 * FillStandardRow, and the place colour and two crown counts are added after it.
 */
#include "competitions/MyStocksStandingsPopUp.h"

#include "core/INetworkManager.h"
#include "core/MM.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "engine/ui/Text.h"

namespace tolvex {

namespace {

// A count with its icon, both hidden when there is none.
void showCount(engine::GameObject& row, const char* image, const char* text, uint64_t count) {
  // Switched both ways, so a row filled again with another record does not keep an earlier icon.
  UILookup::Child(row, image).SetActive(count != 0);
  engine::GameObject& label = UILookup::Child(row, text);
  label.SetActive(count != 0);
  if (count != 0) label.GetComponent<engine::Text>()->SetText(Utilites::FormatLargeNumbers(count, false, 1, 0));
}

}  // namespace

MyStocksStandingsPopUp::MyStocksStandingsPopUp()
    : StandingsPopUp(StandingsLayout{.root = "MyStocksStandingsPopUp",
                                     .closeKey = Enumerators::UIElementEnum::POPUP_MY_STOCKS_STANDINGS,
                                     .doneButton = "Button_Done"}) {}

engine::Event<const StandingsLists<MyStocksStandingsData>&>& MyStocksStandingsPopUp::ListEvent() {
  return MM::PlayerManager().ChangeStocksStandingsEvent();
}

void MyStocksStandingsPopUp::FillRow(engine::GameObject& row, const MyStocksStandingsData& record, bool mine) {
  FillStandardRow(row, record.rank, record.name, mine, "Text_Credits", record.stocks);
  // Ranks count from 0, so rank 0 is first place and turns yellow, while rank 1 gets PlaceColor.
  UILookup::Widget<engine::Text>(row, "Text_Place").SetColor(record.rank == 0 ? FirstPlaceColor : PlaceColor);
  showCount(row, "Image_Crown", "Text_Crowns", record.crowns);
  showCount(row, "Image_Trillionaires", "Text_Trillionaires", record.trillionaires);
}

void MyStocksStandingsPopUp::Request() { MM::NetworkManager().Request_GetMyStocksStandings(true, {}); }

}  // namespace tolvex
