#pragma once

#include <filesystem>
#include <map>
#include <random>
#include <string>

#include "core/SharedRandom.h"
#include "player/Player.h"

namespace tolvex::server {

// One player as the server holds it: the record and, for an e-mail login, the password's salted hash.
struct StoredPlayer {
  tolvex::Player record;
  std::string passwordHash;
};

// The players by id, kept in one file of the data directory. Writes go to a new file that then replaces the
// old one, so a crash leaves the old or the new file whole. A file that cannot be read is moved aside (never
// written over) and the store starts empty.
class PlayerStore {
 public:
  // The password place of the player data block: not empty when a password is set, and never the password.
  static constexpr const char* PasswordMarker = "set";

  explicit PlayerStore(std::filesystem::path file);

  StoredPlayer* Find(const std::string& id);
  StoredPlayer* FindByName(const std::string& name);
  StoredPlayer* FindByMail(const std::string& mail);
  // The player a games-platform or social-network account is linked to (`Player::androidID`, `Player::FBAcc`);
  // none for an empty id.
  StoredPlayer* FindByAccount(std::optional<std::string> tolvex::Player::*account, const std::string& id);
  // A new player with a fresh id and the default record.
  StoredPlayer& Create(const std::string& name, engine::DateTime now);
  std::size_t Count() const { return _players.size(); }
  const std::map<std::string, StoredPlayer>& All() const { return _players; }

  void MarkChanged() { _changed = true; }
  bool HasChanges() const { return _changed; }
  // Writes the file when something changed since the last write; throws std::runtime_error when it cannot.
  void Save();
  const std::filesystem::path& File() const { return _file; }
  // Where a damaged file was moved; empty when none was.
  const std::filesystem::path& SetAside() const { return _setAside; }

 private:
  void load();

  std::filesystem::path _file;
  std::filesystem::path _setAside;
  std::map<std::string, StoredPlayer> _players;
  bool _changed = false;
  SharedRandom _random{std::random_device{}()};
};

}  // namespace tolvex::server
