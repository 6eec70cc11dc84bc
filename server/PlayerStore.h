#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "PlayerDatabase.h"
#include "TurnWorkers.h"
#include "core/SharedRandom.h"
#include "player/Player.h"

namespace tolvex::server {

// One player as the server holds it: the record and, for an e-mail login, the password's salted hash.
struct StoredPlayer {
  tolvex::Player record;
  std::string passwordHash;
  // How many change batches the server has taken for this player: the number each echo carries, kept with the
  // record so that a batch taken just before a restart is known taken after it.
  std::uint64_t batchesTaken = 0;
};

// The players by id, all held in memory and kept in a database. A change is marked, and every change marked since
// the last save is written in one transaction by the next save. A record the database holds that cannot be read is
// set aside alone, with its reason, and the others load. At the first start the players file of the server before
// the database, `players.txt` beside it, is imported once and left where it is.
class PlayerStore {
 public:
  // The password place of the player data block: not empty when a password is set, and never the password.
  static constexpr const char* PasswordMarker = "set";
  static constexpr const char* DatabaseFile = "players.db";
  static constexpr const char* OldPlayersFile = "players.txt";

  // The SQLite database in `directory`.
  explicit PlayerStore(const std::filesystem::path& directory);
  // Any database; `oldPlayersFile` is imported when the database has not imported it yet.
  PlayerStore(std::unique_ptr<PlayerDatabase> database, const std::filesystem::path& oldPlayersFile);

  StoredPlayer* Find(const std::string& id);
  StoredPlayer* FindByName(const std::string& name);
  StoredPlayer* FindByMail(const std::string& mail);
  // The player a games-platform or social-network account is linked to (`Player::androidID`, `Player::FBAcc`);
  // none for an empty id.
  StoredPlayer* FindByAccount(std::optional<std::string> tolvex::Player::*account, const std::string& id);
  // A new player with a fresh id drawn from the system's secure random source and the default record; marked.
  StoredPlayer& Create(const std::string& name, engine::DateTime now);
  std::size_t Count() const { return _players.size(); }
  const std::map<std::string, StoredPlayer>& All() const { return _players; }
  // New players' draws from here on follow `seed`, so that a scenario deals the same players every run.
  void SeedNewPlayers(uint32_t seed) { _random.seed(seed); }

  // The player's record or hash changed and is written by the next save.
  void MarkChanged(const std::string& id) { _changed.insert(id); }
  bool HasChanges() const { return !_changed.empty(); }
  // Writes every player marked since the last save in one transaction, durable when it returns; throws
  // std::runtime_error when it cannot, and then nothing of it was written and the players stay marked.
  // The changed players' records are written out side by side on `workers` when given.
  void Save(TurnWorkers* workers = nullptr);
  // The database's place, for the log and the tests.
  std::string File() const { return _database->Location(); }
  // The records the load set aside since the start.
  const std::vector<SetAsideRecord>& SetAside() const { return _setAside; }

 private:
  void importOldFile(const std::filesystem::path& file);
  void load();

  std::unique_ptr<PlayerDatabase> _database;
  std::map<std::string, StoredPlayer> _players;
  std::set<std::string> _changed;
  std::vector<SetAsideRecord> _setAside;
  SharedRandom _random{std::random_device{}()};
};

}  // namespace tolvex::server
