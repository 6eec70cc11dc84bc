/*
 * Tests the contest result popup, from a message in the player's mailbox to the panel shown, the
 * actions sent and the data they change. A test shapes the mailbox's contest message with
 * result(), hands it to the popup with SetInfo and taps controls by their scene path. sent(true)
 * then gives the names of the actions sent and lets their echo come in, which is when a prize
 * counts as claimed. Gift cards go one step further: the claim they file later carries a code and
 * a link, and the popup is opened again with that claim. The wording of places and end dates is
 * checked first, without the popup.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ContestUiFixture.h"
#include "competitions/ContestResultPopUp.h"
#include "competitions/ContestTexts.h"
#include "competitions/PrizeListPopUp.h"
#include "core/IUIManager.h"
#include "player/Parser.h"
#include "engine/Log.h"
#include "core/SyncData.h"
#include "core/GameSettings.h"
#include "core/DebugManager.h"
#include "core/Main.h"
#include "core/MainSettings.h"
#include "engine/input/UIInput.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/LinkOpener.h"
#include "engine/ui/Button.h"
#include "player/ActionParam.h"
#include "player/ClaimMessage.h"
#include "player/Tournament.h"
#include "player/TournamentMessage.h"

namespace competitionstest {
namespace {

using engine::TimeSpan;
using engine::UIInput;
using engine::UIInputResult;
using tolvex::TournamentPrize;
using tolvex::Enumerators::ApplicationState;
using tolvex::Enumerators::TournamentPrizeType;
using Key = tolvex::Enumerators::UIElementEnum;

constexpr const char* kResult = "Canvas/contestresultpopup";

// Turns a path inside the popup into the full scene path that shown, plain, rich and tap take.
std::string in(const std::string& path) { return std::string(kResult) + "/" + path; }

// The last digit decides the ending, except that 11, 12 and 13 take "th", also at the end of 111.
// A rank is a text, so UNRANKED passes through and gets "th" like a number.
TEST(ContestTextsTest, PlacesTakeTheirEnglishOrdinal) {
  const struct {
    std::string rank, text;
  } rows[] = {{"1", "1st place"},     {"2", "2nd place"},     {"3", "3rd place"},     {"4", "4th place"},
              {"11", "11th place"},   {"12", "12th place"},   {"13", "13th place"},   {"21", "21st place"},
              {"22", "22nd place"},   {"101", "101st place"}, {"103", "103rd place"}, {"111", "111th place"},
              {"UNRANKED", "UNRANKEDth place"}};
  for (const auto& row : rows) EXPECT_EQ(tolvex::ContestTexts::PlaceText(row.rank), row.text) << row.rank;
  // The day has no leading zero and the hour is left out.
  EXPECT_EQ(tolvex::ContestTexts::EndDateLine(engine::DateTime(2021, 3, 7, 18, 0, 0)), "Contest Ended: March 7, 2021");
}

class ContestPopUpsTest : public ContestUiTest {
 protected:
  // Looked up by its key on each call, so tests keep no pointer to the popup.
  std::shared_ptr<tolvex::ContestResultPopUp> popup() {
    return element<tolvex::ContestResultPopUp>(Key::POPUP_CONTEST_RESULT);
  }
  // The mailbox's contest result, made the given outcome.
  std::shared_ptr<tolvex::TournamentMessage> result(const std::string& rank, std::optional<TournamentPrize> prize,
                                                    bool claimed = false) {
    // The message is changed in place and not copied: a second call rewrites the object that an
    // earlier call returned, and a popup showing it refers to the new outcome. The fixture's
    // player must already hold a tournament message, since front() needs one.
    const auto message = std::dynamic_pointer_cast<tolvex::TournamentMessage>(
        player().globalMassagesPack.packOfTournamentMessages.front());
    message->Rank = rank;
    message->AndroidPrize = prize;
    message->IsRewardClaimed = claimed;
    // This is the date that the popup's "Contest Ended: March 7, 2021" line is checked against.
    message->DateEnded = engine::DateTime(2021, 3, 7, 18, 0, 0);
    return message;
  }
  // Gives the visible ones of the four outcome panels. Comparing the list with a single name
  // therefore also proves that the other three are hidden, and an empty list means that the popup
  // offers nothing.
  std::vector<std::string> panels() const {
    std::vector<std::string> shownPanels;
    for (const char* panel : {"Panel_NoWin", "WinContainer", "PrizeClaimedContainer", "CodeRecievedContainer"})
      if (shown(in(panel))) shownPanels.emplace_back(panel);
    return shownPanels;
  }
};

TEST_F(ContestPopUpsTest, EachOutcomeShowsItsOnePanel) {
  // For a win, texts holds place, prize and card score joined by bars: rank 12 with 2000 cash
  // gives "12th place|2000 TOLVEX|2, 000", the thousands being split on the card alone. For a loss
  // it is the rank line with its colour tags. It stays empty for the claimed row, whose texts are
  // not compared.
  const struct {
    std::string rank;
    std::optional<TournamentPrize> prize;
    bool claimed;
    std::string panel, texts;
  } rows[] = {
      {"UNRANKED", std::nullopt, false, "Panel_NoWin", "<color=red>UNRANKED</color>"},
      {"40", std::nullopt, false, "Panel_NoWin", "RANK <color=cyan>#40</color>"},
      {"2", TournamentPrize(TournamentPrizeType::FC, 15), false, "WinContainer", "2nd place|15 Freedom Credits|15"},
      {"12", TournamentPrize(TournamentPrizeType::TolvexCash, 2000), false, "WinContainer", "12th place|2000 TOLVEX|2, 000"},
      {"21", TournamentPrize(TournamentPrizeType::Vials, 5), false, "WinContainer", "21st place|5 VIALS|5"},
      {"1", TournamentPrize(TournamentPrizeType::GiftCard, 25), false, "WinContainer", "1st place|$25 GIFT CARD|$25"},
      {"3", TournamentPrize(TournamentPrizeType::FC, 15), true, "PrizeClaimedContainer", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.rank + " " + row.panel);
    // The same popup serves all the rows, so a panel left on from the previous outcome would make
    // the list below too long.
    popup()->SetInfo(result(row.rank, row.prize, row.claimed), false);
    ASSERT_TRUE(shown(kResult));
    EXPECT_EQ(plain(in("Text_EndDate")), "Contest Ended: March 7, 2021");
    EXPECT_THAT(panels(), ::testing::ElementsAre(row.panel));
    if (row.panel == "Panel_NoWin") {
      EXPECT_EQ(rich(in("Panel_NoWin/Text_Unranked")), row.texts);
      EXPECT_THAT(rich(in("Panel_NoWin/Button_InvestAContest/Text_Timer")), ::testing::HasSubstr("yellow"));
    } else if (row.panel == "WinContainer") {
      EXPECT_EQ(plain(in("WinContainer/Panel_Prize/Text_Place")) + "|" +
                    plain(in("WinContainer/Panel_Prize/Text_PrizeInfo")) + "|" +
                    plain(in("WinContainer/Panel_Prize/Image_Card/Text_Score")),
                row.texts);
      // Just the start is compared, because the time left after the line break depends on the
      // clock.
      EXPECT_THAT(plain(in("WinContainer/Text_Timer")), ::testing::StartsWith(" Time left to claim prize:\n"));
    }
    tolvex::MM::UIManager().HidePopup(Key::POPUP_CONTEST_RESULT);
  }
}

// Between the tap and the echo the popup shows no panel at all: the prize can no longer be
// claimed, but is not yet shown as claimed.
TEST_F(ContestPopUpsTest, APrizeIsClaimedOnceAndShowsClaimedOnlyOnTheEcho) {
  const auto message = result("2", TournamentPrize(TournamentPrizeType::FC, 15));
  popup()->SetInfo(message, false);
  // Read before the tap, so the comparison after the echo covers the whole claim.
  const uint64_t fc = player().fc;
  tap(in("WinContainer/Button_Claim"));
  // The panel is gone after the first tap; a second tap reaches nothing and sends nothing.
  EXPECT_NE(UIInput::Tap(in("WinContainer/Button_Claim")), UIInputResult::Delivered);
  EXPECT_TRUE(panels().empty());
  // Reopened from the inbox before the echo: still nothing to claim.
  popup()->SetInfo(message, false);
  EXPECT_TRUE(panels().empty());
  // The credit is sent first and the claim message second; this expectation fixes both the names
  // and their order.
  EXPECT_THAT(sent(true), ::testing::ElementsAre("ChangeFC", "AddClaimMessage"));
  // The first parameter is the prize's amount, 15, the same number by which the player's balance
  // has to grow.
  EXPECT_THAT(paramsOf("ChangeFC"), ::testing::ElementsAre("15", "1"));
  EXPECT_EQ(player().fc, fc + 15);
  EXPECT_THAT(panels(), ::testing::ElementsAre("PrizeClaimedContainer"));
  // The extra text stays hidden for a prize paid at once; the gift card test expects it to be
  // visible.
  EXPECT_FALSE(shown(in("PrizeClaimedContainer/Text_Info")));

  // Reopened after the claim, and a replayed claim action: claimed, nothing more filed.
  popup()->SetInfo(message, false);
  EXPECT_THAT(panels(), ::testing::ElementsAre("PrizeClaimedContainer"));
  // The number of claims is taken before the replay, so the check holds however many the mailbox
  // had.
  const std::size_t claims = player().globalMassagesPack.packOfClaimMessages.size();
  // Sends the claim action directly, because the popup no longer offers a button for it. The prize
  // and the contest end are those of the first claim, and the player's data must not gain a second
  // entry for them.
  players().ChangePlayerData("AddClaimMessage",
                             {std::optional<TournamentPrize>(*message->AndroidPrize), true, message->DateEnded});
  sent(true);
  EXPECT_EQ(player().globalMassagesPack.packOfClaimMessages.size(), claims);
  tap(in("PrizeClaimedContainer/Button_OK"));
  EXPECT_FALSE(shown(kResult));
}

// A gift card changes no balance, so its claim is the single action sent, with the prize and the
// contest end among its three parameters.
TEST_F(ContestPopUpsTest, AGiftCardFilesAClaimWithTheContestEndAndItsCodeCopies) {
  const auto message = result("1", TournamentPrize(TournamentPrizeType::GiftCard, 25));
  popup()->SetInfo(message, false);
  tap(in("WinContainer/Button_Claim"));
  EXPECT_THAT(sent(true), ::testing::ElementsAre("AddClaimMessage"));
  EXPECT_EQ(paramsOf("AddClaimMessage").size(), 3u);
  EXPECT_THAT(panels(), ::testing::ElementsAre("PrizeClaimedContainer"));
  EXPECT_TRUE(shown(in("PrizeClaimedContainer/Text_Info")));
  ASSERT_EQ(player().globalMassagesPack.packOfClaimMessages.size(), 1u);

  // This is the object in the mailbox itself, so the code and link set here are what the popup
  // reads.
  const auto claim = player().globalMassagesPack.packOfClaimMessages.front();
  claim->Code = "AB12-CD34";
  // A link opens if it is https and names a host: plain http and an https address with an empty
  // host are both ignored, and the third row shows that a complete one works.
  for (const auto& [url, opens] : std::vector<std::pair<std::string, bool>>{{"http://cards.example/redeem", false},
                                                                           {"https:///redeem", false},
                                                                           {"https://cards.example/redeem", true}}) {
    claim->Url = url;
    // With a code present, the claim leads to the code panel and no longer to the claimed panel
    // seen above.
    popup()->SetInfo(claim);
    EXPECT_THAT(panels(), ::testing::ElementsAre("CodeRecievedContainer"));
    EXPECT_EQ(plain(in("CodeRecievedContainer/Panel_Prize/Text_PrizeInfo")), "$25 GIFT CARD");
    // Opened links pile up over the loop, so the count is compared with its value just before the
    // tap.
    const std::size_t opened = engine::LinkOpener::Current().Opened().size();
    tap(in("CodeRecievedContainer/CodePanel1/Text_Link"));
    EXPECT_EQ(engine::LinkOpener::Current().Opened().size(), opened + (opens ? 1 : 0)) << url;
  }
  EXPECT_EQ(plain(in("CodeRecievedContainer/CodePanel1/Text_Code")), "AB12-CD34");
  tap(in("CodeRecievedContainer/Button_Copy"));
  EXPECT_EQ(engine::Clipboard::Current().GetText(), "AB12-CD34");
}

// A gift card's code is the prize itself: it arrives, shows and is copied without ever reaching a log, the developer
// log included.
TEST_F(ContestPopUpsTest, AGiftCardCodeIsNeverLogged) {
  // Without this switch the developer log might record nothing, and the search through it would
  // prove little.
  tolvex::GameSettings::Current().useDebug = true;
  // Capturing starts before the claim is made, so the lines from the claim, the code's arrival and
  // the copying are all searched.
  engine::LogCapture log;
  popup()->SetInfo(result("1", TournamentPrize(TournamentPrizeType::GiftCard, 25)), false);
  tap(in("WinContainer/Button_Claim"));
  sent(true);
  ASSERT_EQ(player().globalMassagesPack.packOfClaimMessages.size(), 1u);
  // A copy, so the claim in the mailbox still has no code until the synchronised action below
  // delivers it.
  tolvex::ClaimMessage answer = *player().globalMassagesPack.packOfClaimMessages.front();
  answer.Code = "QX7-SECRET-93";
  answer.Url = "https://cards.example/redeem";
  // The answer travels as parsed text, the way a server action brings it, so the code passes
  // through the handling that might log its parameters.
  players().PlayerDataWasSync(
      tolvex::SyncData{"SetClaimCode", std::vector<std::string>{tolvex::Parser::Parse(answer)}});
  const auto claim = player().globalMassagesPack.packOfClaimMessages.front();
  // Proves that the code really arrived; otherwise its absence from the logs would mean nothing.
  ASSERT_EQ(claim->Code, "QX7-SECRET-93");
  popup()->SetInfo(claim);
  tap(in("CodeRecievedContainer/Button_Copy"));
  EXPECT_EQ(engine::Clipboard::Current().GetText(), "QX7-SECRET-93");
  // Searches for the first part of the code, so a shortened form of it in a line is found as well.
  for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("QX7-SECRET"), std::string::npos) << line;
  const std::string& debugText = dynamic_cast<tolvex::DebugManager&>(tolvex::MM::DebugManager()).DebugText();
  EXPECT_EQ(debugText.find("QX7-SECRET"), std::string::npos);
  EXPECT_NE(debugText.find("SetClaimCode"), std::string::npos) << "the developer log does follow the action";
}

TEST_F(ContestPopUpsTest, NoClaimAfterTheWindowAndANewContestRefreshesWithoutOpening) {
  popup()->SetInfo(result("2", TournamentPrize(TournamentPrizeType::Vials, 5)), false);
  // Moves the server's time 8 days on while the popup is open, past the time for claiming; the
  // next call tells the popup about it.
  tolvex::MM::TimerManager().ServerTime(now() + TimeSpan(8, 0, 0, 0));
  popup()->ServerTimeUpdate(now());
  EXPECT_THAT(plain(in("WinContainer/Text_Timer")), ::testing::HasSubstr("PROCESSING"));
  EXPECT_NE(UIInput::Tap(in("WinContainer/Button_Claim")), UIInputResult::Delivered);
  // Opening the popup again must not bring the claim back. The result of the following tap is
  // ignored on purpose: what counts is that neither attempt sent an action.
  popup()->SetInfo(result("2", TournamentPrize(TournamentPrizeType::Vials, 5)), false);
  (void)UIInput::Tap(in("WinContainer/Button_Claim"));
  EXPECT_TRUE(sent().empty());

  tolvex::MM::UIManager().HidePopup(Key::POPUP_CONTEST_RESULT);
  // Changes the message behind the hidden popup without calling SetInfo, so the new text checked
  // at the end can come only from the arrival of the new contest.
  result("UNRANKED", std::nullopt);
  players().SetTournament(std::make_shared<tolvex::Tournament>(tolvex::Tournament::Sample(now())));
  // The refresh must leave the popup closed, yet its texts are already up to date and can be read
  // while it is hidden.
  EXPECT_FALSE(shown(kResult));
  EXPECT_EQ(rich(in("Panel_NoWin/Text_Unranked")), "<color=red>UNRANKED</color>");
}

}  // namespace
}  // namespace competitionstest
