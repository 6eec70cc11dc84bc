#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tolvex::server {

// One player as the database keeps it: the columns the server searches by, and the record's text.
struct PlayerRow {
  std::string id;
  std::string name;
  std::string mail;
  // The password's salted hash as PasswordHash writes it (the database may keep the salt apart); empty: none.
  std::string passwordHash;
  std::string record;
  std::uint64_t batchesTaken = 0;
};

// A record that could not be read, kept apart from the players with the reason, so that it can be mended by hand.
struct SetAsideRecord {
  std::string id;
  std::string text;
  std::string reason;
};

// What one commit writes: every row whole, the records set aside (each removed from the players), and whether this
// commit completes the import of the old players file.
struct PlayerChanges {
  std::vector<PlayerRow> rows;
  std::vector<SetAsideRecord> setAside;
  bool importDone = false;
};

// Where the server keeps its players. The development server keeps them in one SQLite file; a server for more
// players than one machine holds puts the same rows on a database server behind this interface.
class PlayerDatabase {
 public:
  virtual ~PlayerDatabase() = default;
  virtual std::vector<PlayerRow> LoadAll() = 0;
  // Whether the old players file was imported into this database (or there was none at its first start).
  virtual bool Imported() = 0;
  // Writes everything in one transaction, durable when it returns: all of it or, when it throws
  // std::runtime_error, none of it.
  virtual void Commit(const PlayerChanges& changes) = 0;
  // Where the data is, for the log.
  virtual std::string Location() const = 0;
};

}  // namespace tolvex::server
