#include "SqlitePlayerDatabase.h"

#include <sqlite3.h>

#include <stdexcept>

namespace tolvex::server {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS players ("
    "  id TEXT PRIMARY KEY NOT NULL, name TEXT NOT NULL, mail TEXT NOT NULL,"
    "  password_hash TEXT NOT NULL, password_salt TEXT NOT NULL, record TEXT NOT NULL,"
    "  batches_taken INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE IF NOT EXISTS set_aside ("
    "  id TEXT NOT NULL, text TEXT NOT NULL, reason TEXT NOT NULL, at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP);"
    "CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);";
constexpr const char* kImportedKey = "players.txt imported";
// Log pages after which a checkpoint is asked for: SQLite's own default.
constexpr int kCheckpointPages = 1000;

// A stored hash "scheme$iterations$salt$hash" kept as its salt and the rest; a hash of another form is kept whole.
struct SplitHash {
  std::string hash;
  std::string salt;
};
SplitHash split(const std::string& stored) {
  const auto second = stored.find('$', stored.find('$') + 1);
  const auto third = second == std::string::npos ? second : stored.find('$', second + 1);
  if (stored.find('$') == std::string::npos || third == std::string::npos) return {stored, ""};
  return {stored.substr(0, second + 1) + stored.substr(third + 1), stored.substr(second + 1, third - second - 1)};
}
std::string join(const std::string& hash, const std::string& salt) {
  if (salt.empty()) return hash;
  const auto second = hash.find('$', hash.find('$') + 1);
  return hash.substr(0, second + 1) + salt + "$" + hash.substr(second + 1);
}

}  // namespace

SqlitePlayerDatabase::Statement::Statement(sqlite3* db, const char* sql) : _db(db) {
  if (sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr) != SQLITE_OK)
    throw std::runtime_error(std::string("the player database cannot prepare a statement: ") + sqlite3_errmsg(db));
}

SqlitePlayerDatabase::Statement::~Statement() { sqlite3_finalize(_statement); }

SqlitePlayerDatabase::Statement& SqlitePlayerDatabase::Statement::Bind(std::initializer_list<std::string_view> texts) {
  int index = 1;
  for (std::string_view text : texts)
    if (sqlite3_bind_text(_statement, index++, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
      throw std::runtime_error(std::string("the player database cannot bind a value: ") + sqlite3_errmsg(_db));
  return *this;
}

bool SqlitePlayerDatabase::Statement::Step() {
  const int result = sqlite3_step(_statement);
  if (result == SQLITE_ROW) return true;
  if (result == SQLITE_DONE) return false;
  const std::string why = sqlite3_errmsg(_db);
  sqlite3_reset(_statement);
  throw std::runtime_error("the player database failed: " + why);
}

std::string SqlitePlayerDatabase::Statement::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
  return text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_statement, column)));
}

std::uint64_t SqlitePlayerDatabase::Statement::Count(int column) const {
  const sqlite3_int64 value = sqlite3_column_int64(_statement, column);
  return value < 0 ? 0 : static_cast<std::uint64_t>(value);
}

void SqlitePlayerDatabase::Statement::Reset() {
  sqlite3_reset(_statement);
  sqlite3_clear_bindings(_statement);
}

SqlitePlayerDatabase::SqlitePlayerDatabase(std::filesystem::path file) : _file(std::move(file)) {
  std::filesystem::create_directories(_file.parent_path());
  if (sqlite3_open_v2(_file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
      SQLITE_OK) {
    const std::string why = _db != nullptr ? sqlite3_errmsg(_db) : "out of memory";
    sqlite3_close(_db);
    throw std::runtime_error("cannot open the player database " + _file.string() + ": " + why);
  }
  try {
    // In the log's mode a commit is one append to the log; NORMAL leaves its sync to the checkpoints, which keeps a
    // commit through a crash of this process (the system still holds the write) but not through a power loss.
    execute("PRAGMA journal_mode=WAL");
    execute("PRAGMA synchronous=NORMAL");
    execute(kSchema);
    if (sqlite3_open_v2(_file.c_str(), &_checkpointDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
      fail("cannot open the player database's second connection");
    // A connection that has read nothing yet does not know the file is in the log's mode, and its checkpoints
    // would copy nothing: the log would then grow without end.
    if (sqlite3_exec(_checkpointDb, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) != SQLITE_OK)
      fail("the player database's second connection cannot read the file");
    _upsert = std::make_unique<Statement>(
        _db,
        "INSERT INTO players (id, name, mail, password_hash, password_salt, record, batches_taken)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"
        " ON CONFLICT(id) DO UPDATE SET name = excluded.name, mail = excluded.mail,"
        " password_hash = excluded.password_hash, password_salt = excluded.password_salt,"
        " record = excluded.record, batches_taken = excluded.batches_taken");
    _keepApart = std::make_unique<Statement>(_db, "INSERT INTO set_aside (id, text, reason) VALUES (?1, ?2, ?3)");
    _remove = std::make_unique<Statement>(_db, "DELETE FROM players WHERE id = ?1");
    _begin = std::make_unique<Statement>(_db, "BEGIN IMMEDIATE");
    _commit = std::make_unique<Statement>(_db, "COMMIT");
  } catch (...) {
    dropStatements();
    sqlite3_close(_checkpointDb);
    sqlite3_close(_db);
    throw;
  }
  sqlite3_busy_timeout(_db, 5000);
  // Replaces the checkpoint SQLite would run inside the commit that grows the log past its size.
  sqlite3_wal_hook(_db, &SqlitePlayerDatabase::onLogGrown, this);
  _checkpointer = std::thread([this] { checkpoints(); });
}

SqlitePlayerDatabase::~SqlitePlayerDatabase() {
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _logGrown.notify_one();
  _checkpointer.join();
  dropStatements();
  sqlite3_close(_checkpointDb);
  sqlite3_close(_db);
}

int SqlitePlayerDatabase::onLogGrown(void* self, sqlite3*, const char*, int pages) {
  if (pages < kCheckpointPages) return SQLITE_OK;
  auto* database = static_cast<SqlitePlayerDatabase*>(self);
  {
    std::lock_guard lock(database->_mutex);
    database->_checkpointWanted = true;
  }
  database->_logGrown.notify_one();
  return SQLITE_OK;
}

void SqlitePlayerDatabase::checkpoints() {
  std::unique_lock lock(_mutex);
  while (true) {
    _logGrown.wait(lock, [this] { return _stopping || _checkpointWanted; });
    if (_stopping) return;
    _checkpointWanted = false;
    lock.unlock();
    // A passive checkpoint copies what it can without holding up the commits; one that could not finish is
    // asked for again by the next commit.
    int logFrames = -1, copiedFrames = -1;
    const int result =
        sqlite3_wal_checkpoint_v2(_checkpointDb, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copiedFrames);
    lock.lock();
    if (result == SQLITE_OK && copiedFrames > 0) ++_checkpointsDone;
    _checkpointed.notify_all();
  }
}

bool SqlitePlayerDatabase::AwaitCheckpoints(int count, std::chrono::milliseconds limit) {
  std::unique_lock lock(_mutex);
  return _checkpointed.wait_for(lock, limit, [&] { return _checkpointsDone >= count; });
}

void SqlitePlayerDatabase::dropStatements() {
  _upsert.reset();
  _keepApart.reset();
  _remove.reset();
  _begin.reset();
  _commit.reset();
}

void SqlitePlayerDatabase::fail(const std::string& what) const {
  throw std::runtime_error(what + " in " + _file.string() + ": " + sqlite3_errmsg(_db));
}

void SqlitePlayerDatabase::execute(const char* sql) {
  if (sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail("the player database failed");
}

std::vector<PlayerRow> SqlitePlayerDatabase::LoadAll() {
  Statement select(_db,
                   "SELECT id, name, mail, password_hash, password_salt, record, batches_taken FROM players ORDER BY id");
  std::vector<PlayerRow> rows;
  while (select.Step())
    rows.push_back({select.Text(0), select.Text(1), select.Text(2), join(select.Text(3), select.Text(4)), select.Text(5),
                    select.Count(6)});
  return rows;
}

bool SqlitePlayerDatabase::Imported() {
  Statement select(_db, "SELECT value FROM meta WHERE key = ?1");
  return select.Bind({kImportedKey}).Step();
}

void SqlitePlayerDatabase::Commit(const PlayerChanges& changes) {
  if (changes.rows.empty() && changes.setAside.empty() && !changes.importDone) return;
  // The statements are prepared once, with the connection: a commit only binds and steps them.
  _begin->Step();
  _begin->Reset();
  try {
    for (const PlayerRow& row : changes.rows) {
      const SplitHash hash = split(row.passwordHash);
      // The count goes as its decimal text, which the column's integer affinity stores as a number.
      const std::string batches = std::to_string(row.batchesTaken);
      _upsert->Bind({row.id, row.name, row.mail, hash.hash, hash.salt, row.record, batches}).Step();
      _upsert->Reset();
    }
    for (const SetAsideRecord& record : changes.setAside) {
      _keepApart->Bind({record.id, record.text, record.reason}).Step();
      _keepApart->Reset();
      _remove->Bind({record.id}).Step();
      _remove->Reset();
    }
    if (changes.importDone) Statement(_db, "INSERT OR REPLACE INTO meta (key, value) VALUES (?1, 'yes')").Bind({kImportedKey}).Step();
    _commit->Step();
    _commit->Reset();
  } catch (...) {
    _upsert->Reset();
    _keepApart->Reset();
    _remove->Reset();
    _commit->Reset();
    sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

}  // namespace tolvex::server
