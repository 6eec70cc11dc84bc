/*
 * Checks the player's mailbox: five message classes, each kept in its own list inside one
 * GlobalMessagePack, and the text form that carries them. The first test pins member order and
 * constructor values, because the text holds values by position without names. The others fill
 * packs through packOf or AddGlobalMessage, read them by type and index, remove them by object
 * identity, and finally send a pack through Parser and copy it. Messages are held by shared
 * pointer, so the tests take care to tell a shared object from a copy.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "player/GlobalMessagePack.h"
#include "player/Parser.h"
#include "player/RecordTesting.h"

namespace {

using tolvex::testing::MemberNames;

using engine::DateTime;
using tolvex::ClaimMessage;
using tolvex::ClientMessage;
using tolvex::GlobalMessagePack;
using tolvex::IGlobalMessage;
using tolvex::Parser;
using tolvex::StockMessage;
using tolvex::TournamentMessage;
using tolvex::TournamentPrize;
using tolvex::VoiceMessage;
using namespace tolvex::Enumerators;

const DateTime kNow(2026, 5, 4, 18, 30, 0);
// Dates travel as their tick count, so the expected texts below build kNow's part from this
// string.
const std::string kTicks = std::to_string(kNow.Ticks());

// Reordering a member changes the text format, since values are written in this order and read
// back by position. The five header members come first in each class, followed by the class's own.
TEST(GlobalMessages, MemberOrderAndConstructorDefaults) {
  const std::vector<std::string> header = {"MessageType", "MessageStatus", "Title", "Description", "MessageTime"};
  EXPECT_EQ(MemberNames<ClientMessage>(), header);
  EXPECT_EQ(MemberNames<VoiceMessage>(), header);
  EXPECT_EQ(MemberNames<StockMessage>(), header);
  auto withOwn = [&](std::vector<std::string> own) {
    std::vector<std::string> all = header;
    all.insert(all.end(), own.begin(), own.end());
    return all;
  };
  EXPECT_EQ(MemberNames<TournamentMessage>(), withOwn({"Rank", "IosPrize", "AndroidPrize", "IsRewardClaimed",
                                                       "DateEnded", "ClaimedTime", "ContestCash"}));
  EXPECT_EQ(MemberNames<ClaimMessage>(), withOwn({"Code", "Url", "Rank", "ContestCash", "DateEnded", "Prize"}));
  EXPECT_EQ(MemberNames<GlobalMessagePack>(),
            (std::vector<std::string>{"packOfClientMessages", "packOfVoiceMessages", "packOfTournamentMessages",
                                      "packOfClaimMessages", "packOfStockMessages"}));

  // The texts of each constructor, at the top level.
  EXPECT_EQ(Parser::Parse(VoiceMessage()), "0☀0☀null☀null☀0");
  // A default-made message has type 0, status 0, null texts and tick 0. Voice and stock messages
  // give the same text, so the stored type cannot tell them apart.
  EXPECT_EQ(Parser::Parse(StockMessage()), "0☀0☀null☀null☀0");
  // The number given becomes the description. The title is empty rather than null, which leaves
  // two separators side by side.
  EXPECT_EQ(Parser::Parse(ClientMessage(3)), "3☀2☀☀3☀0");
  // kNow fills both MessageTime and DateEnded, while the claimed time stays at tick 0. No rank is
  // passed in, and it is written as UNRANKED.
  EXPECT_EQ(Parser::Parse(TournamentMessage(std::nullopt, std::nullopt, 100'000, kNow)),
            "5☀2☀INVEST - A - CONTEST☀RESULTS☀" + kTicks + "☀UNRANKED☀null☀null☀0☀" + kTicks + "☀0☀100000");
  const DateTime ended(2026, 4, 30);
  // The prize is a record inside a record, so its two members are joined one level deeper: type 3
  // and amount 25 give 3☭25. Code and Url start empty, which leaves three separators in a row
  // after the message time.
  EXPECT_EQ(Parser::Parse(ClaimMessage(TournamentPrize(TournamentPrizeType::GiftCard, 25), "4", "182500", ended, kNow)),
            "6☀2☀INVEST - A - CONTEST☀GIFT CARD☀" + kTicks + "☀☀☀4☀182500☀" + std::to_string(ended.Ticks()) + "☀3☭25");
  // Two different prizes show which argument goes to which platform; swapped arguments would still
  // compile.
  const TournamentMessage won(TournamentPrize(TournamentPrizeType::FC, 10),
                              TournamentPrize(TournamentPrizeType::Vials, 5), 7, kNow);
  EXPECT_EQ(won.IosPrize, TournamentPrize(TournamentPrizeType::FC, 10));
  EXPECT_EQ(won.AndroidPrize, TournamentPrize(TournamentPrizeType::Vials, 5));
}

// A pack whose client list holds `count` messages, numbered by their description.
GlobalMessagePack packOf(int count) {
  GlobalMessagePack pack;
  // Pushes straight into the list, past AddGlobalMessage and its cap, so a pack can start out with
  // 120 messages.
  for (int i = 0; i < count; ++i) pack.packOfClientMessages.push_back(std::make_shared<ClientMessage>(i));
  return pack;
}

// Adding to a list of 99 or more drops one entry from the front and appends the new one, so the
// size stays as it was. With 99 entries "0" goes and "1" leads; a list of 120 stays at 120 and is
// not cut back to 99.
TEST(GlobalMessagePack, EachListKeepsAtMost99NewestLast) {
  const struct {
    int before;
    std::size_t after;
    std::string first;
  } cases[] = {
      {0, 1, "1000"},
      {98, 99, "0"},    // grows without losing any
      {99, 99, "1"},    // the oldest makes room
      {120, 120, "1"},  // arrived longer: loses only its first entry
  };
  for (const auto& c : cases) {
    GlobalMessagePack pack = packOf(c.before);
    // 1000 lies outside the numbers packOf hands out here (119 at most), so finding it at the back
    // can only mean the new message.
    pack.AddGlobalMessage(std::make_shared<ClientMessage>(1000));
    ASSERT_EQ(pack.packOfClientMessages.size(), c.after) << c.before;
    EXPECT_EQ(pack.packOfClientMessages.front()->Description(), c.first) << c.before;
    EXPECT_EQ(pack.packOfClientMessages.back()->Description(), "1000") << c.before;
  }

  // The cap holds per list: a full client list does not touch the others.
  GlobalMessagePack pack = packOf(99);
  pack.AddGlobalMessage(std::make_shared<ClaimMessage>());
  EXPECT_EQ(pack.packOfClientMessages.size(), 99u);
  EXPECT_EQ(pack.packOfClaimMessages.size(), 1u);
}

// Voice and stock messages both carry type 0 when default-made, yet they land in different lists,
// so the choice rests on the object's class and not on its MessageType value.
TEST(GlobalMessagePack, MessagesGoToTheListOfTheirClass) {
  GlobalMessagePack pack;
  pack.AddGlobalMessage(std::make_shared<ClientMessage>(0));
  pack.AddGlobalMessage(std::make_shared<VoiceMessage>());
  pack.AddGlobalMessage(std::make_shared<TournamentMessage>());
  pack.AddGlobalMessage(std::make_shared<ClaimMessage>());
  pack.AddGlobalMessage(std::make_shared<StockMessage>());
  // A null message is ignored; if it were stored, one of the sizes checked next would not be 1.
  pack.AddGlobalMessage(nullptr);
  for (const auto type :
       {GlobalMessageType::CLIENT_MESSAGE, GlobalMessageType::VOICE_MESSAGE, GlobalMessageType::TOURNAMENT_MESSAGE,
        GlobalMessageType::CLAIM_MESSAGE, GlobalMessageType::RTSTOCKS_MESSAGE})
    EXPECT_EQ(pack.GetMessagesPack(type).size(), 1u) << static_cast<int>(type);

  // A message only joins the list of its own class; a type without a list takes nothing.
  EXPECT_THROW(pack.AddMessage(std::make_shared<VoiceMessage>(), GlobalMessageType::CLAIM_MESSAGE),
               std::invalid_argument);
  // No exception here: SYSTEM has no list, so the message is dropped, while the mismatch above
  // throws. The two sizes below show that neither call stored anything.
  pack.AddMessage(std::make_shared<ClientMessage>(1), GlobalMessageType::SYSTEM);
  EXPECT_EQ(pack.packOfClaimMessages.size(), 1u);
  EXPECT_EQ(pack.packOfClientMessages.size(), 1u);
}

TEST(GlobalMessagePack, GetByIndexAndType) {
  GlobalMessagePack pack = packOf(3);
  EXPECT_EQ(pack.GetMessageById(2, GlobalMessageType::CLIENT_MESSAGE), pack.packOfClientMessages[2]);
  EXPECT_THROW(pack.GetMessageById(3, GlobalMessageType::CLIENT_MESSAGE), std::out_of_range);
  // The index is signed, so a negative one has to be refused as well as one equal to the size.
  EXPECT_THROW(pack.GetMessageById(-1, GlobalMessageType::CLIENT_MESSAGE), std::out_of_range);
  EXPECT_THROW(pack.GetMessageById(0, GlobalMessageType::TOURNAMENT_MESSAGE), std::out_of_range);  // empty list
  for (const auto type : {GlobalMessageType::SYSTEM, GlobalMessageType::SYSTEM_NOTIFICATION,
                          GlobalMessageType::DIRECT_MESSAGE, static_cast<GlobalMessageType>(99)}) {
    // A type without a list answers null, whereas index 0 on the empty tournament list above
    // throws. The cast value 99 is treated the same way.
    EXPECT_EQ(pack.GetMessageById(0, type), nullptr);
    EXPECT_TRUE(pack.GetMessagesPack(type).empty());
  }

  // A new list of the same objects: changing the list leaves the mailbox alone, changing a message does not.
  auto list = pack.GetMessagesPack(GlobalMessageType::CLIENT_MESSAGE);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[1]->Description(), "1");
  // Reaches the pack's own message through the shared pointer, so the status still shows there
  // after the list is cleared.
  list[1]->SetMessageStatus(GlobalMessageStatus::VIEWED);
  list.clear();
  EXPECT_EQ(pack.packOfClientMessages.size(), 3u);
  EXPECT_EQ(pack.packOfClientMessages[1]->MessageStatus(), GlobalMessageStatus::VIEWED);
}

TEST(GlobalMessagePack, RemoveTakesOnlyThatVeryObject) {
  GlobalMessagePack pack = packOf(2);
  // Same contents at another address, so the removal finds no match.
  const ClientMessage lookalike = *pack.packOfClientMessages[0];
  pack.RemoveMessage(&lookalike);
  pack.RemoveMessage(nullptr);
  EXPECT_EQ(pack.packOfClientMessages.size(), 2u);

  const auto second = pack.packOfClientMessages[1];
  // The list is now 0, 1, 1. One removal leaves 0, 1, so a call takes out a single entry and not
  // each equal pointer.
  pack.AddGlobalMessage(second);  // the same object twice: the first occurrence goes
  pack.RemoveMessage(second.get());
  ASSERT_EQ(pack.packOfClientMessages.size(), 2u);
  EXPECT_EQ(pack.packOfClientMessages[0]->Description(), "0");
  EXPECT_EQ(pack.packOfClientMessages[1], second);

  // A message of another class is looked for in its own list only.
  const auto claim = std::make_shared<ClaimMessage>();
  pack.AddGlobalMessage(claim);
  // The local shared pointer keeps the claim alive after the pack lets go of it.
  pack.RemoveMessage(claim.get());
  EXPECT_TRUE(pack.packOfClaimMessages.empty());
  EXPECT_EQ(pack.packOfClientMessages.size(), 2u);
}

TEST(GlobalMessagePack, TextRoundTripAndCopies) {
  GlobalMessagePack pack = packOf(2);
  pack.packOfClaimMessages.push_back(nullptr);  // a "null" message from a server text stays a gap, not a crash
  pack.AddGlobalMessage(std::make_shared<TournamentMessage>(
      std::nullopt, TournamentPrize(TournamentPrizeType::TolvexCash, 20), 500, kNow));
  // At level 0 the five lists are joined with ☭, the messages in a list with ☢ and their members
  // with ❤.
  const std::string text = Parser::Parse(pack, 0);
  // The empty voice list leaves two ☭ side by side, so cutting at the first such pair isolates the
  // client list.
  EXPECT_EQ(text.substr(0, text.find("☭☭")), "3❤2❤❤0❤0☢3❤2❤❤1❤0");  // client list at level 1, messages at level 2
  const auto back = Parser::DeParse<GlobalMessagePack>(text, 0);
  // The two packs hold different objects, so their texts are compared instead of their pointers.
  EXPECT_EQ(Parser::Parse(back, 0), text);
  ASSERT_EQ(back.packOfClaimMessages.size(), 1u);
  EXPECT_EQ(back.packOfClaimMessages[0], nullptr);
  // A stored gap gives the same null answer as a type without a list, so a caller cannot tell the
  // two apart by the result.
  EXPECT_EQ(back.GetMessageById(0, GlobalMessageType::CLAIM_MESSAGE), nullptr);

  // A list sent as "null" is an empty list.
  const auto nullLists = Parser::DeParse<GlobalMessagePack>("null☀null☀null☀null☀null");
  EXPECT_TRUE(nullLists.GetMessagesPack(GlobalMessageType::TOURNAMENT_MESSAGE).empty());

  // A copied pack owns copies of the messages.
  GlobalMessagePack copy = pack;
  // The copy was made while the claim list held a null, so copying has to cope with gaps as well
  // as clone messages.
  copy.packOfClientMessages[0]->SetTitle("1");
  EXPECT_EQ(pack.packOfClientMessages[0]->Title(), "");
  EXPECT_NE(copy.packOfTournamentMessages[0], pack.packOfTournamentMessages[0]);
  EXPECT_EQ(Parser::Parse(*copy.packOfTournamentMessages[0]), Parser::Parse(*pack.packOfTournamentMessages[0]));
}

}  // namespace
