#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "PlayerDatabase.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tolvex::server {

// The players in one SQLite file in write-ahead-log mode. A commit is written to the log before it returns; the log
// is synced to the disk only at its checkpoints, so a commit survives the server's crash or kill, not the loss of
// the machine's power. The checkpoints, which copy the log into the file and wait for the disk, run on a thread and
// connection of their own, so that no commit waits for the disk.
class SqlitePlayerDatabase : public PlayerDatabase {
 public:
  // Opens or creates the file; throws std::runtime_error when it cannot.
  explicit SqlitePlayerDatabase(std::filesystem::path file);
  ~SqlitePlayerDatabase() override;
  SqlitePlayerDatabase(const SqlitePlayerDatabase&) = delete;
  SqlitePlayerDatabase& operator=(const SqlitePlayerDatabase&) = delete;

  std::vector<PlayerRow> LoadAll() override;
  bool Imported() override;
  void Commit(const PlayerChanges& changes) override;
  std::string Location() const override { return _file.string(); }
  // Waits up to `limit` until `count` checkpoints since the opening have copied part of the log into the file;
  // false when fewer did.
  bool AwaitCheckpoints(int count, std::chrono::milliseconds limit);

 private:
  // A statement prepared once and kept for the connection's life.
  class Statement {
   public:
    Statement(sqlite3* db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    // Binds the texts to the parameters in order, then steps once; true while it yields a row.
    Statement& Bind(std::initializer_list<std::string_view> texts);
    bool Step();
    std::string Text(int column) const;
    // A column of non-negative whole numbers; a negative one reads as 0.
    std::uint64_t Count(int column) const;
    void Reset();

   private:
    sqlite3* _db;
    sqlite3_stmt* _statement = nullptr;
  };

  void execute(const char* sql);
  void dropStatements();
  [[noreturn]] void fail(const std::string& what) const;
  static int onLogGrown(void* self, sqlite3*, const char*, int pages);
  void checkpoints();

  std::filesystem::path _file;
  sqlite3* _db = nullptr;
  sqlite3* _checkpointDb = nullptr;
  // The statements of a commit, prepared with the connection.
  std::unique_ptr<Statement> _upsert, _keepApart, _remove, _begin, _commit;
  std::mutex _mutex;
  std::condition_variable _logGrown;
  std::condition_variable _checkpointed;
  int _checkpointsDone = 0;
  bool _checkpointWanted = false;
  bool _stopping = false;
  std::thread _checkpointer;
};

}  // namespace tolvex::server
