/*
 * Pins down the form of the messages between game and server: type names and numbers, how
 * parameters and change actions are joined and split, how a package is enciphered, and which
 * handlers the client has. Message text is enciphered into a package and read back from it with
 * the same type and parameters, so a changed separator or number would break the understanding
 * between the two ends.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/GameSettings.h"
#include "net/NetMsg.h"
#include "net/NetworkManager.h"

namespace {

using tolvex::NetMsg;
using MsgType = NetMsg::MsgType;

TEST(NetMsg, EveryTypeHasItsNameAndNumbersOrNamesReadBack) {
  EXPECT_EQ(NetMsg::TypeName(MsgType::NONE), "NONE");
  EXPECT_EQ(NetMsg::TypeName(MsgType::C_ChangePlayerData_S), "C_ChangePlayerData_S");
  EXPECT_EQ(NetMsg::TypeName(MsgType::S_SendVersion_C), "S_SendVersion_C");
  EXPECT_EQ(NetMsg::TypeName(MsgType::S_Restart), "S_Restart");
  EXPECT_EQ(NetMsg::TypeName(MsgType::S_SendPowerRanked_C), "S_SendPowerRanked_C");
  std::set<std::string> names;
  for (int type = 0; type < NetMsg::TypeCount; ++type) {
    const std::string name(NetMsg::TypeName(static_cast<std::uint8_t>(type)));
    EXPECT_EQ(NetMsg::ParseType(name), type) << name;
    names.insert(name);
  }
  EXPECT_EQ(names.size(), 64u);
  EXPECT_EQ(NetMsg::ParseType("61"), 61);
  // A number need not belong to a named type: 255 is accepted as the largest byte, and 256 is
  // refused.
  EXPECT_EQ(NetMsg::ParseType("255"), 255);
  for (const char* bad : {"256", "-1", "", "s_restart", "1a", " 1"}) EXPECT_FALSE(NetMsg::ParseType(bad)) << bad;
  EXPECT_EQ(NetMsg::HandlerName(99), "On_99");
  EXPECT_EQ(NetMsg::HandlerName(61), "On_S_Restart");
}

TEST(NetMsg, MessageTextsAsTheServerSpeaksThem) {
  const tolvex::SyncData spins{"ChangeContestSpins", std::vector<std::string>{"1", "0"}};
  const tolvex::SyncData vials{"ChangeVials", std::vector<std::string>{"2", "0"}};
  // The up triangle ends the type and the down triangle separates parameters; within a change
  // action the cross ends the action's name and the T shape separates its values. So vials with 2
  // and 0 becomes ChangeVials, cross, 2, T shape, 0.
  EXPECT_EQ(NetMsg::MessageText(MsgType::C_ChangePlayerData_S,
                                {"P-123", NetMsg::SyncText(spins), NetMsg::SyncText(vials)}),
            "13\u25B2P-123\u25BCChangeContestSpins\u253C1\u252C0\u25BCChangeVials\u253C2\u252C0");
  EXPECT_EQ(NetMsg::MessageText(MsgType::C_GetRank_S, {}), "16\u25B2");
  EXPECT_EQ(NetMsg::MessageText(MsgType::C_GetRank_S, {"a", "", "b"}), "16\u25B2a\u25BC\u25BCb");

  // An empty list does not come back empty: nothing after the mark reads as one empty parameter.
  const auto rank = NetMsg::ReadText("16\u25B2");
  EXPECT_EQ(rank.type, "16");
  EXPECT_EQ(rank.params, std::vector<std::string>{""});
  const auto three = NetMsg::ReadText("S_Restart\u25B2a\u25BC\u25BCb\u25B2ignored");
  EXPECT_EQ(three.type, "S_Restart");
  EXPECT_EQ(three.params, (std::vector<std::string>{"a", "", "b"}));
  EXPECT_THROW(NetMsg::ReadText("16 no mark"), std::invalid_argument);
}

TEST(NetMsg, ChangeActionTextsBothWays) {
  // Absent parameters, an empty list and a single empty string all write the same text, so reading
  // gives back absent for all three.
  for (const auto& params : {std::optional<std::vector<std::string>>{}, std::optional(std::vector<std::string>{}),
                             std::optional(std::vector<std::string>{""})}) {
    const std::string text = NetMsg::SyncText({"AddCrown", params});
    EXPECT_EQ(text, "AddCrown\u253C");
    const auto back = NetMsg::Deparse(text);
    EXPECT_EQ(back.actionToInvoke, "AddCrown");
    EXPECT_FALSE(back.actionParams);
  }
  const auto read = NetMsg::Deparse("ChangeFC\u253C10\u252C\u252CTrue\u253Cextra");
  EXPECT_EQ(read.actionToInvoke, "ChangeFC");
  EXPECT_EQ(read.actionParams, (std::vector<std::string>{"10", "", "True"}));
  EXPECT_THROW(NetMsg::Deparse("ChangeFC"), std::invalid_argument);
}

TEST(NetMsg, PackagesAreEncipheredUnderTheMessageKeyAndRefusedWhenTheyDoNotDecipher) {
  tolvex::GameSettings::Current().messageKey = "LyFnIFpceU3NMsCsFRefr3zVLJZGITvY";
  const auto package = NetMsg::PrepearePackage(MsgType::C_GetRank_S, {"P-1"});
  EXPECT_EQ(package.data.find("P-1"), std::string::npos);
  const auto back = NetMsg::ReadMsg(package.data);
  EXPECT_EQ(back.type, "16");
  EXPECT_EQ(back.params, std::vector<std::string>{"P-1"});
  EXPECT_THROW(NetMsg::ReadMsg("not a cipher"), std::invalid_argument);
  EXPECT_THROW(NetMsg::ReadMsg("AAAAAAAAAAAAAAAAAAAAAA=="), std::invalid_argument);
  // The key is a shared setting, so the defaults are put back for the tests that follow.
  tolvex::GameSettings::Current() = {};
}

TEST(NetMsg, TheHandlerTableNamesEveryAnswerTheClientReads) {
  const auto names = tolvex::NetworkManager::HandlerNames();
  EXPECT_EQ(names.size(), 24u);
  // Handlers exist only for types whose names start with S_, the ones the server sends.
  for (const auto& name : names) EXPECT_TRUE(name.starts_with("On_S_")) << name;
}

}  // namespace
