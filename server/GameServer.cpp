#include "GameServer.h"

#include <optional>
#include <stdexcept>

#include "content/Client.h"
#include "content/ContentTables.h"
#include "content/Item.h"
#include "core/Utilites.h"
#include "engine/Log.h"
#include "net/PlayerDataBlock.h"
#include "platform/EnetLink.h"
#include "player/IFCTitleHolders.h"
#include "player/Parser.h"
#include "player/PlayerTwins.h"
#include "PasswordHash.h"
#include "Standings.h"
#include "player/RealTimeStock.h"
#include "player/Tournament.h"

namespace tolvex::server {

namespace {

using MsgType = NetMsg::MsgType;
const char* const kTrue = "True";
const char* const kFalse = "False";
// Wrong link codes one connection may type before no code it types can work.
constexpr int kWrongLinkCodesAllowed = 5;

engine::DateTime utcNow() {
  const auto since = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  return engine::DateTime(engine::DateTime(1970, 1, 1).Ticks() + since.count() * 10);
}

std::string field(const std::vector<std::string>& fields, std::size_t index) {
  return index < fields.size() ? fields[index] : std::string();
}

}  // namespace

GameServer::GameServer(ServerOptions options)
    : _options(std::move(options)), _players(_options.dataDirectory / "players.txt") {
  if (!_players.SetAside().empty())
    engine::Log::Warning("Server: the player file could not be read and was moved to " + _players.SetAside().string());
  _host = std::make_unique<engine::EnetMessageHost>(_options.bindAddress, _options.port, _options.connectionKey);
}

GameServer::~GameServer() {
  try {
    _players.Save();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Server: ") + e.what());
  }
}

int GameServer::Port() const { return _host->Port(); }
std::size_t GameServer::PeerCount() const { return _host->PeerCount(); }

std::size_t GameServer::Poll(int waitMilliseconds) {
  _host->Poll(_events, waitMilliseconds);
  const std::size_t count = _events.size();
  for (const engine::LinkEvent& event : _events) {
    switch (event.kind) {
      case engine::LinkEventKind::Connected:
        if (++_connections <= _options.scenario.refuseConnections) {
          _host->Disconnect(event.peer, engine::enetlink::WrongKey);
          break;
        }
        _peers[event.peer] = Peer{};
        break;
      case engine::LinkEventKind::Disconnected: _peers.erase(event.peer); break;
      case engine::LinkEventKind::Received: onText(event.peer, event.text); break;
      case engine::LinkEventKind::Error: break;
    }
  }
  const auto now = std::chrono::steady_clock::now();
  if (_players.HasChanges() && now - _lastSave > std::chrono::seconds(1)) {
    try {
      _players.Save();
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("Server: ") + e.what());
    }
    _lastSave = now;
  }
  return count;
}

void GameServer::onText(std::uint32_t peer, const std::string& payload) {
  const auto it = _peers.find(peer);
  if (it == _peers.end()) return;
  Peer& state = it->second;
  NetMsg::Message message;
  try {
    const auto plain = Utilites::Decrypt(payload, _options.messageKey);
    if (!plain) throw std::invalid_argument("a payload that does not decipher");
    message = NetMsg::ReadText(*plain);
  } catch (const std::exception& e) {
    engine::Log::Info("Server: dropped a message of peer " + std::to_string(peer) + ": " + e.what());
    return;
  }
  const auto type = NetMsg::ParseType(message.type);
  if (!type) {
    engine::Log::Info("Server: dropped a message of an unknown type from peer " + std::to_string(peer));
    return;
  }
  ++_messages;
  for (const auto& planned : _options.scenario.faults) {
    if (planned.after == _messages && planned.what == "loseAndDrop") {
      _host->Disconnect(peer, engine::enetlink::Kicked);
      return;
    }
  }
  ++_handled[std::string(NetMsg::TypeName(*type))];
  try {
    handle(peer, state, *type, message.params);
  } catch (const std::exception& e) {
    engine::Log::Info("Server: a message of peer " + std::to_string(peer) + " failed: " + e.what());
  }
  for (const auto& planned : _options.scenario.faults)
    if (planned.after == _messages) fault(peer, planned.what);
}

void GameServer::answer(std::uint32_t peer, MsgType type, const Fields& fields) {
  const auto fixed = _options.scenario.answers.find(std::string(NetMsg::TypeName(type)));
  sendRaw(peer, NetMsg::MessageText(type, fixed != _options.scenario.answers.end() ? fixed->second : fields));
}

void GameServer::sendRaw(std::uint32_t peer, const std::string& plainText) {
  _host->Send(peer, Utilites::Encrypt(plainText, _options.messageKey));
}

void GameServer::fault(std::uint32_t peer, const std::string& what) {
  if (what == "undecipherable") {
    _host->Send(peer, "not a cipher");
  } else if (what == "noMark") {
    sendRaw(peer, "16 and no mark");
  } else if (what == "unknownType") {
    sendRaw(peer, "99\u25B2");
  } else if (what == "shortVersion") {
    sendRaw(peer, NetMsg::MessageText(MsgType::S_SendVersion_C, {"1.0"}));
  } else if (what == "restart") {
    sendRaw(peer, NetMsg::MessageText(MsgType::S_Restart, {}));
  } else if (what == "tournamentEnd") {
    sendRaw(peer, NetMsg::MessageText(MsgType::S_TournamentEnd_C, {}));
  } else if (what == "dropConnection") {
    _host->Disconnect(peer, engine::enetlink::Kicked);
  }
}

GameServer::Fields GameServer::block(std::string head, const StoredPlayer& player) const {
  const ContentTables& tables = ContentTables::Shared();
  PlayerDataBlock data;
  data.serverTime = utcNow();
  data.player = std::make_shared<tolvex::Player>(player.record);
  // The game reads a sent player from its twins, which the change actions applied here have not moved.
  WriteTwins(*data.player);
  data.player->password = player.passwordHash.empty() ? std::string() : std::string(PlayerStore::PasswordMarker);
  data.clients = tables.clientTable.client;
  data.items.assign(tables.itemTable.items.begin(), tables.itemTable.items.end());
  data.tournament = std::make_shared<Tournament>(Tournament::Sample(data.serverTime));
  Fields fields = data.Texts();
  fields.insert(fields.begin(), std::move(head));
  return fields;
}

GameServer::Fields GameServer::changeData(const Fields& fields) {
  StoredPlayer* player = _players.Find(field(fields, 0));
  if (player == nullptr) throw std::runtime_error("a change batch for an unknown player");
  Fields echo{std::to_string(++_batchesTaken[fields[0]])};
  for (std::size_t i = 1; i < fields.size(); ++i) {
    try {
      const SyncData action = NetMsg::Deparse(fields[i]);
      player->record.InvokeAction(action);
      echo.push_back(fields[i]);
    } catch (const std::exception& e) {
      // An action the server cannot apply is not echoed: the client applies only what the server holds.
      engine::Log::Info(std::string("Server: refused a change action: ") + e.what());
    }
  }
  _players.MarkChanged();
  return echo;
}

void GameServer::handle(std::uint32_t peer, Peer& state, std::uint8_t type, const Fields& f) {
  switch (static_cast<MsgType>(type)) {
    case MsgType::C_GetVersion_S: {
      const char* canPlay = _options.scenario.canPlay ? kTrue : kFalse;
      const StoredPlayer* player = _players.Find(field(f, 0));
      if (player != nullptr) {
        state.playerId = field(f, 0);
        Fields fields = block(std::to_string(_batchesTaken[field(f, 0)]), *player);
        fields.insert(fields.begin(), {_options.scenario.version, canPlay});
        answer(peer, MsgType::S_SendVersion_C, fields);
      } else {
        answer(peer, MsgType::S_SendVersion_C, {_options.scenario.version, canPlay, "NONEID"});
      }
      break;
    }
    case MsgType::C_LogInUid_S:
    case MsgType::C_LogInOldID_S: {
      // A linked account names the player it was linked to before the stored id of this device does.
      const StoredPlayer* player = type == static_cast<std::uint8_t>(MsgType::C_LogInUid_S)
                                       ? _players.FindByAccount(&tolvex::Player::FBAcc, field(f, 1))
                                       : nullptr;
      if (player == nullptr && type == static_cast<std::uint8_t>(MsgType::C_LogInUid_S))
        player = _players.FindByAccount(&tolvex::Player::androidID, field(f, 2));
      if (player == nullptr) player = _players.Find(field(f, 0));
      if (player != nullptr) state.playerId = *player->record.uniqID;
      answer(peer, MsgType::S_LogInResult_C, player != nullptr ? block(kTrue, *player) : Fields{kFalse});
      break;
    }
    case MsgType::C_CheckName_S:
      answer(peer, MsgType::S_NameChecked_C, {_players.FindByName(field(f, 0)) == nullptr ? kTrue : kFalse});
      break;
    case MsgType::C_ChangeName_S: {
      StoredPlayer* player = _players.Find(field(f, 1));
      const bool ok = player != nullptr && !field(f, 0).empty() && _players.FindByName(field(f, 0)) == nullptr;
      if (ok) {
        player->record.name = field(f, 0);
        _players.MarkChanged();
      }
      answer(peer, MsgType::S_NameChanged_C, {ok ? kTrue : kFalse, field(f, 0)});
      break;
    }
    case MsgType::C_SetName_S: {
      const std::string name = field(f, 0);
      if (name.empty() || _players.FindByName(name) != nullptr) {
        answer(peer, MsgType::S_SetNameResult_C, {kFalse});
        break;
      }
      StoredPlayer& player = _players.Create(name, utcNow());
      player.record.device = field(f, 4);
      player.record.location = field(f, 5);
      state.playerId = *player.record.uniqID;
      answer(peer, MsgType::S_SetNameResult_C, block(kTrue, player));
      break;
    }
    case MsgType::C_CheckIsCanPlay_S:
      answer(peer, MsgType::S_CheckIsCanPlay_C, {_options.scenario.canPlay ? kTrue : kFalse});
      break;
    case MsgType::C_GetDataOnTournamentEnd_S: {
      const StoredPlayer* player = _players.Find(field(f, 0));
      if (player == nullptr) throw std::runtime_error("tournament data for an unknown player");
      answer(peer, MsgType::S_SendDataOnTournamentEnd_C, block(field(f, 0), *player));
      break;
    }
    case MsgType::C_LoginByEmail_S: {
      const StoredPlayer* player = _players.FindByMail(field(f, 0));
      const bool ok = player != nullptr && !player->passwordHash.empty() &&
                      PasswordHash::Matches(field(f, 1), player->passwordHash);
      if (ok) state.playerId = *player->record.uniqID;
      answer(peer, MsgType::S_LogInByEmailResult_C, ok ? block(kTrue, *player) : Fields{kFalse});
      break;
    }
    case MsgType::C_SetEmailAndPass_S: {
      StoredPlayer* player = _players.Find(field(f, 0));
      // An address logs in one account only: another player's address is refused.
      const StoredPlayer* holder = _players.FindByMail(field(f, 1));
      const bool ok = player != nullptr && !field(f, 1).empty() && !field(f, 2).empty() &&
                      (holder == nullptr || holder == player);
      if (ok) {
        player->record.mail = field(f, 1);
        player->passwordHash = PasswordHash::Make(field(f, 2));
        _players.MarkChanged();
      }
      answer(peer, MsgType::S_SetEmailAndPassResult_C,
             {ok ? kTrue : kFalse, field(f, 1), ok ? PlayerStore::PasswordMarker : ""});
      break;
    }
    case MsgType::C_ChangePlayerData_S: {
      Fields echo = changeData(f);
      bool faulty = false;
      for (const auto& planned : _options.scenario.faults)
        faulty = faulty || (planned.after == _messages && planned.what == "badActionInEcho");
      if (faulty && echo.size() > 1) echo.insert(echo.begin() + 1 + (echo.size() - 1) / 2, "NoSuchAction\u253C1");
      if (_options.scenario.echo == Scenario::Echo::Drop) break;
      if (_options.scenario.echo == Scenario::Echo::Hold) {
        _heldEchoes.emplace_back(peer, std::move(echo));
        break;
      }
      answer(peer, MsgType::S_DataWasChanged_C, echo);
      break;
    }
    case MsgType::C_GetStandings_S:
      answer(peer, MsgType::S_SendStandings_C, StandingsAnswer(static_cast<MsgType>(type), _players, field(f, 0), _options.scenario));
      break;
    case MsgType::C_GetRank_S: answer(peer, MsgType::S_SendRank_C, {"0"}); break;
    case MsgType::C_GetLegends_S:
      answer(peer, MsgType::S_SendLegends_C, StandingsAnswer(static_cast<MsgType>(type), _players, field(f, 0), _options.scenario));
      break;
    case MsgType::C_GetMyStocksStandings_S:
      answer(peer, MsgType::S_SendMyStocksStandings_C, StandingsAnswer(static_cast<MsgType>(type), _players, field(f, 0), _options.scenario));
      break;
    case MsgType::C_GetMyStocksRank_S: answer(peer, MsgType::S_SendMyStocksRank_C, {"0"}); break;
    case MsgType::C_GetTrillionaires_S:
      answer(peer, MsgType::S_SendTrillionaires_C, StandingsAnswer(static_cast<MsgType>(type), _players, field(f, 0), _options.scenario));
      break;
    case MsgType::C_GetPowerRanked_S:
      answer(peer, MsgType::S_SendPowerRanked_C, StandingsAnswer(static_cast<MsgType>(type), _players, field(f, 0), _options.scenario));
      break;
    case MsgType::C_PlatformIntegration_S: {
      if (!state.Acts(field(f, 0))) throw std::runtime_error("an account link for a player this peer is not logged in as");
      const std::string kind = field(f, 1);
      const bool social = kind == "FB";
      if (!social && kind != "ANDROID" && kind != "IOS") throw std::runtime_error("an account link of no known kind");
      const std::string account = field(f, 2);
      if (account.empty()) throw std::runtime_error("an account link without the account's id");
      auto slot = social ? &tolvex::Player::FBAcc : &tolvex::Player::androidID;
      StoredPlayer* owner = _players.FindByAccount(slot, account);
      if (owner != nullptr && owner->record.uniqID != field(f, 0)) {
        // The account is another player's: the client says so in the tutorial and moves to that player elsewhere.
        state.linkedPlayers.insert(*owner->record.uniqID);
        answer(peer, MsgType::S_ChangeDataByIntegration_C, block(*owner->record.uniqID, *owner));
        break;
      }
      StoredPlayer* player = _players.Find(field(f, 0));
      if (player == nullptr) throw std::runtime_error("an account link for an unknown player");
      player->record.*slot = account;
      _players.MarkChanged();
      answer(peer, MsgType::S_PlatformIntegrated_C, {kind, social ? "" : account, social ? account : ""});
      break;
    }
    case MsgType::C_GenerateLinkCode_S:
      // A code moves the account, so only the peer logged in as that player gets one.
      if (!state.Acts(field(f, 0))) throw std::runtime_error("a link code asked for a player this peer is not logged in as");
      answer(peer, MsgType::S_CodeWasGenerated_C, {_linkCodes.Issue(field(f, 0), LinkCodes::Clock::now())});
      break;
    case MsgType::C_SendCodeForLink_S: {
      std::optional<std::string> id;
      if (state.wrongLinkCodes < kWrongLinkCodesAllowed) id = _linkCodes.Redeem(field(f, 0), LinkCodes::Clock::now());
      const StoredPlayer* player = id ? _players.Find(*id) : nullptr;
      if (player == nullptr) {
        ++state.wrongLinkCodes;
        answer(peer, MsgType::S_SendWrongCode_C, {});
        break;
      }
      state.playerId = *id;
      answer(peer, MsgType::S_SendDataForNewDevice_C, block(*id, *player));
      break;
    }
    case MsgType::C_AddNotification_S: break;
    default:
      engine::Log::Info("Server: no answer to " + std::string(NetMsg::TypeName(type)));
      break;
  }
}

void GameServer::ReleaseHeldEchoes() {
  for (auto& [peer, echo] : _heldEchoes) answer(peer, MsgType::S_DataWasChanged_C, echo);
  _heldEchoes.clear();
}

}  // namespace tolvex::server
