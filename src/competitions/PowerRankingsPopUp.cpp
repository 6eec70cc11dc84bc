/*
 * Adds to the standings board an info panel of belt values, its own row layout, and its own list
 * event and request. Init lets the base bind the lists first, then writes the belt texts and hooks
 * the info buttons. After that the base drives everything: Show and player changes lead to
 * Request, the answer comes through ListEvent, and FillRow is called for each record to be shown.
 */
#include "competitions/PowerRankingsPopUp.h"

#include "content/ContentTables.h"
#include "core/INetworkManager.h"
#include "core/MM.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "core/WeakTap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tolvex {

namespace {

std::string money(uint64_t value) { return Utilites::FormatLargeNumbers(value, false, 1, 0); }

}  // namespace

// The done button, closing on the fade and the keeping of zero records stay at the layout's
// defaults, so Panel_Back/Button_Done is looked up here too.
PowerRankingsPopUp::PowerRankingsPopUp()
    : StandingsPopUp(StandingsLayout{.root = "PowerRankingsPopUp",
                                     .closeKey = Enumerators::UIElementEnum::POPUP_MY_STOCKS_STANDINGS,
                                     .scrollMy = "Panel_Back/Scroll_PowerRankingsMy",
                                     .scrollTop = "Panel_Back/Scroll_PowerRankingsTop",
                                     .rowTemplate = "Panel_PowerRankings"}) {}

// Points of 50 give the name as passed, then "=  <color=#FFFF00FF>50</color>"; the padding is the
// caller's, and nothing is trimmed or added.
std::string PowerRankingsPopUp::BeltLine(const std::string& paddedName, int32_t points) {
  std::string line = paddedName;
  line.append("=  <color=#FFFF00FF>").append(std::to_string(points)).append("</color>");
  return line;
}

void PowerRankingsPopUp::Init() {
  // Has to run first: it finds the root that Root() returns, which is dereferenced on the next
  // line.
  StandingsBoard::Init();
  engine::GameObject& root = *Root();
  _panelInfo = &UILookup::Child(root, "Panel_Info");
  const auto& points = ContentTables::Shared().playerDefaults.beltPTS;
  UILookup::Widget<engine::Text>(root, "Panel_Info/Panel_Container/Container_Header2/Image_BeltG/Text_Max")
      .SetText(BeltLine("Gold                  ", points[0]));
  UILookup::Widget<engine::Text>(root, "Panel_Info/Panel_Container/Container_Header2/Image_BeltS/Text_Max")
      .SetText(BeltLine("Silver                ", points[1]));
  UILookup::Widget<engine::Text>(root, "Panel_Info/Panel_Container/Container_Header2/Image_BeltB/Text_Max")
      .SetText(BeltLine("Bronze               ", points[2]));
  UILookup::Widget<engine::Button>(root, "Panel_Back/Button_Info")
      .onClick.AddListener(WeakTap(this, &PowerRankingsPopUp::OnClickInfo, "info"));
  const engine::Delegate<> infoClose = WeakTap(this, &PowerRankingsPopUp::OnClickInfoClose, "infoClose");
  UILookup::Widget<engine::Button>(root, "Panel_Info/Panel_Container/Button_Close").onClick.AddListener(infoClose);
  UILookup::Widget<engine::Button>(root, "Panel_Info/Panel_Container/Button_OK").onClick.AddListener(infoClose);
}

void PowerRankingsPopUp::OnClickInfo() {
  if (engine::GameObject* panel = _panelInfo.Get()) panel->SetActive(true);
}

void PowerRankingsPopUp::OnClickInfoClose() {
  if (engine::GameObject* panel = _panelInfo.Get()) panel->SetActive(false);
}

engine::Event<const StandingsLists<IFCPowerRank>&>& PowerRankingsPopUp::ListEvent() {
  return MM::PlayerManager().ChangePowerRankedEvent();
}

void PowerRankingsPopUp::FillRow(engine::GameObject& row, const IFCPowerRank& record, bool mine) {
  // Ranks count from 0, so rank 0 reads #1.
  UILookup::Widget<engine::Text>(row, "Text_Place").SetText("#" + money(record.rank + 1));
  auto& name = UILookup::Widget<engine::Text>(row, "Text_Id");
  name.SetText(ShownName(record.name));
  // Marks the name alone and leaves the background as it is, unlike FillStandardRow. Other rows
  // need no reset because each is a fresh copy of the template.
  if (mine) name.SetColor(MyNameColor);
  UILookup::Widget<engine::Text>(row, "Text_GoldScore").SetText(money(record.gBelt));
  UILookup::Widget<engine::Text>(row, "Text_SilverScore").SetText(money(record.sBelt));
  UILookup::Widget<engine::Text>(row, "Text_BronzeScore").SetText(money(record.bBelt));
  UILookup::Widget<engine::Text>(row, "Text_PowerScore").SetText(money(record.score));
}

void PowerRankingsPopUp::Request() { MM::NetworkManager().Request_GetPowerRanked(true, {}); }

}  // namespace tolvex
