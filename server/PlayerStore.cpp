/*
 * Holds the players in memory and goes to the database only to load them at the start and to write
 * them at a save. Construction imports the old file if that is still due, then loads, so imported
 * players come in through the database like the others. After that, lookups hand out pointers into
 * the map; whoever changes a player through one must mark its id, or the next save leaves it out.
 */
#include "PlayerStore.h"

#include <openssl/rand.h>

#include <fstream>
#include <stdexcept>

#include "SqlitePlayerDatabase.h"
#include "player/Parser.h"

namespace tolvex::server {

namespace {

constexpr const char* kOldHeader = "tolvex-server-players 1";

// The old file's escapes of the tab, the line break and the backslash.
std::string unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out.push_back(text[i]);
      continue;
    }
    if (++i >= text.size()) throw std::runtime_error("a broken escape");
    // A t gives a tab and an n a line break; another character stands for itself, so two
    // backslashes give one.
    out.push_back(text[i] == 't' ? '\t' : text[i] == 'n' ? '\n' : text[i]);
  }
  return out;
}

// The record of a row; throws when it cannot be read or names another id.
tolvex::Player readRecord(const std::string& id, const std::string& text) {
  tolvex::Player record = Parser::DeParse<tolvex::Player>(text);
  if (record.uniqID != id) throw std::runtime_error("a record under another id");
  return record;
}

// Name and mail are copied out of the record as columns, empty when unset; load() takes them from
// the record again and ignores the columns.
PlayerRow rowOf(const std::string& id, const StoredPlayer& player) {
  return {id, player.record.name.value_or(""), player.record.mail.value_or(""), player.passwordHash,
          Parser::Parse(player.record), player.batchesTaken};
}

// 96 bits from the secure random source: a stored id is the credential a device logs in with.
std::string freshId() {
  unsigned char bytes[12];
  if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no random id");
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string id;
  for (unsigned char b : bytes) {
    id.push_back(kDigits[b >> 4]);
    id.push_back(kDigits[b & 0xF]);
  }
  return id;
}

}  // namespace

PlayerStore::PlayerStore(const std::filesystem::path& directory)
    : PlayerStore(std::make_unique<SqlitePlayerDatabase>(directory / DatabaseFile), directory / OldPlayersFile) {}

PlayerStore::PlayerStore(std::unique_ptr<PlayerDatabase> database, const std::filesystem::path& oldPlayersFile)
    : _database(std::move(database)) {
  // The import only fills the database, so it has to come before load(), which fills _players.
  if (!_database->Imported()) importOldFile(oldPlayersFile);
  load();
}

void PlayerStore::importOldFile(const std::filesystem::path& file) {
  PlayerChanges changes;
  changes.importDone = true;
  std::ifstream in(file);
  std::string line;
  // A wrong first line is set aside, but the lines after it are still read. With a missing or
  // empty file nothing is read and the import still counts as done.
  if (in && std::getline(in, line) && line != kOldHeader) {
    changes.setAside.push_back({"", line, "not the players file's first line"});
  }
  for (int number = 2; std::getline(in, line); ++number) {
    if (line.empty()) continue;
    // Each line alone: a line that cannot be read is kept apart and the others come in.
    try {
      const auto first = line.find('\t');
      const auto second = first == std::string::npos ? first : line.find('\t', first + 1);
      // A line needs two tabs, between id, password hash and record. They are searched before
      // unescaping, which can bring new tabs into the text.
      if (second == std::string::npos) throw std::runtime_error("a short line");
      StoredPlayer player;
      const std::string id = unescape(line.substr(0, first));
      player.passwordHash = unescape(line.substr(first + 1, second - first - 1));
      player.record = readRecord(id, unescape(line.substr(second + 1)));
      changes.rows.push_back(rowOf(id, player));
    } catch (const std::exception& e) {
      changes.setAside.push_back({"", line, "line " + std::to_string(number) + " of " + file.string() + ": " + e.what()});
    }
  }
  // Rows, rejected lines and the done mark go in one commit, so if it throws the next start
  // imports again.
  _database->Commit(changes);
  _setAside.insert(_setAside.end(), changes.setAside.begin(), changes.setAside.end());
}

void PlayerStore::load() {
  PlayerChanges unreadable;
  for (PlayerRow& row : _database->LoadAll()) {
    try {
      StoredPlayer player;
      player.record = readRecord(row.id, row.record);
      player.passwordHash = std::move(row.passwordHash);
      player.batchesTaken = row.batchesTaken;
      _players[row.id] = std::move(player);
    } catch (const std::exception& e) {
      unreadable.setAside.push_back({row.id, row.record, e.what()});
    }
  }
  // Takes the unreadable records out of the players, so the next start does not meet them again.
  _database->Commit(unreadable);
  _setAside.insert(_setAside.end(), unreadable.setAside.begin(), unreadable.setAside.end());
}

StoredPlayer* PlayerStore::Find(const std::string& id) {
  const auto it = _players.find(id);
  return it == _players.end() ? nullptr : &it->second;
}

StoredPlayer* PlayerStore::FindByName(const std::string& name) {
  // Goes in id order and returns the first match; an unset name equals no text, not even an empty
  // one.
  for (auto& [id, player] : _players)
    if (player.record.name == name) return &player;
  return nullptr;
}

StoredPlayer* PlayerStore::FindByMail(const std::string& mail) {
  for (auto& [id, player] : _players)
    if (player.record.mail == mail) return &player;
  return nullptr;
}

StoredPlayer* PlayerStore::FindByAccount(std::optional<std::string> tolvex::Player::*account, const std::string& id) {
  if (id.empty()) return nullptr;
  for (auto& [key, player] : _players)
    if (player.record.*account == id) return &player;
  return nullptr;
}

StoredPlayer& PlayerStore::Create(const std::string& name, engine::DateTime now) {
  // Not drawn from _random, so a fixed seed does not repeat the ids.
  std::string id = freshId();
  while (_players.contains(id)) id = freshId();
  StoredPlayer player;
  player.record = tolvex::Player::Default(now, _random.AsDraw());
  player.record.uniqID = id;
  player.record.name = name;
  _changed.insert(id);
  // A map's elements stay in place as others are added, so this reference and the pointers from
  // the Find methods stay valid.
  return _players[id] = std::move(player);
}

void PlayerStore::Save(TurnWorkers* workers) {
  if (_changed.empty()) return;
  // These point into _changed and _players, so neither may change until the rows are written out.
  // A marked id with no player is skipped.
  std::vector<std::pair<const std::string*, const StoredPlayer*>> changed;
  for (const std::string& id : _changed)
    if (const StoredPlayer* player = Find(id)) changed.emplace_back(&id, player);
  PlayerChanges changes;
  // Sized beforehand, so each call of write fills only its own element and the workers need no
  // lock for it.
  changes.rows.resize(changed.size());
  // Each player's record is written once per commit, however many of its changes the commit holds.
  const auto write = [&](std::size_t i) { changes.rows[i] = rowOf(*changed[i].first, *changed[i].second); };
  if (workers != nullptr)
    workers->ForEach(changed.size(), write);
  else
    for (std::size_t i = 0; i < changed.size(); ++i) write(i);
  _database->Commit(changes);
  _changed.clear();
}

}  // namespace tolvex::server
