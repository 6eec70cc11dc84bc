/*
 * Checks the ranking lists and the crown popups, from pure calculations up to whole scenes. The
 * first tests call static functions for the scroll position, the shown name and the crown count
 * without a scene. The others start with or without a server, enter a scene and open a page or
 * popup. With a server that records a request by name; the test then plays the reply by setting
 * data on the player service and reads the rows that result. Data ranks start at 0 while the shown
 * places start at 1.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "competitions/LegendsPage.h"
#include "competitions/MyStocksStandingsPopUp.h"
#include "competitions/PowerRankingsPopUp.h"
#include "competitions/PrestigeTimePopUp.h"
#include "competitions/StandingsBoard.h"
#include "core/IUIManager.h"
#include "core/Utilites.h"
#include "engine/input/UIInput.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/NetworkManager.h"
#include "player/GameServicesFixture.h"
#include "player/LegendsData.h"
#include "player/StandingsData.h"

namespace competitionstest {
namespace {

using engine::UIInput;
using engine::UIInputResult;
using tolvex::StandingsBoard;
using tolvex::Enumerators::ApplicationState;
using Key = tolvex::Enumerators::UIElementEnum;

// n is the player's row, counted from 0. Rows 0 to 3 leave the list at 10, row 4 gives 115, each
// further row adds 100 up to 1215 at row 15, and from row 16 on the value stays at 1225.
TEST(StandingsScrollTest, MovesFurtherAsThePlayerStandsLowerAndStopsAtTheEnd) {
  const float expected[] = {10, 10, 10, 10, 115, 215, 315, 415, 515, 615, 715,
                            815, 915, 1015, 1115, 1215, 1225, 1225, 1225, 1225, 1225};
  for (int n = 0; n <= 20; ++n) {
    EXPECT_EQ(StandingsBoard::ScrollY(n), expected[n]) << n;
    if (n > 0) {
      // Besides the exact values, a lower row must never scroll back up.
      EXPECT_GE(StandingsBoard::ScrollY(n), StandingsBoard::ScrollY(n - 1)) << n;
    }
  }
}

TEST(StandingsNameTest, MarkupIsShownAsTextAndLongNamesAreCut) {
  // A missing name becomes an empty text, so a row can be filled without a check of its own.
  EXPECT_EQ(StandingsBoard::ShownName(std::nullopt), "");
  EXPECT_EQ(StandingsBoard::ShownName(std::string("ann_2")), "ann_2");
  const std::string tagged = StandingsBoard::ShownName(std::string("<size=500>big</size>"));
  EXPECT_EQ(tagged.find('<'), std::string::npos);
  // If stripping markup changes nothing, no tag has survived that the text component would act on.
  EXPECT_EQ(engine::Text::StripMarkup(tagged), tagged);
  EXPECT_EQ(StandingsBoard::ShownName(std::string(40, 'x')), std::string(StandingsBoard::NameCap, 'x'));
  // The cap counts characters, so a multi-byte one is never cut in half.
  const std::string wide = StandingsBoard::ShownName(std::string(23, 'a') + "\xC3\xA9\xC3\xA9");
  // 23 letters and two accented ones are 25 characters in 27 bytes. The result keeps 24
  // characters, which are 25 bytes; a cut at 24 bytes would leave half of the first accented
  // letter.
  EXPECT_EQ(wide, std::string(23, 'a') + "\xC3\xA9");
}

// A count that differs from the one at collection means the award has arrived, and it is returned
// as it is. An equal count means the award is still on its way, so one is added, and 24 becomes 0
// because the 25th crown starts the count again. A result of 0 therefore stands for the 25-crowns
// notice: 0 now with 24 at collection gives 0, but 0 with 0 gives 1.
TEST(PrestigeChoiceTest, TheCountAfterTheAwardDecides) {
  const struct {
    uint64_t now, atCollect, after;
  } rows[] = {
      {4, 3, 4},    // the award is in
      {3, 3, 4},    // still on its way
      {0, 0, 1},    // a first crown on its way: a celebration, not the 25-crowns notice
      {0, 24, 0},   // the 25th is in
      {24, 24, 0},  // the 25th on its way
  };
  for (const auto& row : rows)
    EXPECT_EQ(tolvex::PrestigeTimePopUp::CrownsAfterAward(row.now, row.atCollect), row.after)
        << row.now << " " << row.atCollect;
}

// ASSERT_EQ leaves just this helper on failure, so the calling test goes on; the path in the
// message tells which tap it was.
void tap(const std::string& path) { ASSERT_EQ(UIInput::Tap(path), UIInputResult::Delivered) << path; }

// Shared lookups and builders for the scene tests. They work on paths and plain data, so that a
// test can compare rows as the player sees them.
class StandingsUiTest : public playertest::GameServicesTest {
 protected:
  // The part before the first slash is found among the scene's objects by name, and the rest is
  // looked up below it. A path without a slash gives the top object itself, and a missing top
  // object gives null.
  static engine::GameObject* at(const std::string& path) {
    const std::size_t slash = path.find('/');
    engine::GameObject* top = engine::GameObject::Find(path.substr(0, slash));
    if (top == nullptr || slash == std::string::npos) return top;
    return top->FindChild(path.substr(slash + 1));
  }
  // An object that does not exist counts as not shown, so a false result alone does not prove that
  // the path is spelled right.
  static bool shown(const std::string& path) { return at(path) != nullptr && at(path)->ActiveInHierarchy(); }
  // The shown rows of a content, each as "place|name|value", and whether each is marked.
  struct Row {
    std::string place, name, value;
    bool marked;
    // Points into the live scene, for checks on parts of the row that have no field here. Use it
    // before the list is filled again.
    engine::GameObject* object;
  };
  // valueText names the child that holds the value, as the legends rows keep theirs in Text_Score.
  // The content object must exist, since it is used without a null check.
  static std::vector<Row> rows(const std::string& content, const char* valueText = "Text_Credits") {
    std::vector<Row> out;
    engine::GameObject* parent = at(content);
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
      engine::GameObject* row = parent->Child(i);
      // Inactive children are no rows for the player. Replaced rows may stay among the children
      // while their destruction is pending, and counting them would mix the old list with the new
      // one.
      if (!row->ActiveSelf() || row->IsDestroyPending()) continue;
      // Reads the raw text with any markup left in, which the check for '<' in a name depends on.
      const auto text = [&](const char* path) { return row->FindChild(path)->GetComponent<engine::Text>()->GetText(); };
      const engine::Color c = row->GetComponent<engine::Image>()->GetColor();
      // The mark is recognised by the red and green of the row's background; blue and alpha are
      // not compared.
      out.push_back({text("Text_Place"), text("Text_Id"), text(valueText),
                     c.r == StandingsBoard::MyColor.r && c.g == StandingsBoard::MyColor.g, row});
    }
    return out;
  }
  static float scrollY(const std::string& content) { return at(content)->transform().anchoredPosition.y; }
  static tolvex::IUIManager& ui() { return tolvex::MM::UIManager(); }
  // The requests the network service holds for the server, by name.
  static std::vector<std::string> requested() {
    std::vector<std::string> names;
    // The cast to a reference throws if the service is of another type, so a test cannot go on
    // with an empty list by mistake. Names keep the order of the requests, which the check on
    // back() needs.
    for (const auto& r : dynamic_cast<tolvex::NetworkManager&>(tolvex::MM::NetworkManager()).Requests())
      names.push_back(r.name);
    return names;
  }

  // rank starts at 0, so contest(0, ...) is the row shown as "#1".
  static tolvex::StandingsData contest(int32_t rank, const char* name, uint64_t cash) {
    tolvex::StandingsData d;
    d.rank = rank;
    d.name = name;
    d.contestCash = cash;
    return d;
  }
  static tolvex::LegendsData legend(int32_t rank, const char* name, uint64_t crowns) {
    tolvex::LegendsData d;
    d.rank = rank;
    d.name = name;
    d.crownCount = crowns;
    return d;
  }
};

constexpr const char* kContest = "Canvas/currentstandingspopup";
// Both lists sit in the same popup: one holds the rows around the player, the other the top of the
// contest. The toggles decide which of them is visible.
const std::string kContestMy = std::string(kContest) + "/Panel_Back/Scroll_StandingsMy/Content";
const std::string kContestTop = std::string(kContest) + "/Panel_Back/Scroll_StandingsTop/Content";

TEST_F(StandingsUiTest, TheContestStandingsAskOnShowAndMarkThePlayersRowOnce) {
  startWithServer();
  enter("MainMenu", ApplicationState::STATE_MAIN_MENU);
  ui().ShowPopup(Key::POPUP_CURRENT_STANDINGS);
  EXPECT_THAT(requested(), testing::Contains("Request_GetStandings"));

  std::vector<tolvex::StandingsData> my;
  // 18 rows with cash falling from 18000 to 1000. "ann" stands at index 5 and, after the next
  // line, at index 17 too, so that matching by name alone finds two candidates.
  for (int i = 0; i < 18; ++i) my.push_back(contest(100 + i, i == 5 ? "ann" : "bob", 1000u * (18 - i)));
  my[17].name = "ann";  // the same name lower down: only this row is the player's
  players().SetStandings({contest(0, "<b>zed</b>", 2'500'000), contest(1, "ann", 1'000'000)}, my);

  const auto top = rows(kContestTop);
  ASSERT_EQ(top.size(), 2u);
  EXPECT_EQ(top[0].place, "#1");
  EXPECT_EQ(top[0].name.find('<'), std::string::npos);
  EXPECT_FALSE(top[0].marked);
  EXPECT_TRUE(top[1].marked);
  const auto around = rows(kContestMy);
  ASSERT_EQ(around.size(), 18u);
  // Of the two rows named "ann" the later one is taken; marking at the first match would pick
  // index 5.
  for (std::size_t i = 0; i < around.size(); ++i) EXPECT_EQ(around[i].marked, i == 17) << i;
  auto board = std::dynamic_pointer_cast<tolvex::StandingsBoard>(ui().GetElement(Key::POPUP_CURRENT_STANDINGS));
  EXPECT_EQ(board->myN(), 17);
  second();
  // Row 17 lies past the end of the scroll table, so the list stands at its last position. The
  // position is read after second() has let time pass.
  EXPECT_EQ(scrollY(kContestMy), 1225);

  // A second reply replaces the rows; a new player state asks again.
  players().SetStandings({}, {contest(0, "ann", 5)});
  // One row and not 19: the earlier 18 are gone or pending destruction.
  EXPECT_EQ(rows(kContestMy).size(), 1u);
  EXPECT_TRUE(rows(kContestTop).empty());
  second();
  EXPECT_EQ(scrollY(kContestMy), 10);
  // Requests pile up, so the count is taken first and the new one is recognised as exactly one
  // more.
  const auto asked = requested().size();
  // A copy with the same contents is enough: setting the player triggers the request, whatever has
  // changed in it.
  players().SetPlayer(std::make_shared<tolvex::Player>(player()));
  ASSERT_EQ(requested().size(), asked + 1);
  EXPECT_EQ(requested().back(), "Request_GetStandings");

  // The toggles switch the lists; closing drops the rows and the subscription.
  tap(std::string(kContest) + "/Panel_Back/Toggle_TopScore");
  EXPECT_TRUE(shown(kContestTop));
  EXPECT_FALSE(shown(kContestMy));
  tap(std::string(kContest) + "/Panel_Back/Button_Done");
  EXPECT_FALSE(shown(kContest));
  // The popup is closed here; if it were still subscribed, this reply would fill the list again.
  players().SetStandings({}, {contest(0, "ann", 5)});
  EXPECT_TRUE(rows(kContestMy).empty());
}

TEST_F(StandingsUiTest, OfflineTheListsStayEmptyAndNothingIsAsked) {
  startOffline();
  enter("MainMenu", ApplicationState::STATE_MAIN_MENU);
  ui().ShowPopup(Key::POPUP_CURRENT_STANDINGS);
  EXPECT_TRUE(shown(kContest));
  EXPECT_TRUE(requested().empty());
  // Even data that does arrive leaves the lists empty offline, so the popup does not merely skip
  // the request.
  players().SetStandings({contest(0, "ann", 1)}, {contest(0, "ann", 1)});
  EXPECT_TRUE(rows(kContestMy).empty());
  EXPECT_TRUE(rows(kContestTop).empty());
  tap(std::string(kContest) + "/Image_BackFade");
  EXPECT_FALSE(shown(kContest));
}

constexpr const char* kLegends = "Canvas/legendspage";
const std::string kLegendsMy = std::string(kLegends) + "/Panel_Back/Scroll_StandingsMy/Content";
constexpr const char* kTrillionaires = "Canvas/trillionairesstandingspopup";

TEST_F(StandingsUiTest, LegendsLeaveOutCrownlessRowsButCountThemForTheScroll) {
  startWithServer();
  // Makes the player a member of the club, which is why the button below reads Enter and hides the
  // Join image.
  player().trillionairesCrown = 1;
  enter("MainMenu", ApplicationState::STATE_MAIN_MENU);
  enter("Legends", ApplicationState::STATE_LEGENDS);
  EXPECT_TRUE(shown(kLegends));
  EXPECT_THAT(requested(), testing::Contains("Request_GetLegends"));
  EXPECT_FALSE(shown(std::string(kLegends) + "/Panel_Trillionaires/Image_Glow/Button_Enter/Image_Join"));
  EXPECT_TRUE(shown(std::string(kLegends) + "/Panel_Trillionaires/Image_Glow/Button_Enter/Text_Enter"));

  std::vector<tolvex::LegendsData> my;
  // Rows 0 to 2 have no crowns and rows 3 to 5 have two, so with "ann" added at index 6 four of
  // the seven rows are shown.
  for (int i = 0; i < 6; ++i) my.push_back(legend(i, "bob", i < 3 ? 0 : 2));
  my.push_back(legend(6, "ann", 1));
  players().SetLegends({legend(0, "cy", 9), legend(1, "dee", 0)}, my);
  const auto around = rows(kLegendsMy, "Text_Score");
  ASSERT_EQ(around.size(), 4u);
  EXPECT_TRUE(around[3].marked);
  EXPECT_EQ(around[3].value, "1");
  EXPECT_EQ(rows(std::string(kLegends) + "/Panel_Back/Scroll_StandingsTop/Content", "Text_Score").size(), 1u);
  second();
  // 315 is the position for row 6, the player's index in the data. Going by the shown rows would
  // give row 3 and a position of 10.
  EXPECT_EQ(scrollY(kLegendsMy), 315);

  // A player without crowns: no row of theirs, nothing marked, the list at its start.
  players().SetLegends({}, {legend(0, "bob", 3), legend(1, "ann", 0)});
  const auto again = rows(kLegendsMy, "Text_Score");
  ASSERT_EQ(again.size(), 1u);
  // The player's own row is left out for having no crowns, and the mark must not slip to the row
  // that remains.
  EXPECT_FALSE(again[0].marked);
  second();
  EXPECT_EQ(scrollY(kLegendsMy), 10);

  // The background closes nothing; Enter opens the club's standings; Done goes back.
  tap(std::string(kLegends) + "/Panel_Trillionaires/Button_Info");
  EXPECT_TRUE(shown(kTrillionaires));
  EXPECT_THAT(requested(), testing::Contains("Request_GetTrillionaires"));
  tap(std::string(kTrillionaires) + "/Image_BackFade");
  // Unlike the contest standings, this popup ignores a tap on the back fade and closes by its Done
  // button.
  EXPECT_TRUE(shown(kTrillionaires));
  tap(std::string(kTrillionaires) + "/Button_Done");
  EXPECT_FALSE(shown(kTrillionaires));
  tap(std::string(kLegends) + "/Button_Done");
  EXPECT_EQ(tolvex::MM::StateManager().AppState(), ApplicationState::STATE_MAIN_MENU);
}

TEST_F(StandingsUiTest, TheClubFlagOpensTheTrillionairesStandingsOfflineToo) {
  startOffline();
  // A static flag that outlives the page object, so it can be set before the scene is entered; the
  // page then opens the popup by itself.
  tolvex::LegendsPage::isShowTrillionaires = true;
  enter("Legends", ApplicationState::STATE_LEGENDS);
  EXPECT_TRUE(shown(kLegends));
  EXPECT_TRUE(shown(std::string(kLegends) + "/Panel_Trillionaires/Image_Glow/Button_Enter/Image_Join"));
  EXPECT_TRUE(shown(kTrillionaires));
  // The page clears the flag once it has used it. Left set, it would open the popup again on the
  // next visit and carry over into other tests.
  EXPECT_FALSE(tolvex::LegendsPage::isShowTrillionaires);
  EXPECT_TRUE(requested().empty());
}

TEST_F(StandingsUiTest, MyStocksRowsColourThePlaceAndHideMissingCrowns) {
  startWithServer();
  enter("MainMenu", ApplicationState::STATE_MAIN_MENU);
  ui().ShowPopup(Key::POPUP_MY_STOCKS_STANDINGS);
  EXPECT_THAT(requested(), testing::Contains("Request_GetMyStocksStandings"));
  tolvex::MyStocksStandingsData first, other;
  // The two rows are opposites: one has crowns and no trillionaires, the other trillionaires and
  // no crowns. Both the hidden and the visible case are thus met for each kind.
  first.rank = 0, first.name = "ann", first.stocks = 1500, first.crowns = 3, first.trillionaires = 0;
  other.rank = 1, other.name = "bob", other.stocks = 10, other.crowns = 0, other.trillionaires = 2;
  players().SetMyStocksStandings({}, {first, other});
  // The default Text_Credits child carries the number of stocks here, grouped as "1, 500".
  const auto around = rows("Canvas/mystocksstandingspopup/Panel_Back/Scroll_StandingsMy/Content");
  ASSERT_EQ(around.size(), 2u);
  const auto place = [](const Row& r) {
    return r.object->FindChild("Text_Place")->GetComponent<engine::Text>()->GetColor();
  };
  EXPECT_EQ(place(around[0]), tolvex::MyStocksStandingsPopUp::FirstPlaceColor);
  EXPECT_EQ(place(around[1]), tolvex::MyStocksStandingsPopUp::PlaceColor);
  EXPECT_TRUE(around[0].marked);
  EXPECT_EQ(around[0].value, "1, 500");
  // A count of 0 hides its display instead of showing a zero; the checks alternate between the
  // icon and the text.
  EXPECT_TRUE(around[0].object->FindChild("Text_Crowns")->ActiveSelf());
  EXPECT_FALSE(around[0].object->FindChild("Image_Trillionaires")->ActiveSelf());
  EXPECT_FALSE(around[1].object->FindChild("Image_Crown")->ActiveSelf());
  EXPECT_TRUE(around[1].object->FindChild("Text_Trillionaires")->ActiveSelf());
}

TEST_F(StandingsUiTest, PowerRankingsMarkTheNameInCyanAndShowTheBeltPoints) {
  startWithServer();
  enter("IFC", ApplicationState::STATE_IFC);
  // The same key as in the main menu test, but in the IFC state it leads to the power rankings,
  // with a request and a scene object of their own.
  ui().ShowPopup(Key::POPUP_MY_STOCKS_STANDINGS);
  EXPECT_THAT(requested(), testing::Contains("Request_GetPowerRanked"));
  tolvex::IFCPowerRank mine;
  // Silver is left unset, and its column must show "0": a zero is not hidden here as it is in the
  // stocks standings.
  mine.rank = 4, mine.name = "ann", mine.gBelt = 1, mine.score = 12;
  players().SetPowerRanked({}, {mine});
  const std::string root = "Canvas/powerrankingspopup";
  // The first data row is child 1, as child 0 of the content is not one of the filled rows.
  engine::GameObject* row = at(root + "/Panel_Back/Scroll_PowerRankingsMy/Content")->Child(1);
  const auto text = [&](const char* path) { return row->FindChild(path)->GetComponent<engine::Text>(); };
  EXPECT_EQ(text("Text_Place")->GetText(), "#5");
  // This list marks the player by the colour of the name, not by the row's background, so the
  // marked field of rows() would not tell.
  EXPECT_EQ(text("Text_Id")->GetColor(), tolvex::PowerRankingsPopUp::MyNameColor);
  EXPECT_EQ(text("Text_SilverScore")->GetText(), "0");
  EXPECT_EQ(text("Text_PowerScore")->GetText(), "12");

  EXPECT_FALSE(shown(root + "/Panel_Info"));
  tap(root + "/Panel_Back/Button_Info");
  const std::string belts = root + "/Panel_Info/Panel_Container/Container_Header2/";
  // Markup is stripped for the gold belt and kept for the bronze one, where the yellow of the
  // number is checked too. The runs of blanks align the equals signs and are part of the text.
  EXPECT_EQ(engine::Text::StripMarkup(at(belts + "Image_BeltG/Text_Max")->GetComponent<engine::Text>()->GetText()),
            "Gold                  =  7");
  EXPECT_EQ(at(belts + "Image_BeltB/Text_Max")->GetComponent<engine::Text>()->GetText(),
            "Bronze               =  <color=#FFFF00FF>2</color>");
  tap(root + "/Panel_Info/Panel_Container/Button_OK");
  EXPECT_FALSE(shown(root + "/Panel_Info"));
}

TEST_F(StandingsUiTest, ThePrestigeChainCelebratesOrWelcomesToTheClub) {
  startOffline();
  enter("MainMenu", ApplicationState::STATE_MAIN_MENU);
  // The award is in (offline it applies at once): the count it left decides.
  player().crown = 3;
  ui().ShowPopup(Key::POPUP_PRESTIGE_TIME);
  tap("Canvas/prestigetimepopup/Button_Gotit");
  EXPECT_FALSE(shown("Canvas/prestigetimepopup"));
  // With 3 crowns the chain goes on to the celebration; a count of 0 would call for the 25-crowns
  // notice instead, which must stay closed.
  EXPECT_TRUE(shown("Canvas/legendlevelupcelebrationpopup"));
  EXPECT_FALSE(shown("Canvas/twentyfivecrowncollectpopup"));
  tap("Canvas/legendlevelupcelebrationpopup/Button_Done");
  EXPECT_FALSE(shown("Canvas/legendlevelupcelebrationpopup"));

  // Opened directly, so this half of the chain is tested without bringing the player to the 25th
  // crown.
  ui().ShowPopup(Key::POPUP_TWENTY_FIVE_CROWN_COLLECT);
  tap("Canvas/twentyfivecrowncollectpopup/Button_Gotit");
  EXPECT_TRUE(shown("Canvas/welcometotrillionairesclubpopup"));
  tap("Canvas/welcometotrillionairesclubpopup/Panel_Container/Button_Collect");
  EXPECT_FALSE(shown("Canvas/welcometotrillionairesclubpopup"));

  player().crown = 4;
  player().name = "ann";
  ui().ShowPopup(Key::POPUP_LEGEND_LEVEL_UP_CELEBRATION);
  // The score is the player's count at the time the popup opens, hence crown is set before
  // ShowPopup().
  EXPECT_EQ(at("Canvas/legendlevelupcelebrationpopup/Panel_Container/Text_CrownScore")
                ->GetComponent<engine::Text>()->GetText(), "4");
  tap("Canvas/legendlevelupcelebrationpopup/Panel_Container/Button_EnterClub/EnterButton");
  EXPECT_EQ(tolvex::MM::StateManager().AppState(), ApplicationState::STATE_LEGENDS);
}

}  // namespace
}  // namespace competitionstest
