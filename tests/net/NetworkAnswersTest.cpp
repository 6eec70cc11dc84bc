/*
 * Plays the server's end of a loopback link and checks what the client makes of the answers: the
 * events it raises, the player, storage and tables it changes, the error lines it writes and the
 * wait popup. A test delivers a message, runs a frame so that the client handles it, then reads
 * the results. Player, storage, log and settings live on between the rounds of one test, so rounds
 * put back what they check or compare counts taken before and after. The last test goes the other
 * way and compares the texts of outgoing requests.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <functional>

#include "NetworkFixture.h"
#include "content/ContentTables.h"
#include "core/IDataManager.h"
#include "core/IStateManager.h"
#include "core/StorageData.h"
#include "net/ClientVersion.h"
#include "player/Parser.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using tolvex::MM;
using MsgType = tolvex::NetMsg::MsgType;
using State = tolvex::Enumerators::ApplicationState;

// The answer events as one list of lines.
class AnswerEvents {
 public:
  // From here until destruction a raised event adds one line: its name, then its values. The
  // handlers capture `this`, so the object must stay where it was built and go away before the
  // network service does.
  explicit AnswerEvents(tolvex::INetworkManager& net) : _net(net) {
    data(net.Event_NameChecked(), "NameChecked");
    data(net.Event_NameSetted(), "NameSetted");
    data(net.Event_GetCode(), "GetCode");
    data(net.Event_SetNameAndPassResult(), "SetNameAndPassResult");
    plain(net.Event_SendWrongCode(), "SendWrongCode");
    plain(net.Event_GetDataForNewDevice(), "GetDataForNewDevice");
    plain(net.Event_CheckIsCanPlay(), "CheckIsCanPlay");
    plain(net.Event_LoggedByEmailFalse(), "LoggedByEmailFalse");
    net.Event_PlatformIntergrated().Add(engine::Delegate<const std::string&, const std::string&>::Bind(
        this, "platform",
        [this](const std::string& type, const std::string& id) { lines.push_back("PlatformIntergrated " + type + " " + id); }));
  }
  // Takes back each subscription, since a handler left behind would write into a destroyed list at
  // the next event. The platform event is removed with a null function, which relies on delegates
  // being matched by owner and key, here `this` and "platform".
  ~AnswerEvents() {
    for (auto& remove : _removers) remove();
    _net.Event_PlatformIntergrated().Remove(
        engine::Delegate<const std::string&, const std::string&>::Bind(this, "platform", nullptr));
  }
  // Lines stand in the order the events were raised, so comparing the whole list also catches an
  // extra or repeated event.
  std::vector<std::string> lines;

 private:
  // Each value is tried as a bool and as a string. A pointer cast gives null for another type, so
  // such a value adds nothing to the line. Under the name NameChecked, a single true gives
  // "NameChecked true".
  void data(tolvex::ClientNetworkDataEvent& event, const std::string& name) {
    auto handler = tolvex::ClientNetworkDataEvent::Handler::Bind(this, name, [this, name](const std::vector<std::any>& v) {
      std::string line = name;
      for (const auto& value : v) {
        if (const bool* flag = std::any_cast<bool>(&value)) line += *flag ? " true" : " false";
        if (const std::string* text = std::any_cast<std::string>(&value)) line += " " + *text;
      }
      lines.push_back(line);
    });
    event.Add(handler);
    // `event` is a reference parameter, so the capture refers to the service's own event and stays
    // good after this method returns. The handler is copied, so the removal passes the same
    // binding that was added.
    _removers.push_back([&event, handler] { event.Remove(handler); });
  }
  void plain(tolvex::ClientNetworkEvent& event, const std::string& name) {
    auto handler = tolvex::ClientNetworkEvent::Handler::Bind(this, name, [this, name] { lines.push_back(name); });
    event.Add(handler);
    _removers.push_back([&event, handler] { event.Remove(handler); });
  }
  tolvex::INetworkManager& _net;
  // One undo step for each subscription made through data() and plain(); the platform event has
  // its own removal in the destructor.
  std::vector<std::function<void()>> _removers;
};

class NetworkAnswersTest : public nettest::NetworkTest {
 protected:
  // Leaves the link accepted and the version request sent but not answered, so that a test can
  // give the version answer itself. The request is cleared from the link's list, so sent() starts
  // out empty.
  void SetUp() override {
    NetworkTest::SetUp();
    frames(0.2);  // the save is read
    net().RunNetworking();
    link->Accept();
    frame();
    link->sent.clear();
    net().ClientWait(false);  // the handshake's wait, whose answer the tests give themselves
    // A hide takes effect after a delay, which 0.6 seconds covers, so a test starts with the popup
    // gone.
    frames(0.6);
  }
  std::shared_ptr<tolvex::Player> player() const { return MM::PlayerManager().Player(); }
  tolvex::StorageData& storage() const { return MM::DataManager().StorageData(); }
  // Looks through the top level of the data directory, without its subdirectories, for files whose
  // name holds ".reset-". The order of the result is unspecified.
  std::vector<std::filesystem::path> resetCopies() const {
    std::vector<std::filesystem::path> copies;
    for (const auto& entry : std::filesystem::directory_iterator(dataDirectory))
      if (entry.path().filename().string().find(".reset-") != std::string::npos) copies.push_back(entry.path());
    return copies;
  }
};

// Every handler reads its fields as their kinds: booleans in any letter case, numbers, names of kinds; a field
// that does not read, or a missing one, stops the handler with one error line, and the wait popup goes either way.
TEST_F(NetworkAnswersTest, EveryAnswerReadsItsFieldsAndStopsAtTheFirstThatDoesNotRead) {
  // `events` is the exact list of lines expected, empty where the handler raises nothing. `fails`
  // asks for exactly one new error line naming the handler, and `check` looks at what the answer
  // changed.
  struct Case {
    MsgType type;
    std::vector<std::string> fields;
    std::vector<std::string> events;
    bool fails;
    std::function<void()> check;
  };
  const auto nothing = [] {};
  // The order of the rows matters, because the player and the ranks carry over. S_SendStandings_C
  // sets the rank to 5, and the S_SendLegends_C row after it brings 9 and still expects 5, so its
  // first field is not taken as the player's rank. The refused mail row likewise stands before the
  // row that sets the same mail.
  const Case cases[] = {
      {MsgType::S_NameChecked_C, {"tRUE"}, {"NameChecked true"}, false, nothing},
      {MsgType::S_NameChecked_C, {"FALSE"}, {"NameChecked false"}, false, nothing},
      {MsgType::S_NameChecked_C, {"yes"}, {}, true, nothing},
      {MsgType::S_NameChecked_C, {"1"}, {}, true, nothing},
      {MsgType::S_CheckIsCanPlay_C, {"false"}, {"CheckIsCanPlay"}, false,
       [] { EXPECT_FALSE(MM::NetworkManager().IsCanPlay()); }},
      {MsgType::S_CheckIsCanPlay_C, {"True"}, {"CheckIsCanPlay"}, false,
       [] { EXPECT_TRUE(MM::NetworkManager().IsCanPlay()); }},
      {MsgType::S_CheckIsCanPlay_C, {""}, {}, true, nothing},
      {MsgType::S_NameChanged_C, {"true", "Bob"}, {}, false,
       [this] {
         EXPECT_EQ(player()->name, "Bob");
         // The next row sends the flag without a name and must leave this mark unset, so a missing
         // field has to stop the handler before it writes.
         EXPECT_TRUE(storage().isNameWasChanged);
       }},
      {MsgType::S_NameChanged_C, {"True"}, {}, true, [this] { EXPECT_FALSE(storage().isNameWasChanged); }},
      {MsgType::S_CodeWasGenerated_C, {"K7P2Q9X1ZA"}, {"GetCode K7P2Q9X1ZA"}, false, nothing},
      {MsgType::S_SendWrongCode_C, {""}, {"SendWrongCode"}, false, nothing},
      {MsgType::S_PlatformIntegrated_C, {"ANDROID", "and-1", "fb-1"}, {"PlatformIntergrated ANDROID and-1"}, false,
       [this] { EXPECT_EQ(player()->androidID, "and-1"); }},
      {MsgType::S_PlatformIntegrated_C, {"1", "and-2", "fb-2"}, {"PlatformIntergrated FB fb-2"}, false,
       [this] { EXPECT_EQ(player()->FBAcc, "fb-2"); }},
      {MsgType::S_PlatformIntegrated_C, {"NONE", "x", "y"}, {"PlatformIntergrated NONE "}, false, nothing},
      {MsgType::S_PlatformIntegrated_C, {"CONSOLE", "x", "y"}, {"PlatformIntergrated CONSOLE "}, false,
       [this] { EXPECT_NE(player()->androidID, "x"); }},
      {MsgType::S_PlatformIntegrated_C, {"7", "x", "y"}, {"PlatformIntergrated 7 "}, false,
       [this] {
         // A kind may come as a name or a number: 1 above reads as FB. The number 7 has no name,
         // so the event reports it as "7" with an empty id, and nothing is stored: "x" is the
         // field that ANDROID would store and "y" the one that FB would.
         EXPECT_NE(player()->androidID, "x");
         EXPECT_NE(player()->iosID, "x");
         EXPECT_NE(player()->FBAcc, "y");
       }},
      {MsgType::S_PlatformIntegrated_C, {"-1", "x", "y"}, {"PlatformIntergrated -1 "}, false, nothing},
      {MsgType::S_SetEmailAndPassResult_C, {"False", "a@b.c", "set"}, {"SetNameAndPassResult false"}, false,
       [this] { EXPECT_NE(player()->mail, "a@b.c"); }},
      {MsgType::S_SetEmailAndPassResult_C, {"TRUE", "a@b.c", "set"}, {"SetNameAndPassResult true"}, false,
       [this] { EXPECT_EQ(player()->mail, "a@b.c"); }},
      {MsgType::S_SendRank_C, {"7"}, {}, false, [] { EXPECT_EQ(MM::PlayerManager().Rank(), 7); }},
      {MsgType::S_SendRank_C, {"seven"}, {}, true, nothing},
      {MsgType::S_SendMyStocksRank_C, {"3"}, {}, false, [] { EXPECT_EQ(MM::PlayerManager().MyStocksRank(), 3); }},
      {MsgType::S_SendStandings_C, {"5", "null", "null"}, {}, false, [] { EXPECT_EQ(MM::PlayerManager().Rank(), 5); }},
      {MsgType::S_SendLegends_C, {"9", "null", "null"}, {}, false, [] { EXPECT_EQ(MM::PlayerManager().Rank(), 5); }},
      {MsgType::S_SendPowerRanked_C, {"9", "null"}, {}, true, nothing},
      {MsgType::S_SendTrillionaires_C, {"1", "null", "null"}, {}, false, nothing},
      {MsgType::S_SendMyStocksStandings_C, {"4", "null", "null"}, {}, false,
       [] { EXPECT_EQ(MM::PlayerManager().MyStocksRank(), 4); }},
      {MsgType::S_LogInByEmailResult_C, {"false"}, {"LoggedByEmailFalse"}, false, nothing},
      {MsgType::S_LogInByEmailResult_C, {"maybe"}, {}, true, nothing},
      {MsgType::S_SetNameResult_C, {"False"}, {"NameSetted false"}, false, nothing},
      {MsgType::S_LogInResult_C, {"nope"}, {}, true, nothing},
      {MsgType::S_SendVersion_C, {"0.0.1"}, {}, true, nothing},
  };
  for (const Case& c : cases) {
    const std::string name(tolvex::NetMsg::TypeName(c.type));
    SCOPED_TRACE(name + " " + ::testing::PrintToString(c.fields));
    // Without this reset the accepted change to Bob would leave the mark set for the row after it,
    // which expects it unset.
    storage().isNameWasChanged = false;
    AnswerEvents events(net());
    // The log keeps growing through the loop, so the count before the answer is the base: a
    // failing row must add one line and any other row none.
    const std::size_t errorsBefore = errorsWith("ERROR in: On_" + name).size();
    // Shown beforehand so that the answer has a popup to hide; whether it went is checked once the
    // hide delay is over.
    net().ClientWait(true);
    serverSays(c.type, c.fields);
    frame();
    EXPECT_EQ(events.lines, c.events);
    EXPECT_EQ(errorsWith("ERROR in: On_" + name).size(), errorsBefore + (c.fails ? 1 : 0));
    c.check();
    frames(0.6);
    // The two rank answers leave the wait alone whether they read or not: the "7" row and the
    // "seven" row both expect the popup still up.
    const bool hidesWait = c.type != MsgType::S_SendRank_C && c.type != MsgType::S_SendMyStocksRank_C;
    EXPECT_EQ(waitShown(), !hidesWait) << "an answer that is waited for hides the wait however it ends";
    // Clears the popup that the rank rows leave up, so that the next row begins from the same
    // state.
    net().ClientWait(false);
    frames(0.6);
  }
}

// The refusal brings a name as well, here "Taken", which must not reach the player. The mark stays
// unset, so the one change is not used up.
TEST_F(NetworkAnswersTest, AFailedNameChangeKeepsTheOneChange) {
  const auto name = player()->name;
  serverSays(MsgType::S_NameChanged_C, {"False", "Taken"});
  frame();
  EXPECT_EQ(player()->name, name);
  EXPECT_FALSE(storage().isNameWasChanged);
  EXPECT_THAT(linesWith("Is name avaliable: False"), SizeIs(1));
}

// Sends a readable block and follows it to the places it lands: player, ranks, storage id, client
// table and item table. The ranks 12 and 34 come from blockFor().
TEST_F(NetworkAnswersTest, APlayerDataBlockIsInstalledWholeInItsOrder) {
  tolvex::Player fresh = *player();
  fresh.uniqID = "P-777";
  fresh.name = "Zed";
  auto& tables = tolvex::ContentTables::Shared();
  // A copy and not a reference, because installing the block writes into the shared table itself.
  const auto itemsBefore = tables.itemTable.items;
  std::vector<std::string> fields = blockFor("x", fresh);
  std::vector<tolvex::Item> items(3, tolvex::Item(tolvex::Enumerators::ItemType::CAR, 9, 1, 777));
  // Index 0 is the head field, so index 4 is the fourth text of the block, the item list. It is
  // replaced by three items priced 777.
  fields[4] = tolvex::Parser::Parse(items);
  std::vector<std::string> ids;
  auto onId = engine::Delegate<const std::string&>::Bind(this, "id", [&](const std::string& id) { ids.push_back(id); });
  MM::DataManager().ChangeStorageUniqIDEvent().Add(onId);

  serverSays(MsgType::S_SendDataOnTournamentEnd_C, fields);
  frame();
  MM::DataManager().ChangeStorageUniqIDEvent().Remove(onId);
  EXPECT_EQ(player()->uniqID, "P-777");
  EXPECT_EQ(player()->name, "Zed");
  EXPECT_EQ(MM::PlayerManager().Rank(), 12);
  EXPECT_EQ(MM::PlayerManager().MyStocksRank(), 34);
  EXPECT_EQ(storage().uniqID, "P-777");
  // A single element means that the id event is raised once for the whole block.
  EXPECT_THAT(ids, ElementsAre("P-777"));
  EXPECT_THAT(tables.clientTable.client, IsEmpty()) << "an empty client list leaves an empty table";
  for (int i = 0; i < 3; ++i) EXPECT_EQ(tables.itemTable.items[i].price, 777);
  // Three items came, so indexes 0 to 2 are overwritten and index 3 keeps its old price: a shorter
  // item list replaces from the front and does not cut the table.
  EXPECT_EQ(tables.itemTable.items[3].price, itemsBefore[3].price);
  EXPECT_FALSE(waitShown());
  // The tables are shared by the whole process, so they are loaded again for the tests that
  // follow.
  tables = tolvex::ContentTables::Load();
}

// A block cut short, or one element that does not read, changes nothing at all.
TEST_F(NetworkAnswersTest, ABlockThatDoesNotReadWholeChangesNothing) {
  tolvex::Player fresh = *player();
  // The id and fc differ from the installed player's, so that a block installed in part would
  // show.
  fresh.uniqID = "P-888";
  fresh.fc = 9;
  std::vector<std::string> cut = blockFor("True", fresh);
  cut.pop_back();
  std::vector<std::string> bad = blockFor("True", fresh);
  // The number of fields stays right here, so the refusal has to come from reading the element and
  // not from the length, as it does for `cut`.
  bad[7] = "many";
  for (const auto& fields : {cut, bad}) {
    const std::size_t refusedBefore = errorsWith("The player data block was refused").size();
    const std::string before = tolvex::Parser::Parse(*player());
    serverSays(MsgType::S_LogInResult_C, fields);
    frame();
    EXPECT_EQ(tolvex::Parser::Parse(*player()), before);
    // A block from blockFor() carries rank 12, so a rank still at 0 shows that it was not set
    // ahead of the refusal.
    EXPECT_EQ(MM::PlayerManager().Rank(), 0);
    EXPECT_NE(storage().uniqID, "P-888");
    EXPECT_FALSE(storage().isTutorComplete);
    EXPECT_EQ(errorsWith("The player data block was refused and nothing of it installed").size(), refusedBefore + 1);
  }
}

TEST(ClientVersion, VersionsCompareByMajorMinorAndPatch) {
  struct Case {
    const char* client;
    const char* server;
    bool before;
  };
  // The parts have to be compared one by one. In a sum weighted 100, 10 and 1, versions 1.2.10 and
  // 1.3.0 would both give 130, and 1.2.0 with 120 would come before 1.1.15 with 125; both answers
  // would differ from the ones expected here.
  const Case cases[] = {
      {"1.0.5b2", "1.0.5", false}, {"1.0.9", "1.1.0", true},  {"1.2.10", "1.3.0", true},
      {"1.2.0", "1.1.15", false},  {"2.0.0", "1.9.9", false}, {"1.0.5", "1.0.6b1", true},
  };
  for (const Case& c : cases) {
    const auto client = tolvex::VersionNumbers::Read(c.client);
    const auto server = tolvex::VersionNumbers::Read(c.server);
    ASSERT_TRUE(client && server) << c.client << " " << c.server;
    EXPECT_EQ(client->IsBefore(*server), c.before) << c.client << " against " << c.server;
  }
  // 1.0.5b2 reads as 1, 0 and 5, the letter and what follows it being left out, and 100 + 0 + 5
  // gives 105.
  EXPECT_EQ(tolvex::VersionNumbers::Read("1.0.5b2")->Weighted(), 105);
  // Three parts that begin with a number are needed, so a missing, empty or lettered part makes
  // the whole text unreadable. A fourth part, as in the line after, does not.
  for (const char* bad : {"1.0", "", "1..2", "a.b.c", "1.0.x"}) EXPECT_FALSE(tolvex::VersionNumbers::Read(bad)) << bad;
  EXPECT_TRUE(tolvex::VersionNumbers::Read("1.2.3.4"));
}

TEST_F(NetworkAnswersTest, TheHandshakeStopsAtAnOlderOrUnreadableClientVersion) {
  struct Case {
    const char* client;
    const char* server;
    bool goesOn;
  };
  for (const Case& c : {Case{"1.0.5b2", "1.0.5", true}, Case{"1.2.10", "1.3.0", false}, Case{"1.2.0", "1.1.15", true},
                        Case{"1.0.5", "one", false}}) {
    SCOPED_TRACE(std::string(c.client) + " against " + c.server);
    tolvex::GameSettings::Current().clientVersion = c.client;
    // The popup and the loading part keep their values between rounds, so both are put back: the
    // second round shows the popup, and the third expects it hidden.
    MM::UIManager().HidePopup(tolvex::Enumerators::UIElementEnum::POPUP_FAIL_VERSION);
    MM::DataManager().LoadingParts()[tolvex::LoadingPart::VersionAccepted] = false;
    AnswerEvents events(net());
    serverSays(MsgType::S_SendVersion_C, {c.server, "True"});
    frame();
    EXPECT_EQ(MM::DataManager().LoadingParts()[tolvex::LoadingPart::VersionAccepted], c.goesOn);
    EXPECT_EQ(root("failversionpopup")->ActiveSelf(), !c.goesOn);
    EXPECT_EQ(events.lines, c.goesOn ? std::vector<std::string>{"CheckIsCanPlay"} : std::vector<std::string>{});
    // The first round is accepted, so the right to play is already true when a later handshake
    // stops, and stopping must not take it away.
    EXPECT_TRUE(net().IsCanPlay());
  }
  // One line for four rounds: the unreadable "one" is logged, while the older client 1.2.10 gets
  // the popup without this error.
  EXPECT_THAT(errorsWith("The server version text cannot be read"), SizeIs(1));
}

// The only local id is never lost to a reset the server asks for: the record is kept in a copy first.
TEST_F(NetworkAnswersTest, AnUnknownIdResetsTheSaveAfterKeepingACopy) {
  // Gives the save an id and a finished tutorial, so that the reset has something to clear and the
  // log line has an id to name.
  MM::DataManager().SetStorageUniqID("P-OLD");
  storage().isTutorComplete = true;
  tolvex::GameSettings::Current().clientVersion = "1.0.0";
  // NONEID stands in the middle of other text, so the handler has to search the third field for it
  // and not compare the field as a whole.
  serverSays(MsgType::S_SendVersion_C, {"1.0.0", "True", "x NONEID y"});
  frame();
  EXPECT_EQ(storage().uniqID, "");
  EXPECT_FALSE(storage().isTutorComplete);
  // The reset does not stop the handshake: the version is still accepted.
  EXPECT_TRUE(MM::DataManager().LoadingParts()[tolvex::LoadingPart::VersionAccepted]);
  const auto copies = resetCopies();
  // Asserted and not just expected, because the next line reads copies[0].
  ASSERT_THAT(copies, SizeIs(1));
  EXPECT_THAT(linesWith("The save of player id \"P-OLD\" is kept as " + copies[0].string()), SizeIs(1));
}

TEST_F(NetworkAnswersTest, ARefusedPlayOnlyLeavesPlayingStatesForTheMainMenu) {
  struct Case {
    State state;
    bool tutorComplete;
    State after;
  };
  // Loading is never interrupted, and the tutorial is left only once it is complete; the trade
  // wheel and IFC states go to the main menu.
  const Case cases[] = {
      {State::STATE_START_LOADING, false, State::STATE_START_LOADING},
      {State::STATE_TUTORIAL, false, State::STATE_TUTORIAL},
      {State::STATE_TUTORIAL, true, State::STATE_MAIN_MENU},
      {State::STATE_MAIN_MENU, true, State::STATE_MAIN_MENU},
      {State::STATE_TRADE_WHEEL, true, State::STATE_MAIN_MENU},
      {State::STATE_IFC, true, State::STATE_MAIN_MENU},
  };
  // Equal to the version in the answer below, so the handshake passes the version check and gets
  // as far as the refused play.
  tolvex::GameSettings::Current().clientVersion = "1.0.0";
  for (const Case& c : cases) {
    for (const MsgType type : {MsgType::S_CheckIsCanPlay_C, MsgType::S_SendVersion_C}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(c.state)) + " " + std::string(tolvex::NetMsg::TypeName(type)));
      // Set again for each of the two answers, since the first refusal may already have moved the
      // state to the main menu.
      MM::StateManager().ChangeApplicationState(c.state);
      storage().isTutorComplete = c.tutorComplete;
      serverSays(type, type == MsgType::S_CheckIsCanPlay_C ? std::vector<std::string>{"False"}
                                                            : std::vector<std::string>{"1.0.0", "False"});
      frame();
      EXPECT_FALSE(net().IsCanPlay());
      EXPECT_EQ(MM::StateManager().AppState(), c.after);
    }
  }
}

TEST_F(NetworkAnswersTest, TheTournamentEndAsksForFreshDataWithoutTheWaitPopup) {
  serverSays(MsgType::S_TournamentEnd_C, {});
  frame();
  // A message text is the type number, the mark U+25B2 and the fields, parted by U+25BC; here it
  // is type 14 with the player's id.
  EXPECT_THAT(sent(), ElementsAre("14\u25B2P-123"));
  EXPECT_FALSE(waitShown());
}

// Opens the UI set's own key removal to the test.
struct UISetAccess : tolvex::UIManager {
  using tolvex::UIManager::Unregister;
};

// Naming Unregister through UISetAccess gives a pointer to a member of UIManager itself, so it can
// be called on the running UI set without a cast. With the popup's key gone the handler can just
// log that the popup is missing, and it must still ask for the wait to be hidden.
TEST_F(NetworkAnswersTest, AnAlreadyLinkedAccountWithoutItsPopupStillHidesTheWait) {
  MM::StateManager().ChangeApplicationState(State::STATE_TUTORIAL);
  (ui().*(&UISetAccess::Unregister))(tolvex::Enumerators::UIElementEnum::POPUP_SAVE_DATA);
  net().ClientWait(true);
  serverSays(MsgType::S_ChangeDataByIntegration_C, blockFor("", *player()));
  frame();
  EXPECT_THAT(linesWith("no save-data popup is here"), SizeIs(1));
  // The hide is delayed, so the popup is still up one frame after the answer and gone 0.6 seconds
  // later.
  EXPECT_TRUE(waitShown());
  frames(0.6);
  EXPECT_FALSE(waitShown());
}

// The request texts: own parameters, the caller's unchanged, and outside texts that could split a message
// stripped (what describes the device) or refused (names, codes, mail, passwords, account ids).
TEST_F(NetworkAnswersTest, RequestsSendTheirParametersAndNoOutsideTextSplitsAMessage) {
  // Differs from the player's P-123, so the expected texts show which id a request carries: the
  // version and can-play requests send S-1, the platform and legends requests P-123.
  MM::DataManager().SetStorageUniqID("S-1");
  net().Location("Riga\u25BC, Centre\u2600");
  engine::DeviceInfo::Current().SetModel("Pixel\u252C 9");
  engine::DeviceInfo::Current().SetOs("Android", "15");
  const std::vector<std::string> none;
  net().Request_GetVersion(false, std::nullopt);
  net().Request_LogInOldId(false, std::vector<std::string>{"L-1", "Pixel\u252C 9", "Riga\u25BC"});
  net().Request_SetName(false, std::vector<std::string>{"ann", "", "", "", "Pixel\u252C 9", "Riga"});
  net().Request_PlatformIntegration(false, std::vector<std::string>{"ANDROID", "g-1"});
  net().Request_CheckIsCanPlay(false, std::nullopt);
  net().Request_GetLegends(false, std::vector<std::string>{"ignored"});
  net().Request_SendSupportEmail(false, std::vector<std::string>{"Help\u25B2", "ann", "#1", "a@b.c"});
  // This request and the two after it carry a mark in a field that must arrive exactly as typed,
  // so they are refused whole. They pass true where those above pass false, so the last check can
  // tell that a refusal brings up no wait.
  net().Request_LoginByEmail(true, std::vector<std::string>{"a@b.c", "pa\u25BCss"});
  net().Request_CheckName(true, std::vector<std::string>{"a\u2600nn"});
  net().Request_SendCodeForLink(true, std::vector<std::string>{"ABC\u25B2DEFGH"});
  // No frame has run since the requests were made, so on an accepted link they go out at once, in
  // call order and even before the version answer. The legends request drops the field it was
  // given and sends the player's id.
  EXPECT_THAT(sent(), ElementsAre("1\u25B2S-1\u25BCPixel 9\u25BCRiga, Centre", "3\u25B2L-1\u25BCPixel 9\u25BCRiga",
                                  "6\u25B2ann\u25BC\u25BC\u25BC\u25BCPixel 9\u25BCRiga",
                                  "7\u25B2P-123\u25BCANDROID\u25BCg-1", "11\u25B2S-1", "49\u25B2P-123",
                                  "8\u25B2Help\n\nPlease Do Not Modify This\n\nPlayer Mail: a@b.c\n\nPlayer Name: "
                                  "ann\n\nPlayer Tag: #1\n\nModel: Pixel 9\n\nOS: Android 15\n\n________"));
  EXPECT_THAT(errorsWith("was not sent: its field"), SizeIs(3));
  EXPECT_THAT(linesWith("pa\u25BCss"), IsEmpty()) << "a password never reaches the log";
  EXPECT_THAT(errorsWith("pa\u25BCss"), IsEmpty());
  EXPECT_FALSE(waitShown()) << "a refused request shows no wait";
}

}  // namespace
