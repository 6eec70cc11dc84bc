/*
 * Checks the change actions that edit the player's mailbox: bonus mails, the contest result and
 * its prize, gift-card claims with their codes, and stock summaries. Each test sends an action by
 * name with its texts and then reads the message lists of the same live player. Most claims are
 * put in directly by claim(), so a test chooses their rank and end date. Reading and removing name
 * a message by its position, while a code finds its claim by the contest's end date, so both the
 * order of filing and the dates matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlayerActionsFixture.h"
#include "engine/Log.h"
#include "player/TournamentPrize.h"
#include "player/ClaimMessage.h"
#include "player/ClientMessage.h"
#include "player/StockMessage.h"
#include "player/TournamentMessage.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using tolvex::ClaimMessage;
using tolvex::ClientMessage;
using tolvex::TournamentPrize;
using namespace tolvex::Enumerators;

class MailboxActions : public playertest::PlayerActionsTest {
 protected:
  tolvex::GlobalMessagePack& mailbox() { return player().globalMassagesPack; }
  // The returned pointer is the very object held in the mailbox, so a test sees later changes
  // through it and can tell by comparing pointers whether the entry was replaced. Claims lie in
  // the list in the order of these calls.
  std::shared_ptr<ClaimMessage> claim(DateTime ended, std::string rank = "3") {
    auto message =
        std::make_shared<ClaimMessage>(TournamentPrize(TournamentPrizeType::GiftCard, 50), rank, "123", ended, now());
    mailbox().AddGlobalMessage(message);
    return message;
  }
  // Three different contest ends, since the end date is what ties a code to its claim. All lie
  // before the fixture's clock.
  const DateTime day1{2026, 4, 1, 0, 0, 0};
  const DateTime day2{2026, 4, 8, 0, 0, 0};
  const DateTime day3{2026, 4, 15, 0, 0, 0};
};

TEST_F(MailboxActions, BonusMailsAreAddedAndRemovedByClient) {
  // One mail is filed per index in list order, and a repeated index gets a second mail, so {1, 3,
  // 1} makes three.
  run("AddBonusMessage", {{text(std::vector<int32_t>{1, 3, 1})}});
  auto& mails = mailbox().packOfClientMessages;
  ASSERT_EQ(mails.size(), 3u);
  EXPECT_EQ(mails[0]->Description(), "1");
  EXPECT_EQ(mails[1]->Description(), "3");
  EXPECT_EQ(mails[0]->MessageStatus(), GlobalMessageStatus::WAITING);
  // Index 2 is valid and comes first, so an unchanged count shows that the whole list is checked
  // before any mail is filed.
  EXPECT_TRUE(fails("AddBonusMessage", {{text(std::vector<int32_t>{2, 5})}})) << "no client at index 5";
  EXPECT_EQ(mails.size(), 3u) << "nothing added";

  run("RemoveBonusMessage", {{"4"}});
  EXPECT_EQ(mails.size(), 3u) << "a client without mail";
  run("RemoveBonusMessage", {{"1"}});
  ASSERT_EQ(mails.size(), 1u) << "both of that client's mails go";
  EXPECT_EQ(mails[0]->Description(), "3");
  // The description is read as a number.
  mails[0]->SetDescription(std::string("03"));
  // "03" and 3 agree only as numbers; comparing texts would leave this mail in place.
  player().RemoveMessage(3);
  EXPECT_TRUE(mails.empty());
}

TEST_F(MailboxActions, ClaimingTheContestPrize) {
  // Holds its own share of the result, so it stays valid after the list is cleared at the end of
  // the test.
  const auto result = mailbox().packOfTournamentMessages.at(0);
  result->Rank = std::string("7");
  const TournamentPrize fc(TournamentPrizeType::FC, 20);

  // With "0" as second text the prize is only marked as claimed, and no claim is filed.
  run("AddClaimMessage", {{text(fc), "0"}});
  EXPECT_TRUE(result->IsRewardClaimed);
  EXPECT_EQ(result->ClaimedTime, now());
  EXPECT_TRUE(mailbox().packOfClaimMessages.empty());

  // The result is made claimable again by hand, and the clock moves a minute so that the new
  // claim's time differs from that of the first.
  result->IsRewardClaimed = false;
  setNow(now() + TimeSpan(0, 1, 0));
  const TournamentPrize card(TournamentPrizeType::GiftCard, 25);
  // With "1" a claim is filed as well, and a third text must give the contest's end. The rank is
  // not sent: it comes from the contest result, hence the "7" set above.
  run("AddClaimMessage", {{text(card), "1", text(day2)}});
  ASSERT_EQ(mailbox().packOfClaimMessages.size(), 1u);
  const auto& filed = mailbox().packOfClaimMessages[0];
  EXPECT_EQ(filed->Prize, card);
  EXPECT_EQ(filed->Rank, "7");
  EXPECT_EQ(filed->DateEnded, day2);
  EXPECT_EQ(filed->MessageTime(), now());
  EXPECT_EQ(filed->MessageStatus(), GlobalMessageStatus::WAITING);
  EXPECT_EQ(filed->Code.value_or(""), "");

  // A claim without its end date changes nothing, and neither does a mailbox without a result.
  result->IsRewardClaimed = false;
  // The flag stays false, so the missing date is noticed before the result is marked.
  EXPECT_TRUE(fails("AddClaimMessage", {{text(card), "1"}}));
  EXPECT_FALSE(result->IsRewardClaimed);
  mailbox().packOfTournamentMessages.clear();
  EXPECT_TRUE(fails("AddClaimMessage", {{text(card), "0"}}));
}

TEST_F(MailboxActions, MarkingAMessageRead) {
  const auto first = claim(day1);
  const auto second = claim(day2);
  // The first text is the position and the second the message type, given as a number or as its
  // name: "6" and "CLAIM_MESSAGE" reach the same list.
  run("ChangePlayerMessagesSetRead", {{"1", "6"}});
  EXPECT_EQ(second->MessageStatus(), GlobalMessageStatus::VIEWED);
  run("ChangePlayerMessagesSetRead", {{"0", "CLAIM_MESSAGE"}});
  EXPECT_EQ(first->MessageStatus(), GlobalMessageStatus::VIEWED);

  const auto result = mailbox().packOfTournamentMessages.at(0);
  run("ChangePlayerMessagesSetRead", {{"0", "SYSTEM"}});
  run("ChangePlayerMessagesSetRead", {{"0", "42"}});
  EXPECT_EQ(result->MessageStatus(), GlobalMessageStatus::WAITING) << "types without a list change nothing";
  // With two claims, position 2 is one past the end. A type text that is neither a number nor a
  // known name is refused too, unlike the number 42 above.
  EXPECT_TRUE(fails("ChangePlayerMessagesSetRead", {{"2", "6"}}));
  EXPECT_TRUE(fails("ChangePlayerMessagesSetRead", {{"0", "CLAIMS"}}));
}

TEST_F(MailboxActions, RemovingMessagesFromTheLastPositionDown) {
  struct Row {
    const char* what;
    std::vector<std::string> texts;
    bool fails;
    std::vector<std::string> ranksLeft;
  };
  // Indexes and types are paired by place and worked from the highest position down. For {0, 2}
  // that removes c, then a; going upward, removing a would shift c to position 1 and index 2 would
  // miss. For {5, 2} c goes first, then 5 fails, and c is not put back.
  const Row rows[] = {
      {"the first and the third claim",
       {text(std::vector<int32_t>{0, 2}), text(std::vector<int32_t>{6, 6})},
       false,
       {"b"}},
      {"a type list shorter than the indexes fails at once",
       {text(std::vector<int32_t>{0, 1, 2}), text(std::vector<int32_t>{6})},
       true,
       {"a", "b", "c"}},
      {"an index outside its list ends there; later positions stay removed",
       {text(std::vector<int32_t>{5, 2}), text(std::vector<int32_t>{6, 6})},
       true,
       {"a", "b"}},
      {"a null list removes nothing", {"null", text(std::vector<int32_t>{6})}, false, {"a", "b", "c"}},
      {"the contest result never goes",
       {text(std::vector<int32_t>{0}), text(std::vector<int32_t>{5})},
       true,
       {"a", "b", "c"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The rows leave different remains, so each one starts again from a, b and c at positions 0, 1
    // and 2.
    mailbox().packOfClaimMessages.clear();
    claim(day1, "a");
    claim(day2, "b");
    claim(day3, "c");
    EXPECT_EQ(fails("RemovePlayerMessages", row.texts), row.fails);
    std::vector<std::string> ranks;
    for (const auto& message : mailbox().packOfClaimMessages) ranks.push_back(message->Rank.value_or(""));
    EXPECT_EQ(ranks, row.ranksLeft);
    EXPECT_EQ(mailbox().packOfTournamentMessages.size(), 1u);
  }
}

TEST_F(MailboxActions, TheServersCodeReplacesTheClaimOfTheSameContest) {
  const auto older = claim(day1, "a");
  claim(day2, "b");
  claim(day2, "c");
  // The answer arrives with the lowest possible time and, below, as already viewed. Neither may
  // survive: the filed claim must carry the time of receipt and wait to be read.
  ClaimMessage answer(TournamentPrize(TournamentPrizeType::GiftCard, 50), std::string("b"), std::string("123"), day2,
                      DateTime::MinValue());
  answer.Code = "CODE-1";
  answer.Url = "https://example.invalid/redeem";
  answer.SetMessageStatus(GlobalMessageStatus::VIEWED);
  setNow(now() + TimeSpan(0, 5, 0));
  run("SetClaimCode", {{text(answer)}});
  const auto& claims = mailbox().packOfClaimMessages;
  ASSERT_EQ(claims.size(), 3u);
  EXPECT_EQ(claims[0], older);
  // Compares pointers: the claims at positions 1 and 2 are one shared object, so marking one as
  // read marks the other.
  EXPECT_EQ(claims[1], claims[2]) << "both claims of that end are the one received";
  EXPECT_EQ(claims[1]->Code, "CODE-1");
  EXPECT_EQ(claims[1]->MessageTime(), now());
  EXPECT_EQ(claims[1]->MessageStatus(), GlobalMessageStatus::WAITING);

  answer.DateEnded = day3;
  run("SetClaimCode", {{text(answer)}});
  EXPECT_EQ(claims[0], older);
  EXPECT_EQ(claims[0]->Code.value_or(""), "") << "no claim of that end: nothing changes";
  EXPECT_TRUE(fails("SetClaimCode", {{"null"}}));
}

// A gift-card code is a secret: a claim that does not read is refused with a line that names the action and the
// fault, and no line holds the code. Other actions' lines still quote their text, escaped.
TEST_F(MailboxActions, AClaimThatDoesNotReadLogsNoCode) {
  // This claim has the answer's end date, so an answer that was accepted after all would replace
  // it and show its code in the last check.
  claim(day2);
  ClaimMessage answer(TournamentPrize(TournamentPrizeType::GiftCard, 50), std::string("b"), std::string("123"), day2,
                      DateTime::MinValue());
  answer.Code = "QX7-SECRET-93";
  engine::LogCapture log;
  // Written one level too deep, the whole claim lands in its first member, the message kind.
  EXPECT_TRUE(fails("SetClaimCode", {{text(answer, 0)}}));
  // If the code were missing, find would return npos, which is not below 60, so this also proves
  // that the code is in the text.
  ASSERT_TRUE(text(answer, 0).find("QX7-SECRET-93") < 60) << "the code lies within an excerpt's reach";
  // The code in the last member, where a bad end date after it fails.
  std::string late = text(answer);
  // Searches from the back to hit the end date written last. If the date were not found, replace
  // would throw and the test would fail.
  late.replace(late.rfind(text(day2)), text(day2).size(), "QX7-SECRET-93");
  EXPECT_TRUE(fails("SetClaimCode", {{late}}));
  EXPECT_TRUE(fails("ChangeFC", {{"12\x1b[31mred", "True"}}));

  int claimLines = 0;
  for (const std::string& line : log.Lines()) {
    // Looks for the first part of the code only, so an excerpt that breaks off inside the code is
    // caught as well.
    EXPECT_EQ(line.find("QX7-SECRET"), std::string::npos) << line;
    if (line.find("Invoke failed: SetClaimCode: ") != std::string::npos) ++claimLines;
  }
  EXPECT_EQ(claimLines, 2) << "each refusal names its action";
  EXPECT_TRUE(log.Contains("SetClaimCode: \"(a secret, not shown)\" is not a number")) << "and its fault";
  EXPECT_TRUE(log.Contains("SetClaimCode: \"(a secret, not shown)\" is not a date-time tick count"));
  EXPECT_TRUE(log.Contains("Invoke failed: ChangeFC: \"12\\x1b[31mred\" is not a"));
  EXPECT_EQ(mailbox().packOfClaimMessages.front()->Code.value_or(""), "");
}

TEST_F(MailboxActions, StockSummariesAreEmptiedByTheServer) {
  // The action needs no parameters and accepts an empty list; the texts passed further down are
  // ignored.
  run("RemoveStockMessage", std::nullopt);
  EXPECT_TRUE(mailbox().packOfStockMessages.empty());
  mailbox().AddGlobalMessage(std::make_shared<tolvex::StockMessage>());
  mailbox().AddGlobalMessage(std::make_shared<tolvex::StockMessage>());
  run("RemoveStockMessage", {{"anything"}});
  EXPECT_TRUE(mailbox().packOfStockMessages.empty());
}

}  // namespace
