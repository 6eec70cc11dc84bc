/*
 * Serves the games in turns: each Poll takes the link's events, deciphers them on workers, handles
 * them in order of arrival, ticks the calendar, saves the players and only then sends what was
 * queued. Handlers put their answers in the outbox, so a game hears of a change after it is kept.
 * Password hashing runs on a worker of its own and comes back as hand-offs that Poll runs, while
 * that peer's further messages wait. A peer acts for the player in its playerId, and the seats
 * decide which connection may change that player.
 */
#include "GameServer.h"

#include <optional>
#include <stdexcept>

#include "content/Client.h"
#include "content/ContentTables.h"
#include "content/Item.h"
#include "core/Utilites.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "net/PlayerDataBlock.h"
#include "platform/EnetLink.h"
#include "player/IFCTitleHolders.h"
#include "player/Parser.h"
#include "player/PlayerTwins.h"
#include "ClientText.h"
#include "PasswordHash.h"
#include "engine/platform/PrintableText.h"
#include "Standings.h"
#include "TradingDay.h"
#include "player/RealTimeStock.h"
#include "player/Tournament.h"

namespace tolvex::server {

namespace {

using MsgType = NetMsg::MsgType;
const char* const kTrue = "True";
const char* const kFalse = "False";
// Wrong link codes one connection may type before no code it types can work.
constexpr int kWrongLinkCodesAllowed = 5;

ServerClock clockOf(const ServerSettings& settings) {
  return settings.clockStart ? ServerClock(*settings.clockStart) : ServerClock();
}

// The data directory, made when missing: the calendar writes its first contest there at once.
const std::filesystem::path& made(const std::filesystem::path& directory) {
  std::filesystem::create_directories(directory);
  return directory;
}

// A missing field reads as empty, so handlers need not count the fields first; an empty player id
// is then refused by actsFor.
std::string field(const std::vector<std::string>& fields, std::size_t index) {
  return index < fields.size() ? fields[index] : std::string();
}

// Keeps the times within `window` and tells whether another fits under `allowed`; when it does, counts it.
bool admit(std::deque<std::chrono::steady_clock::time_point>& times, std::chrono::steady_clock::duration window, int allowed) {
  // The steady clock is used so that a change of the machine's time neither empties nor stretches
  // the window.
  const auto now = std::chrono::steady_clock::now();
  while (!times.empty() && now - times.front() > window) times.pop_front();
  // A refused try is not recorded and so does not prolong the wait. With 3 allowed in a minute and
  // tries at 0, 10 and 20 seconds, one at 30 is refused and one at 61 is admitted.
  if (static_cast<int>(times.size()) >= allowed) return false;
  times.push_back(now);
  return true;
}

engine::EnetMessageHost::Limits hostLimits(const ServerOptions& options) {
  engine::EnetMessageHost::Limits limits;
  limits.maxTextBytes = options.maxMessageBytes;
  return limits;
}

}  // namespace

// The initialisers read _options and _clock, so the class must declare these two before the
// members built from them. The players come before the calendar and the journal because made()
// creates the directory all three use.
GameServer::GameServer(ServerOptions options)
    : _options(std::move(options)),
      _clock(clockOf(_options.scenario.settings)),
      _players(made(_options.dataDirectory)),
      _calendar(_options.scenario.settings, _options.dataDirectory, _clock.Now()),
      _journal(_options.dataDirectory / "journal.txt") {
  if (_options.scenario.settings.playerSeed) _players.SeedNewPlayers(*_options.scenario.settings.playerSeed);
  for (const SetAsideRecord& record : _players.SetAside())
    engine::Log::Warning("Server: set aside a player record that cannot be read (" + engine::PrintableText(record.reason) +
                         "); the others are kept");
  // The link is made last, when the players and the contest are already loaded.
  _host = std::make_unique<engine::EnetMessageHost>(_options.bindAddress, _options.port, _options.connectionKey,
                                                    hostLimits(_options));
}

GameServer::~GameServer() = default;

int GameServer::Port() const { return _host->Port(); }
std::size_t GameServer::PeerCount() const { return _host->PeerCount(); }

std::size_t GameServer::Poll(int waitMilliseconds) {
  // After a failed save the object does not serve again: each further Poll throws at once.
  if (_failed) throw StoreFailure("the server stopped keeping its players");
  _host->Poll(_events, waitMilliseconds);
  std::size_t count = _events.size();
  // One slot for each event is made beforehand, so the workers write to separate elements and the
  // vector does not grow under them.
  _incoming.assign(_events.size(), Incoming{});
  _workers.ForEach(_events.size(), [this](std::size_t i) {
    if (_events[i].kind == engine::LinkEventKind::Received) _incoming[i] = read(_events[i].text);
  });
  for (std::size_t i = 0; i < _events.size(); ++i) {
    const engine::LinkEvent& event = _events[i];
    switch (event.kind) {
      case engine::LinkEventKind::Connected:
        // The scenario turns away the first connections: with 2, the first and second are
        // disconnected and the third is taken. A refused peer gets no entry in _peers, so onText
        // ignores whatever it sends.
        if (++_connections <= _options.scenario.refuseConnections) {
          _host->Disconnect(event.peer, engine::enetlink::WrongKey);
          break;
        }
        _peers[event.peer].address = _host->Address(event.peer);
        break;
      case engine::LinkEventKind::Disconnected:
        // A password check still running for this peer finds no entry when it comes back, and its
        // result is discarded.
        _peers.erase(event.peer);
        _seats.Leave(event.peer);
        break;
      case engine::LinkEventKind::Received: onText(event.peer, event.text, _incoming[i]); break;
      case engine::LinkEventKind::Error: break;
    }
  }
  // Finished password checks are run here, on Poll's own thread, so they may change players and
  // peers without locks. They count as work done in the returned number.
  for (const HashWorker::HandOff& handOff : _hashing.TakeFinished()) {
    handOff();
    ++count;
  }
  // The order matters: what the calendar changes and announces is part of the same save, and the
  // outbox is sent only if that save succeeds.
  tick();
  commitTurn();
  flush();
  return count;
}

void GameServer::commitTurn() {
  try {
    _players.Save(&_workers);
  } catch (const std::exception& e) {
    // Nothing of this turn may be acknowledged: the games keep what they sent and send it again to a server that
    // can keep it.
    _failed = true;
    _outbox.clear();
    for (const auto& [peer, state] : _peers) _host->Disconnect(peer, engine::enetlink::HostShutdown);
    // One more turn of the link, without waiting, lets the disconnects go out before the exception
    // leaves Poll.
    _host->Poll(_events, 0);
    engine::Log::Error(std::string("Server: cannot keep the players, so nothing more is acknowledged: ") + e.what());
    throw StoreFailure(e.what());
  }
}

// Packets leave in the order they were queued, so an answer queued before a disconnect goes first.
// A failed send is only logged, and that answer is not tried again.
void GameServer::flush() {
  for (const Outgoing& out : _outbox) {
    if (out.disconnect) {
      _host->Disconnect(out.peer, engine::enetlink::Kicked);
    } else if (!_host->Send(out.peer, out.packet)) {
      engine::Log::Warning("Server: could not send " + std::to_string(out.packet.size()) + " bytes to peer " +
                           std::to_string(out.peer));
    }
  }
  _outbox.clear();
}

// Runs on the workers, so it touches nothing but its argument and the options. A failure does not
// throw but becomes the error text that process logs later on Poll's thread.
GameServer::Incoming GameServer::read(const std::string& payload) const {
  Incoming incoming;
  try {
    const auto plain = Utilites::Decrypt(payload, _options.messageKey);
    if (!plain) throw std::invalid_argument("a payload that does not decipher");
    incoming.message = NetMsg::ReadText(*plain);
    const Fields& fields = incoming.message->params;
    const auto type = NetMsg::ParseType(incoming.message->type);
    // Only change batches within the limit have their actions read ahead; a larger one is left for
    // changeData to refuse. Field 0 is the player's id, so field i belongs to action i - 1, and
    // four fields give three actions.
    if (type == static_cast<std::uint8_t>(MsgType::C_ChangePlayerData_S) && !fields.empty() && fields.size() - 1 <= _options.maxActionsPerBatch) {
      incoming.actions.resize(fields.size() - 1);
      for (std::size_t i = 1; i < fields.size(); ++i) {
        // Each action is caught by itself, so one that cannot be read leaves the others of its
        // batch usable.
        try {
          incoming.actions[i - 1].action = NetMsg::Deparse(fields[i]);
        } catch (const std::exception& e) {
          incoming.actions[i - 1].error = e.what();
        }
      }
    }
  } catch (const std::exception& e) {
    // Whatever was read before the failure is cleared, so process sees either a whole message or
    // none.
    incoming.message.reset();
    incoming.actions.clear();
    incoming.error = e.what();
  }
  return incoming;
}

void GameServer::onText(std::uint32_t peer, const std::string& payload, const Incoming& incoming) {
  const auto it = _peers.find(peer);
  if (it == _peers.end()) return;
  Peer& state = it->second;
  // Messages are handled at once unless a password check is running. Then they wait, since the
  // check may decide which player the peer acts for and later messages rely on that.
  if (!state.checkingPassword) {
    process(peer, state, incoming);
    return;
  }
  // The limit for one message also bounds everything that waits: with a limit of 100 bytes and 60
  // waiting, a message of 50 drops the peer.
  if (state.waitingBytes + payload.size() > _options.maxMessageBytes) {
    engine::Log::Info("Server: dropped peer " + std::to_string(peer) + ": too many messages while its password is checked");
    drop(peer);
    return;
  }
  state.waitingBytes += payload.size();
  // Only the enciphered text is kept; the form already read is discarded, and the hand-off reads
  // the text again.
  state.waiting.push_back(payload);
}

void GameServer::process(std::uint32_t peer, Peer& state, const Incoming& incoming) {
  if (!incoming.message) {
    engine::Log::Info("Server: dropped a message of peer " + std::to_string(peer) + ": " + engine::PrintableText(incoming.error));
    return;
  }
  const NetMsg::Message& message = *incoming.message;
  const auto type = NetMsg::ParseType(message.type);
  if (!type) {
    engine::Log::Info("Server: dropped a message of an unknown type from peer " + std::to_string(peer));
    return;
  }
  // Counts only messages that were read and have a known type. The scenario's faults are placed by
  // this number, so an unreadable message does not shift them.
  ++_messages;
  for (const auto& planned : _options.scenario.faults) {
    // This fault is looked for before the handling, so the message is lost without effect. The
    // others come after it, and what they send follows the real answer.
    if (planned.after == _messages && planned.what == "loseAndDrop") {
      drop(peer);
      return;
    }
  }
  ++_handled[std::string(NetMsg::TypeName(*type))];
  // The engine's clock is set to the server's before each message, so code that asks the engine
  // for the time while it applies an action gets the server's time.
  if (_options.engineFollowsClock && engine::Engine::HasCurrent() && engine::Engine::Current().GetVirtualClock())
    engine::Engine::Current().GetVirtualClock()->SetLocalNow(_clock.Now());
  // Handlers throw to refuse a request. The exception ends only this message: the peer stays
  // connected and gets no more than what was queued before the throw.
  try {
    handle(peer, state, *type, incoming);
  } catch (const std::exception& e) {
    engine::Log::Info("Server: a message of peer " + std::to_string(peer) + " failed: " + engine::PrintableText(e.what()));
  }
  for (const auto& planned : _options.scenario.faults)
    if (planned.after == _messages) fault(peer, planned.what);
}

void GameServer::answer(std::uint32_t peer, MsgType type, const Fields& fields) {
  // A fixed answer of the scenario replaces the fields of every answer of that type, while the
  // handler's changes to the player still stand. Texts passed straight to sendRaw are not
  // replaced.
  const auto fixed = _options.scenario.answers.find(std::string(NetMsg::TypeName(type)));
  sendRaw(peer, NetMsg::MessageText(type, fixed != _options.scenario.answers.end() ? fixed->second : fields));
}

void GameServer::sendRaw(std::uint32_t peer, const std::string& plainText) {
  _outbox.push_back({peer, Utilites::Encrypt(plainText, _options.messageKey)});
}

// The disconnect is queued like an answer, so it waits for the save and comes after what was
// already queued for the peer. The seat is free at once, before the link reports the end.
void GameServer::drop(std::uint32_t peer) {
  _outbox.push_back({peer, {}, true});
  _seats.Leave(peer);
}

// The first case goes to the outbox without being enciphered; the other texts are enciphered as
// usual and differ only in content. A name not listed here does nothing, which is how
// badActionInEcho passes through: changeData handles it.
void GameServer::fault(std::uint32_t peer, const std::string& what) {
  if (what == "undecipherable") {
    _outbox.push_back({peer, "not a cipher"});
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
    drop(peer);
  }
}

GameServer::Fields GameServer::block(std::string head, const StoredPlayer& player) const {
  const ContentTables& tables = ContentTables::Shared();
  PlayerDataBlock data;
  data.serverTime = _clock.Now();
  // A copy, so that writing the twins and the password marker below leaves the stored record
  // alone.
  data.player = std::make_shared<tolvex::Player>(player.record);
  // The game reads a sent player from its twins, which the change actions applied here have not moved.
  WriteTwins(*data.player);
  // The game learns only whether a password is set: the marker stands in for the hash, which is
  // not sent.
  data.player->password = player.passwordHash.empty() ? std::string() : std::string(PlayerStore::PasswordMarker);
  data.clients = tables.clientTable.client;
  data.items.assign(tables.itemTable.items.begin(), tables.itemTable.items.end());
  data.tournament = std::make_shared<Tournament>(_calendar.Contest());
  const std::string id = player.record.uniqID.value_or("");
  data.rank = StandingsPlace(MsgType::C_GetStandings_S, _players, id, _options.scenario);
  data.myStocksRank = StandingsPlace(MsgType::C_GetMyStocksStandings_S, _players, id, _options.scenario);
  data.realTimeStocks = _calendar.Quotes();
  data.titleHolders = TitleHolders(_players);
  data.uts = ExchangeHours::Offset(data.serverTime);
  data.holidays = _calendar.Hours().Holidays();
  Fields fields = data.Texts();
  // The first field depends on the request: the word True for a login, the batch count for a
  // version answer, or the player's id.
  fields.insert(fields.begin(), std::move(head));
  return fields;
}

bool GameServer::actsFor(std::uint32_t peer, const Peer& state, const std::string& id, MsgType request) {
  // The check for an empty id is needed because a new peer has an empty playerId and a missing
  // field reads as empty, so the two would be equal.
  if (!id.empty() && id == state.playerId) return true;
  engine::Log::Warning("Server: refused " + std::string(NetMsg::TypeName(request)) + " of peer " + std::to_string(peer) +
                       ": it names a player this connection is not logged in as");
  return false;
}

bool GameServer::mayCheckPassword(std::uint32_t peer, Peer& state) {
  if (admit(state.passwordChecks, std::chrono::minutes(1), _options.passwordChecksPerPeerPerMinute)) return true;
  engine::Log::Info("Server: refused a password check of peer " + std::to_string(peer) + ": too many in a minute");
  return false;
}

// A yes is counted against the connection and the address at once, so callers ask this last, when
// nothing else can refuse the new player.
bool GameServer::mayMakePlayer(std::uint32_t peer, Peer& state) {
  if (state.playersMade >= _options.newPlayersPerConnection) {
    engine::Log::Info("Server: refused a new player of peer " + std::to_string(peer) + ": this connection made one");
    return false;
  }
  // The times are kept by address outside the peer, so they outlast the connection. The check
  // above comes first so that a connection already at its limit uses up nothing of its address's
  // allowance.
  if (!admit(_newPlayers[state.address], std::chrono::hours(1), _options.newPlayersPerAddressPerHour)) {
    engine::Log::Info("Server: refused a new player of peer " + std::to_string(peer) + ": too many from its address");
    return false;
  }
  ++state.playersMade;
  return true;
}

// `check` runs on the hashing worker and must use only what it captured by value; `done` runs
// later in Poll and may change the server. Until then the peer's flag makes onText hold its
// messages back.
void GameServer::checkPassword(std::uint32_t peer, Peer& state, std::function<std::string()> check,
                               std::function<void(Peer&, const std::string&)> done) {
  state.checkingPassword = true;
  _hashing.Run([this, peer, check = std::move(check), done = std::move(done)]() -> HashWorker::HandOff {
    // Stays empty when the check throws, and both callers take an empty result as a failure.
    std::string result;
    try {
      result = check();
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("Server: a password check failed: ") + e.what());
    }
    return [this, peer, result = std::move(result), done] {
      // The peer is looked up again by its number, since the entry that `state` referred to may
      // have been erased while the check ran.
      const auto it = _peers.find(peer);
      if (it == _peers.end()) return;
      Peer& state = it->second;
      state.checkingPassword = false;
      done(state, result);
      // The waiting messages are handled in order until one starts another password check. That
      // sets the flag again, and the rest wait for the next hand-off.
      while (!state.checkingPassword && !state.waiting.empty()) {
        const std::string next = std::move(state.waiting.front());
        state.waiting.pop_front();
        state.waitingBytes -= next.size();
        process(peer, state, read(next));
        // A message may have dropped the peer.
        if (!_peers.contains(peer)) return;
      }
    };
  });
}

void GameServer::logInByMail(std::uint32_t peer, Peer& state, const Fields& f) {
  const std::string mail = field(f, 0), password = field(f, 1);
  const StoredPlayer* player = ClientText::Storable(mail, ClientText::MailCharacters) &&
                                       ClientText::Storable(password, ClientText::OtherCharacters)
                                   ? _players.FindByMail(mail)
                                   : nullptr;
  // The rate limit is asked last, so an unknown address or an account without a password uses up
  // no check. The answer is the same as for a wrong password.
  if (player == nullptr || player->passwordHash.empty() || !mayCheckPassword(peer, state)) {
    answer(peer, MsgType::S_LogInByEmailResult_C, {kFalse});
    return;
  }
  // Copied because the pointer may no longer be valid when the check comes back; the hand-off
  // finds the player again by id.
  const std::string id = *player->record.uniqID, stored = player->passwordHash;
  // On a match the check returns the stored hash itself and not just a yes, which gives the
  // hand-off something to compare with the hash the player has by then.
  checkPassword(
      peer, state, [password, stored] { return PasswordHash::Matches(password, stored) ? stored : std::string(); },
      [this, peer, id](Peer& state, const std::string& matched) {
        const StoredPlayer* player = _players.Find(id);
        // The password may have changed while it was checked.
        const bool ok = player != nullptr && !matched.empty() && player->passwordHash == matched;
        if (ok) state.playerId = id;
        answer(peer, MsgType::S_LogInByEmailResult_C, ok ? block(kTrue, *player) : Fields{kFalse});
        // The seat is taken after the login answer is queued, so the game receives its player
        // before it is told whether it may play.
        if (ok) takeSeat(peer, id);
      });
}

void GameServer::setMailAndPassword(std::uint32_t peer, Peer& state, const Fields& f) {
  const std::string id = field(f, 0), mail = field(f, 1), password = field(f, 2);
  if (!actsFor(peer, state, id, MsgType::C_SetEmailAndPass_S)) return;
  // An address logs in one account only: another player's address is refused.
  auto mayTake = [this, id, mail] {
    const StoredPlayer* holder = _players.FindByMail(mail);
    return _players.Find(id) != nullptr && (holder == nullptr || holder == _players.Find(id));
  };
  const auto refuse = [&] { answer(peer, MsgType::S_SetEmailAndPassResult_C, {kFalse, mail, ""}); };
  // Everything cheap is tested first, so a request that fails anyway neither counts as a password
  // check nor starts the hashing.
  if (mail.empty() || password.empty() || !ClientText::Storable(mail, ClientText::MailCharacters) ||
      !ClientText::Storable(password, ClientText::OtherCharacters) || !mayTake() || !mayCheckPassword(peer, state)) {
    refuse();
    return;
  }
  checkPassword(
      peer, state, [password] { return PasswordHash::Make(password); },
      [this, peer, id, mail, mayTake](Peer&, const std::string& hash) {
        // The address is tested a second time because another player may have taken it while the
        // hash was made. This also makes sure that the player exists before the pointer below is
        // used.
        if (hash.empty() || !mayTake()) {
          answer(peer, MsgType::S_SetEmailAndPassResult_C, {kFalse, mail, ""});
          return;
        }
        StoredPlayer* player = _players.Find(id);
        player->record.mail = mail;
        player->passwordHash = hash;
        _players.MarkChanged(id);
        // The game gets the marker back in place of the password, as it does in the player block.
        answer(peer, MsgType::S_SetEmailAndPassResult_C, {kTrue, mail, PlayerStore::PasswordMarker});
      });
}

void GameServer::linkAccount(std::uint32_t peer, Peer& state, const Fields& f) {
  const std::string id = field(f, 0), kind = field(f, 1), account = field(f, 2);
  if (!actsFor(peer, state, id, MsgType::C_PlatformIntegration_S)) return;
  const bool social = kind == "FB";
  if (!social && kind != "ANDROID" && kind != "IOS") throw std::runtime_error("an account link of no known kind");
  if (account.empty() || !ClientText::Storable(account, ClientText::OtherCharacters))
    throw std::runtime_error("an account link without a storable account id");
  // The member pointer lets one path serve both kinds: FB uses FBAcc, while ANDROID and IOS share
  // androidID.
  auto slot = social ? &tolvex::Player::FBAcc : &tolvex::Player::androidID;
  StoredPlayer* owner = _players.FindByAccount(slot, account);
  // A player who links the same account again is its own owner and passes on to the normal answer
  // below.
  if (owner != nullptr && owner->record.uniqID != id) {
    // The account is another player's: the client says so in the tutorial and moves to that player elsewhere, so
    // the connection now acts for that player alone.
    state.playerId = *owner->record.uniqID;
    answer(peer, MsgType::S_ChangeDataByIntegration_C, block(*owner->record.uniqID, *owner));
    return;
  }
  StoredPlayer* player = _players.Find(id);
  if (player == nullptr) throw std::runtime_error("an account link for an unknown player");
  player->record.*slot = account;
  _players.MarkChanged(id);
  // The account's position tells its kind: ANDROID gives the kind, the account and an empty field,
  // while FB gives the kind, an empty field and the account.
  answer(peer, MsgType::S_PlatformIntegrated_C, {kind, social ? "" : account, social ? account : ""});
}

void GameServer::changeData(std::uint32_t peer, const Fields& fields, const std::vector<ReadAction>& actions) {
  StoredPlayer* player = _players.Find(field(fields, 0));
  if (player == nullptr) throw std::runtime_error("a change batch for an unknown player");
  if (fields.size() - 1 > _options.maxActionsPerBatch)
    throw std::runtime_error("a change batch of " + std::to_string(fields.size() - 1) + " actions, over the " +
                             std::to_string(_options.maxActionsPerBatch) + " one batch may hold");
  // read fills in one entry for each action of a batch within the limit, so a difference here
  // means the two functions no longer agree on that limit or on the field order.
  if (actions.size() != fields.size() - 1) throw std::logic_error("a change batch whose actions were not read");
  // The echo names the batch by its number among the player's batches, so that the game knows which of its kept
  // batches this one answers; the count is kept with the player, so a restart does not take a batch twice.
  Fields echo{std::to_string(++player->batchesTaken)};
  // Starts at 1, as field 0 is the player's id. Of three actions whose second is refused, the
  // first and third are applied, and the echo holds the batch number and those two.
  for (std::size_t i = 1; i < fields.size(); ++i) {
    try {
      const ReadAction& read = actions[i - 1];
      if (!read.action) throw std::invalid_argument(read.error);
      player->record.InvokeAction(*read.action);
      echo.push_back(fields[i]);
    } catch (const std::exception& e) {
      // An action the server cannot apply is not echoed: the client applies only what the server holds.
      engine::Log::Info(std::string("Server: refused a change action: ") + engine::PrintableText(e.what()));
    }
  }
  // Marked even when all the actions were refused, because the batch count has moved and must be
  // kept too.
  _players.MarkChanged(fields[0]);
  bool faulty = false;
  for (const auto& planned : _options.scenario.faults)
    faulty = faulty || (planned.after == _messages && planned.what == "badActionInEcho");
  // The unknown action goes into the middle: with a batch number and four actions it lands between
  // the second and the third.
  if (faulty && echo.size() > 1) echo.insert(echo.begin() + 1 + (echo.size() - 1) / 2, "NoSuchAction\u253C1");
  // Dropping or holding affects only the echo; the actions are already applied to the record and
  // are saved with this turn. A held echo waits for ReleaseHeldEchoes.
  if (_options.scenario.echo == Scenario::Echo::Drop) return;
  if (_options.scenario.echo == Scenario::Echo::Hold) {
    _heldEchoes.emplace_back(peer, std::move(echo));
    return;
  }
  answer(peer, MsgType::S_DataWasChanged_C, echo);
}

// Handles one message by its type. Most requests that name a player first pass actsFor, while the
// login requests set playerId themselves and then take the seat. A case that breaks after actsFor
// sends no answer.
void GameServer::handle(std::uint32_t peer, Peer& state, std::uint8_t type, const Incoming& incoming) {
  const Fields& f = incoming.message->params;
  const auto request = static_cast<MsgType>(type);
  switch (request) {
    case MsgType::C_GetVersion_S: {
      const char* canPlay = _options.scenario.canPlay ? kTrue : kFalse;
      // The stored id logs in only a connection that holds no player yet.
      if (!state.playerId.empty() && !actsFor(peer, state, field(f, 0), request)) break;
      const StoredPlayer* player = _players.Find(field(f, 0));
      if (player != nullptr) {
        state.playerId = field(f, 0);
        // A device coming back plays again unless another one took the player meanwhile.
        if (!_seats.TakeIfFree(state.playerId, peer)) canPlay = kFalse;
        // The block's own first field tells the game how many of its batches the block already holds.
        Fields fields = block(std::to_string(player->batchesTaken), *player);
        // The answer then reads: version, may-play word, batch count, player block. For an unknown
        // player it stops after the third field, which is NONEID.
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
      const StoredPlayer* player = request == MsgType::C_LogInUid_S
                                       ? _players.FindByAccount(&tolvex::Player::FBAcc, field(f, 1))
                                       : nullptr;
      if (player == nullptr && request == MsgType::C_LogInUid_S)
        player = _players.FindByAccount(&tolvex::Player::androidID, field(f, 2));
      // The stored id is tried last, after the two linked accounts; for C_LogInOldID_S it is the
      // only thing tried.
      if (player == nullptr) player = _players.Find(field(f, 0));
      if (player != nullptr && !state.playerId.empty() && !actsFor(peer, state, *player->record.uniqID, request)) break;
      if (player != nullptr) state.playerId = *player->record.uniqID;
      answer(peer, MsgType::S_LogInResult_C, player != nullptr ? block(kTrue, *player) : Fields{kFalse});
      if (player != nullptr) takeSeat(peer, state.playerId);
      break;
    }
    case MsgType::C_CheckName_S:
      // The answer reserves nothing, so the name is tested again when it is set or changed.
      answer(peer, MsgType::S_NameChecked_C,
             {ClientText::AcceptableName(field(f, 0)) && _players.FindByName(field(f, 0)) == nullptr ? kTrue : kFalse});
      break;
    case MsgType::C_ChangeName_S: {
      if (!actsFor(peer, state, field(f, 1), request)) break;
      StoredPlayer* player = _players.Find(field(f, 1));
      const std::string name = field(f, 0);
      const bool ok = player != nullptr && ClientText::AcceptableName(name) && _players.FindByName(name) == nullptr;
      if (ok) {
        player->record.name = name;
        _players.MarkChanged(field(f, 1));
      }
      // The refused name is not sent back: it may be what the server does not take.
      answer(peer, MsgType::S_NameChanged_C, {ok ? kTrue : kFalse, ok ? name : ""});
      break;
    }
    case MsgType::C_SetName_S: {
      const std::string name = field(f, 0), device = field(f, 4), location = field(f, 5);
      // mayMakePlayer stands last because it counts the new player: a taken name or a text that
      // cannot be stored must not use up the allowance.
      if (!ClientText::AcceptableName(name) || _players.FindByName(name) != nullptr ||
          !ClientText::Storable(device, ClientText::OtherCharacters) ||
          !ClientText::Storable(location, ClientText::OtherCharacters) || !mayMakePlayer(peer, state)) {
        answer(peer, MsgType::S_SetNameResult_C, {kFalse});
        break;
      }
      StoredPlayer& player = _players.Create(name, _clock.Now());
      // The games-platform account the name was typed for logs in as this player from now on, unless it is
      // another player's already.
      const std::string account = field(f, 2);
      if (!account.empty() && ClientText::Storable(account, ClientText::OtherCharacters) &&
          _players.FindByAccount(&tolvex::Player::androidID, account) == nullptr)
        player.record.androidID = account;
      player.record.device = device;
      player.record.location = location;
      state.playerId = *player.record.uniqID;
      answer(peer, MsgType::S_SetNameResult_C, block(kTrue, player));
      takeSeat(peer, state.playerId);
      break;
    }
    case MsgType::C_CheckIsCanPlay_S: {
      const bool mayPlay =
          !state.playerId.empty() && field(f, 0) == state.playerId && _seats.TakeIfFree(state.playerId, peer);
      // The seat was already asked for above, so a free one is taken even while the scenario
      // forbids playing.
      answer(peer, MsgType::S_CheckIsCanPlay_C, {_options.scenario.canPlay && mayPlay ? kTrue : kFalse});
      break;
    }
    case MsgType::C_GetDataOnTournamentEnd_S: {
      if (!actsFor(peer, state, field(f, 0), request)) break;
      const StoredPlayer* player = _players.Find(field(f, 0));
      if (player == nullptr) throw std::runtime_error("tournament data for an unknown player");
      answer(peer, MsgType::S_SendDataOnTournamentEnd_C, block(field(f, 0), *player));
      break;
    }
    case MsgType::C_LoginByEmail_S: logInByMail(peer, state, f); break;
    case MsgType::C_SetEmailAndPass_S: setMailAndPassword(peer, state, f); break;
    case MsgType::C_ChangePlayerData_S:
      if (!actsFor(peer, state, field(f, 0), request)) break;
      // Only the device that plays the player now changes it; another is told again that it may not play.
      if (_seats.TakeIfFree(state.playerId, peer))
        changeData(peer, f, incoming.actions);
      else
        answer(peer, MsgType::S_CheckIsCanPlay_C, {kFalse});
      break;
    case MsgType::C_GetStandings_S:
    case MsgType::C_GetLegends_S:
    case MsgType::C_GetMyStocksStandings_S:
    case MsgType::C_GetTrillionaires_S:
    case MsgType::C_GetPowerRanked_S: {
      // Each case label above needs an entry here, since at() throws for a missing one and the
      // request would then go unanswered.
      static const std::map<MsgType, MsgType> kAnswers = {
          {MsgType::C_GetStandings_S, MsgType::S_SendStandings_C},
          {MsgType::C_GetLegends_S, MsgType::S_SendLegends_C},
          {MsgType::C_GetMyStocksStandings_S, MsgType::S_SendMyStocksStandings_C},
          {MsgType::C_GetTrillionaires_S, MsgType::S_SendTrillionaires_C},
          {MsgType::C_GetPowerRanked_S, MsgType::S_SendPowerRanked_C},
      };
      if (!actsFor(peer, state, field(f, 0), request)) break;
      answer(peer, kAnswers.at(request), StandingsAnswer(request, _players, field(f, 0), _options.scenario));
      break;
    }
    case MsgType::C_GetRank_S:
      answer(peer, MsgType::S_SendRank_C,
             {std::to_string(StandingsPlace(MsgType::C_GetStandings_S, _players, field(f, 0), _options.scenario))});
      break;
    case MsgType::C_GetMyStocksRank_S:
      answer(peer, MsgType::S_SendMyStocksRank_C,
             {std::to_string(StandingsPlace(MsgType::C_GetMyStocksStandings_S, _players, field(f, 0), _options.scenario))});
      break;
    case MsgType::C_PlatformIntegration_S: linkAccount(peer, state, f); break;
    case MsgType::C_GenerateLinkCode_S:
      // A code moves the account, so only the peer logged in as that player gets one.
      if (!actsFor(peer, state, field(f, 0), request)) break;
      answer(peer, MsgType::S_CodeWasGenerated_C, {_linkCodes.Issue(field(f, 0), LinkCodes::Clock::now())});
      break;
    case MsgType::C_SendCodeForLink_S: {
      std::optional<std::string> id;
      // After five wrong codes on this connection a code is no longer looked up, so on the sixth
      // try even the right one gets the wrong-code answer.
      if (state.wrongLinkCodes < kWrongLinkCodesAllowed) id = _linkCodes.Redeem(field(f, 0), LinkCodes::Clock::now());
      const StoredPlayer* player = id ? _players.Find(*id) : nullptr;
      if (player == nullptr) {
        ++state.wrongLinkCodes;
        answer(peer, MsgType::S_SendWrongCode_C, {});
        break;
      }
      state.playerId = *id;
      answer(peer, MsgType::S_SendDataForNewDevice_C, block(*id, *player));
      takeSeat(peer, state.playerId);
      break;
    }
    case MsgType::C_AddNotification_S: {
      // [player id, push token, kind, delay in milliseconds], kept for the player this peer plays.
      if (!actsFor(peer, state, field(f, 0), request)) break;
      // stoll throws on an empty or non-numeric field and on a number out of range, and process
      // logs that and goes on. The journal gets the parsed numbers, so "007" is recorded as 7.
      const long long kind = std::stoll(field(f, 2)), delay = std::stoll(field(f, 3));
      if (kind < 0 || delay < 0) throw std::runtime_error("a notification with a negative kind or delay");
      record("notification", field(f, 0) + "/" + std::to_string(kind),
             {field(f, 0), std::to_string(kind), std::to_string(delay), field(f, 1)});
      break;
    }
    // The player comes from the connection and not from the message; it is empty for a peer that
    // has not logged in.
    case MsgType::C_SendSupportEmail_S: record("support", state.playerId, {state.playerId, field(f, 0)}); break;
    default:
      engine::Log::Info("Server: no answer to " + std::string(NetMsg::TypeName(type)));
      break;
  }
}

void GameServer::tick() {
  ServerCalendar::Happened happened;
  try {
    happened = _calendar.Tick(_clock.Now(), _players);
  } catch (const std::exception& e) {
    // A failing calendar costs only this turn's announcements: Poll still saves the players and
    // sends the answers.
    engine::Log::Error(std::string("Server: the calendar failed: ") + e.what());
    return;
  }
  if (!happened.contestEnded && !happened.quotesMoved && !happened.dayClosed) return;
  // The quotes are turned into text once and shared by all peers, and only when they have moved.
  std::string quotes;
  if (happened.quotesMoved)
    quotes = NetMsg::SyncText({"ChangeStocksRT", std::vector<std::string>{Parser::Parse(_calendar.Quotes()),
                                                                          Parser::Parse(TitleHolders(_players))}});
  for (const auto& [peer, state] : _peers) {
    // Peers that hold no player yet are passed over; they get the current state in the block of
    // their login.
    if (state.playerId.empty()) continue;
    // The game asks for its new block on each of these.
    if (happened.contestEnded) answer(peer, MsgType::S_TournamentEnd_C, {});
    if (happened.dayClosed)
      answer(peer, MsgType::S_DataWasChanged_C, {state.playerId, NetMsg::SyncText({"EndedStocksRT", std::nullopt})});
    // The first field is the player's id here, where the echo of a change batch has the batch
    // number.
    if (happened.quotesMoved) answer(peer, MsgType::S_DataWasChanged_C, {state.playerId, quotes});
  }
}

void GameServer::takeSeat(std::uint32_t peer, const std::string& id) {
  const auto before = _seats.Take(id, peer);
  // With no other holder, or one whose connection is gone, there is no one to tell. If peer 4
  // plays and peer 9 logs in as the same player, 4 is told False and 9 is told whether the
  // scenario lets it play.
  if (!before || !_peers.contains(*before)) return;
  answer(*before, MsgType::S_CheckIsCanPlay_C, {kFalse});
  // The version answer told this device that another one played.
  answer(peer, MsgType::S_CheckIsCanPlay_C, {_options.scenario.canPlay ? kTrue : kFalse});
}

// A journal that cannot be written is only logged, so the request that led here still ends
// normally. This differs from the player store, whose failure stops the server.
void GameServer::record(const std::string& kind, const std::string& key, const Fields& fields) {
  try {
    _journal.Record(_clock.Now(), kind, key, fields);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Server: ") + e.what());
  }
}

// Called between Polls: it sends at once, without a save, which is enough because the turn that
// applied each held batch has already saved it.
void GameServer::ReleaseHeldEchoes() {
  for (auto& [peer, echo] : _heldEchoes) answer(peer, MsgType::S_DataWasChanged_C, echo);
  _heldEchoes.clear();
  flush();
}

}  // namespace tolvex::server
