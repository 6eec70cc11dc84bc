// The handlers of the server's answers. Each reads its fields in order and stops at the first one it cannot use
// (the dispatcher logs it); every answer a caller waits for hides the wait popup however its handler ends.
#include <any>
#include <optional>
#include <stdexcept>

#include "core/Enumerators.h"
#include "core/EnumeratorsUI.h"
#include "core/GameSettings.h"
#include "core/IAnalyticManager.h"
#include "core/IDataManager.h"
#include "core/IDebugManager.h"
#include "core/IPlayerManager.h"
#include "core/IStateManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/StartLoadingPage.h"
#include "core/StorageData.h"
#include "engine/SettingsStore.h"
#include "net/AnswerFields.h"
#include "net/ClientVersion.h"
#include "net/NetworkManager.h"
#include "net/PlatformIntegrationType.h"
#include "net/PlayerDataBlock.h"
#include "net/SaveDataPopUp.h"
#include "player/IFCPowerRank.h"
#include "player/LegendsData.h"
#include "player/MyStocksStandingsData.h"
#include "player/Parser.h"
#include "player/Player.h"
#include "player/StandingsData.h"
#include "player/TrillionairesData.h"

namespace tolvex {

namespace {

using ApplicationState = Enumerators::ApplicationState;
using UIElementEnum = Enumerators::UIElementEnum;
using AnswerFields::At;
using AnswerFields::Bool;
using AnswerFields::BoolText;

IDebugManager& debug() { return MM::DebugManager(); }
ApplicationState appState() { return MM::StateManager().AppState(); }
void changeState(ApplicationState state) { MM::StateManager().ChangeApplicationState(state); }
// Looked up at each use, so no handler holds a reference to the record across a reset.
StorageData& storage() { return MM::DataManager().StorageData(); }

// Hides the wait popup when the handler ends, also when it stops at a field it cannot use.
class WaitHide {
 public:
  // Constructing it changes nothing; the work is in the destructor, which runs on early returns
  // and exceptions alike. Handlers declare it first, so it is destroyed last and the popup is
  // hidden after their events have been raised.
  explicit WaitHide(INetworkManager& network) : _network(network) {}
  ~WaitHide() { _network.ClientWait(false); }
  WaitHide(const WaitHide&) = delete;
  WaitHide& operator=(const WaitHide&) = delete;

 private:
  INetworkManager& _network;
};

// The common shape of the five standings answers: the player's rank in field 0, the top list in
// field 1 and the list around the player in field 2.
template <class Row>
struct StandingsReply {
  int32_t rank = 0;
  std::vector<Row> top;
  std::vector<Row> aroundMe;
};

// The whole answer is read before anything is handed on, so a list that does not parse leaves the
// player manager as it was. The rank is read for every kind, including those whose handler does
// not use it.
template <class Row>
StandingsReply<Row> readStandings(const std::vector<std::string>& data) {
  StandingsReply<Row> reply;
  reply.rank = AnswerFields::Int(data, 0, "rank");
  try {
    reply.top = Parser::DeParse<std::vector<Row>>(At(data, 1, "top list"));
    reply.aroundMe = Parser::DeParse<std::vector<Row>>(At(data, 2, "around-me list"));
  } catch (const ParserError& e) {
    throw std::invalid_argument(std::string("a standings list does not read: ") + e.what());
  }
  return reply;
}

// The block whose element 0 is `data[first]`, read whole; one that does not read is logged and throws.
PlayerDataBlock readPlayerData(const std::vector<std::string>& data, std::size_t first) {
  try {
    return PlayerDataBlock::Read(data, first);
  } catch (const std::exception& e) {
    debug().LogError(std::string("The player data block was refused and nothing of it installed: ") + e.what());
    throw;
  }
}

// Installs the block of the answer `answer`; `batchesTaken` is the server's count of the player's batches
// where the answer carries one.
void installPlayerData(NetworkManager& network, const PlayerDataBlock& block, NetworkManager::MsgType answer,
                       std::optional<std::uint64_t> batchesTaken = std::nullopt) {
  // The current player has to be taken before Apply, which installs the new one; afterwards the
  // two ids could no longer be told apart. Having no player yet counts as a change of player.
  const auto before = MM::PlayerManager().Player();
  const bool otherPlayer = !before || before->uniqID != block.player->uniqID;
  block.Apply();
  network.PlayerDataReplaced(answer, batchesTaken);
  // An answer that carries a batch count hands it to PlayerDataReplaced above, and PlayerChanged
  // is then not called even if the id differs.
  if (otherPlayer && !batchesTaken) network.PlayerChanged();
}

void updateAllPlayerData(NetworkManager& network, const std::vector<std::string>& data, std::size_t first,
                         NetworkManager::MsgType answer) {
  // The block is read in full before installPlayerData starts, so one that throws changes nothing.
  installPlayerData(network, readPlayerData(data, first), answer);
}

// The save record is copied aside before it is reset, so the only local id is never lost.
void resetStorageData(const std::string& why) { MM::DataManager().ResetStorageDataKeepingCopy(why); }

}  // namespace

// Works from the _isCanPlay the calling handler has just stored, so that assignment has to come
// first. While play is allowed it does nothing.
void NetworkManager::leaveForMainMenuIfCannotPlay() {
  if (_isCanPlay) return;
  const ApplicationState state = appState();
  if (state == ApplicationState::STATE_START_LOADING || state == ApplicationState::STATE_MAIN_MENU) return;
  // The player keeps an unfinished tutorial: the main menu has no record to show yet.
  if (state == ApplicationState::STATE_TUTORIAL && !storage().isTutorComplete) return;
  changeState(ApplicationState::STATE_MAIN_MENU);
}

// ---- the handshake and the logins -------------------------------------------------------------

void NetworkManager::On_S_SendVersion_C(const std::vector<std::string>& data) {
  // However the rest of the answer ends, the server has answered this connection's handshake: what waited
  // for it goes out.
  struct ReadyAtEnd {
    NetworkManager& network;
    ~ReadyAtEnd() {
      // An exception leaving a destructor would end the program, so one from linkReady is caught
      // and logged here.
      try {
        network.linkReady();
      } catch (const std::exception& e) {
        debug().LogError(std::string("ERROR in: On_S_SendVersion_C  ") + e.what());
      }
    }
  } ready{*this};

  const std::string& clientVersion = GameSettings::Current().clientVersion;
  // A message read by NetMsg::ReadText has at least one parameter, if only an empty one, so
  // data[0] exists.
  debug().Log("Server version : " + data[0] + " | Client version : " + clientVersion);
  // Hidden before the first field that can throw, which is why this handler needs no WaitHide.
  ClientWait(false);
  _isCanPlay = Bool(data, 1, "can play");

  const auto server = VersionNumbers::Read(data[0]);
  const auto client = VersionNumbers::Read(clientVersion);
  if (!server || !client) {
    // Waiting for a version that never reads would hold the start-up for ever: the player is sent to the store.
    debug().LogError("The " + std::string(!server ? "server" : "client") +
                     " version text cannot be read; the client is treated as outdated");
    MM::UIManager().ShowPopup(UIElementEnum::POPUP_FAIL_VERSION);
    return;
  }
  // Only an older client is turned away; an equal or newer one goes on. Returning here leaves the
  // player data uninstalled and VersionAccepted unset, yet `ready` still releases what was
  // waiting.
  if (client->IsBefore(*server)) {
    MM::UIManager().ShowPopup(UIElementEnum::POPUP_FAIL_VERSION);
    return;
  }

  // The third field has three cases: absent, and the stored data stays as it is; holding NONEID,
  // and the save record is reset; anything else, and it begins a player data block that is
  // installed.
  const bool hasThirdField = data.size() > 2;
  const bool unknownId = hasThirdField && data[2].find("NONEID") != std::string::npos;
  if (unknownId) resetStorageData("the server does not know the stored player id");
  // The block's own field holds the server's count of the player's batches, where the server writes one.
  if (hasThirdField && !unknownId)
    installPlayerData(*this, readPlayerData(data, 2), MsgType::S_SendVersion_C, BatchCount(data[2]));

  leaveForMainMenuIfCannotPlay();
  Event_CheckIsCanPlay().Raise();
  // Set last, so a block that does not read throws before this and the loading part stays
  // unmarked.
  MM::DataManager().LoadingParts()[LoadingPart::VersionAccepted] = true;
}

void NetworkManager::On_S_LogInResult_C(const std::vector<std::string>& data) {
  WaitHide hide(*this);
  // Reset before the first field is read, so it is cleared even when that read throws.
  _startLogin.reset();
  if (!Bool(data, 0, "success")) {
    debug().Log("Client failed login on server!");
    // Only a refusal during start-up resets the record and begins the tutorial. In any other state
    // the player keeps the record and stays put.
    if (appState() == ApplicationState::STATE_START_LOADING) {
      resetStorageData("the server refused the login by the stored player id");
      changeState(ApplicationState::STATE_TUTORIAL);
    }
    return;
  }
  // Field 0 is both the success flag and element 0 of the block, hence the start at 0. The block
  // is read before isTutorComplete is set, so an unreadable one leaves the record untouched.
  const PlayerDataBlock block = readPlayerData(data, 0);
  storage().isTutorComplete = true;
  installPlayerData(*this, block, MsgType::S_LogInResult_C);
  debug().Log("Client successfully login on server!");
  engine::SettingsStore& store = engine::SettingsStore::Instance();
  // The legacy id is dropped only once the player data is installed; a refused or unreadable
  // answer leaves it in the store.
  if (store.HasKey(StartLoadingPage::LegacyIdKey)) {
    store.DeleteKey(StartLoadingPage::LegacyIdKey);
    store.Save();
  }
  // A login answered in another state refreshes the data without moving the player from where they
  // are.
  const ApplicationState state = appState();
  if (state == ApplicationState::STATE_START_LOADING || state == ApplicationState::STATE_TUTORIAL)
    changeState(ApplicationState::STATE_MAIN_MENU);
}

void NetworkManager::On_S_LogInByEmailResult_C(const std::vector<std::string>& data) {
  WaitHide hide(*this);
  if (!Bool(data, 0, "success")) {
    debug().Log("Client failed login on server!");
    Event_LoggedByEmailFalse().Raise();
    return;
  }
  // Throws for a block that does not read, and then neither the record nor the application state
  // below is changed.
  updateAllPlayerData(*this, data, 0, MsgType::S_LogInByEmailResult_C);
  debug().Log("Client successfully login on server!");
  storage().isTutorComplete = true;
  MM::DataManager().NeedSaving(true);
  changeState(ApplicationState::STATE_MAIN_MENU);
}

// ---- names, accounts and links ----------------------------------------------------------------

void NetworkManager::On_S_NameChecked_C(const std::vector<std::string>& data) {
  WaitHide hide(*this);
  debug().Log("Is name avaliable: " + data[0]);
  // The listeners receive a std::any holding a bool and have to cast to exactly that type. A field
  // that does not read throws before the event, so they hear nothing then.
  Event_NameChecked().Raise({std::any(Bool(data, 0, "name is free"))});
}

void NetworkManager::On_S_NameChanged_C(const std::vector<std::string>& data) {
  WaitHide hide(*this);
  const bool success = Bool(data, 0, "success");
  // Read for a refusal as well, and before any change, so an answer without a name alters neither
  // the player nor the record.
  const std::string& name = At(data, 1, "name");
  debug().Log(std::string("Is name avaliable: ") + BoolText(success));
  MM::PlayerManager().SetPlayerName(success, name);
  // Only a change the server made uses up the player's one change.
  if (success) storage().isNameWasChanged = true;
  MM::DataManager().NeedSaving(true);
}

void NetworkManager::On_S_SetNameResult_C(const std::vector<std::string>& data) {
  debug().Log("On_S_SetNameResult_C");
  WaitHide hide(*this);
  const bool success = Bool(data, 0, "success");
  if (success) {
    // If the block does not read, the handler ends here: the wait popup is hidden, but neither the
    // analytics event nor Event_NameSetted is sent.
    const PlayerDataBlock block = readPlayerData(data, 0);
    storage().isTutorComplete = true;
    installPlayerData(*this, block, MsgType::S_SetNameResult_C);
    debug().Log("Client successfully set name!");
    MM::AnalyticManager().SendEvent(Enumerators::AnalyticEvents::registration_complete);
  } else {
    debug().Log("Client failed set name on server! Name already taken.");
  }
  // Raised for a refused name too, with false, so the listener can tell that the name was taken.
  Event_NameSetted().Raise({std::any(success)});
}

void NetworkManager::On_S_ChangeDataByIntegration_C(const std::vector<std::string>& data) {
  WaitHide hide(*this);
  // During the tutorial the answer's data is not installed; the save-data popup is told that the
  // account is already linked. In other states the data replaces the current player's and the main
  // menu follows.
  if (appState() == ApplicationState::STATE_TUTORIAL) {
    auto popup = std::dynamic_pointer_cast<SaveDataPopUp>(MM::UIManager().GetElement(UIElementEnum::POPUP_SAVE_DATA));
    // The cast gives null both when there is no such element and when it is of another class.
    if (!popup) {
      debug().Log("The account is already linked, and no save-data popup is here to say so");
      return;
    }
    popup->AccountAlreadyLinked();
    return;
  }
  updateAllPlayerData(*this, data, 0, MsgType::S_ChangeDataByIntegration_C);
  changeState(ApplicationState::STATE_MAIN_MENU);
}

void NetworkManager::On_S_PlatformIntegrated_C(const std::vector<std::string>& data) {
  WaitHide hide(*this);
  // A kind this game does not know (a number past the known ones, or a name of none) links nothing: it is
  // reported as it came, with an empty id.
  std::optional<PlatformIntegrationType> type;
  try {
    type = Parser::DeParseEnum<PlatformIntegrationType>(data[0]);
  } catch (const ParserError&) {
  }
  if (type && !EnumName(*type)) type.reset();
  IDataManager& dataManager = MM::DataManager();
  std::string id;
  // The id's place depends on the kind: field 1 for IOS and ANDROID, field 2 for FB. An unknown
  // kind is treated as NONE here, so no id is stored.
  switch (type.value_or(PlatformIntegrationType::NONE)) {
    case PlatformIntegrationType::IOS:
      id = At(data, 1, "account id");
      dataManager.SetPlayerIOSd(id);
      break;
    case PlatformIntegrationType::ANDROID:
      id = At(data, 1, "account id");
      dataManager.SetPlayerAndroidid(id);
      break;
    case PlatformIntegrationType::FB:
      id = At(data, 2, "social-network id");
      dataManager.SetPlayerFBid(id);
      break;
    case PlatformIntegrationType::NONE: break;
  }
  dataManager.NeedSaving(true);
  // `type` is still set only if EnumName knows it, so the inner dereference holds. An unknown kind
  // is passed on as the text of field 0.
  Event_PlatformIntergrated().Raise(type ? std::string(*EnumName(*type)) : data[0], id);
}

void NetworkManager::On_S_CodeWasGenerated_C(const std::vector<std::string>& data) {
  WaitHide hide(*this);
  Event_GetCode().Raise({std::any(data[0])});
}

void NetworkManager::On_S_SendDataForNewDevice_C(const std::vector<std::string>& data) {
  WaitHide hide(*this);
  // Read first for the same reason as in the login: a bad block must not mark the tutorial
  // complete.
  const PlayerDataBlock block = readPlayerData(data, 0);
  storage().isTutorComplete = true;
  installPlayerData(*this, block, MsgType::S_SendDataForNewDevice_C);
  MM::DataManager().NeedSaving(true);
  // Raised after the install, so listeners already find the new player's data in place.
  Event_GetDataForNewDevice().Raise();
}

void NetworkManager::On_S_SendWrongCode_C(const std::vector<std::string>&) {
  WaitHide hide(*this);
  Event_SendWrongCode().Raise();
}

void NetworkManager::On_S_SetEmailAndPassResult_C(const std::vector<std::string>& data) {
  WaitHide hide(*this);
  const bool success = Bool(data, 0, "success");
  if (success) {
    const std::string& mail = At(data, 1, "mail");
    // Both fields are read before either is assigned, so an answer lacking the password does not
    // leave the player with a new address and the old password.
    const std::string& password = At(data, 2, "password");
    // With no player loaded there is nothing to update, but the result event below is still
    // raised.
    if (const auto player = MM::PlayerManager().Player()) {
      player->mail = mail;
      player->password = password;
    }
  }
  Event_SetNameAndPassResult().Raise({std::any(success)});
}

// ---- play verdict and the tournament ----------------------------------------------------------

void NetworkManager::On_S_CheckIsCanPlay_C(const std::vector<std::string>& data) {
  WaitHide hide(*this);
  const bool canPlay = Bool(data, 0, "can play");
  debug().Log(std::string("Is can play ") + BoolText(canPlay));
  // Stored before the call below, which reads it, and before the event, so listeners see the new
  // verdict and any state change it caused.
  _isCanPlay = canPlay;
  leaveForMainMenuIfCannotPlay();
  Event_CheckIsCanPlay().Raise();
}

void NetworkManager::On_S_TournamentEnd_C(const std::vector<std::string>&) {
  // The notice brings no player data itself; this request asks for it, and
  // On_S_SendDataOnTournamentEnd_C installs the block that comes back. Neither handler touches the
  // wait popup.
  Request_GetDataOnTournamentEnd(false, std::nullopt);
}

void NetworkManager::On_S_SendDataOnTournamentEnd_C(const std::vector<std::string>& data) {
  updateAllPlayerData(*this, data, 0, MsgType::S_SendDataOnTournamentEnd_C);
}

// ---- standings and ranks ----------------------------------------------------------------------

void NetworkManager::On_S_SendStandings_C(const std::vector<std::string>& data) {
  WaitHide hide(*this);
  auto reply = readStandings<StandingsData>(data);
  IPlayerManager& players = MM::PlayerManager();
  players.SetPlayerRank(reply.rank);
  players.SetStandings(std::move(reply.top), std::move(reply.aroundMe));
}

void NetworkManager::On_S_SendLegends_C(const std::vector<std::string>& data) {
  WaitHide hide(*this);
  // The rank in this reply is not stored; only the two lists are passed on. The power-ranked and
  // trillionaires handlers do the same.
  auto reply = readStandings<LegendsData>(data);
  MM::PlayerManager().SetLegends(std::move(reply.top), std::move(reply.aroundMe));
}

void NetworkManager::On_S_SendPowerRanked_C(const std::vector<std::string>& data) {
  WaitHide hide(*this);
  auto reply = readStandings<IFCPowerRank>(data);
  MM::PlayerManager().SetPowerRanked(std::move(reply.top), std::move(reply.aroundMe));
}

void NetworkManager::On_S_SendTrillionaires_C(const std::vector<std::string>& data) {
  WaitHide hide(*this);
  auto reply = readStandings<TrillionairesData>(data);
  MM::PlayerManager().SetTrillionaires(std::move(reply.top), std::move(reply.aroundMe));
}

void NetworkManager::On_S_SendMyStocksStandings_C(const std::vector<std::string>& data) {
  WaitHide hide(*this);
  auto reply = readStandings<MyStocksStandingsData>(data);
  IPlayerManager& players = MM::PlayerManager();
  // Kept apart from the general rank: this value goes to SetMyStocksRank, while
  // On_S_SendStandings_C uses SetPlayerRank.
  players.SetMyStocksRank(reply.rank);
  players.SetMyStocksStandings(std::move(reply.top), std::move(reply.aroundMe));
}

void NetworkManager::On_S_SendRank_C(const std::vector<std::string>& data) {
  // A rank sent alone updates just the number and leaves the lists as they are. No wait popup is
  // hidden here, nor in the handler below.
  MM::PlayerManager().SetPlayerRank(AnswerFields::Int(data, 0, "rank"));
}

void NetworkManager::On_S_SendMyStocksRank_C(const std::vector<std::string>& data) {
  MM::PlayerManager().SetMyStocksRank(AnswerFields::Int(data, 0, "rank"));
}

}  // namespace tolvex
