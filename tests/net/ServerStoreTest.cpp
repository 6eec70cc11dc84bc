#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "PasswordHash.h"
#include "PlayerStore.h"
#include "SqlitePlayerDatabase.h"
#include "player/Parser.h"

#include <sqlite3.h>

#include "core/RandomDraw.h"

namespace {

using tolvex::server::PasswordHash;
using tolvex::server::PlayerStore;

TEST(ServerPasswords, OnlySaltedHashesAreKeptAndTheyMatchOnlyTheirPassword) {
  const std::string first = PasswordHash::Make("s3cret");
  const std::string second = PasswordHash::Make("s3cret");
  EXPECT_EQ(first.find("s3cret"), std::string::npos);
  EXPECT_NE(first, second) << "each hash has its own salt";
  EXPECT_TRUE(PasswordHash::Matches("s3cret", first));
  EXPECT_FALSE(PasswordHash::Matches("s3cret ", first));
  for (const char* bad : {"", "pbkdf2-sha256$1$zz$00", "plain", "pbkdf2-sha256$0$00$00"})
    EXPECT_FALSE(PasswordHash::Matches("s3cret", bad)) << bad;
}

class ServerStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::remove_all(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tolvex-store-" + std::to_string(::getpid()));
  // One statement on the database file, as another program could run it.
  void runSql(const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / PlayerStore::DatabaseFile).c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }
  static tolvex::Player record(const std::string& id, const std::string& name) {
    tolvex::Player player = tolvex::Player::Default(engine::DateTime(2026, 5, 4, 10, 0, 0), [](int32_t low, int32_t) { return low; });
    player.uniqID = id;
    player.name = name;
    return player;
  }
};

TEST_F(ServerStoreTest, PlayersSurviveARestart) {
  std::string id, record;
  {
    PlayerStore store(dir);
    auto& player = store.Create("ann\twith a tab", engine::DateTime(2026, 5, 4, 10, 0, 0));
    player.passwordHash = PasswordHash::Make("pw");
    player.record.fc = 77;
    player.batchesTaken = 41;
    id = *player.record.uniqID;
    record = tolvex::Parser::Parse(player.record);
    store.Save();
    EXPECT_FALSE(store.HasChanges());
  }
  PlayerStore store(dir);
  ASSERT_NE(store.Find(id), nullptr);
  EXPECT_EQ(tolvex::Parser::Parse(store.Find(id)->record), record);
  EXPECT_TRUE(PasswordHash::Matches("pw", store.Find(id)->passwordHash));
  // The batch count comes back too: after a restart an echo's number goes on from where it stood.
  EXPECT_EQ(store.Find(id)->batchesTaken, 41u);
  EXPECT_EQ(store.FindByName("ann\twith a tab"), store.Find(id));
  EXPECT_TRUE(store.SetAside().empty());
}

TEST_F(ServerStoreTest, ARecordThatCannotBeReadIsSetAsideAloneAndTheOthersLoad) {
  std::string ann, bob;
  {
    PlayerStore store(dir);
    ann = *store.Create("ann", engine::DateTime(2026, 5, 4, 10, 0, 0)).record.uniqID;
    bob = *store.Create("bob", engine::DateTime(2026, 5, 4, 10, 0, 0)).record.uniqID;
    store.Save();
  }
  runSql("UPDATE players SET record = 'not\u2600a record' WHERE id = '" + bob + "'");
  {
    PlayerStore store(dir);
    EXPECT_NE(store.Find(ann), nullptr);
    EXPECT_EQ(store.Find(bob), nullptr);
    ASSERT_EQ(store.SetAside().size(), 1u);
    EXPECT_EQ(store.SetAside()[0].id, bob);
    EXPECT_EQ(store.SetAside()[0].text, "not\u2600a record") << "kept to be mended by hand";
  }
  PlayerStore again(dir);
  EXPECT_EQ(again.Count(), 1u);
  EXPECT_TRUE(again.SetAside().empty()) << "set aside once, not at every start";
}

TEST_F(ServerStoreTest, TheOldPlayersFileIsImportedOnceLineByLineAndKept) {
  std::filesystem::create_directories(dir);
  const auto old = dir / PlayerStore::OldPlayersFile;
  {
    std::ofstream file(old);
    file << "tolvex-server-players 1\n";
    file << "A1\t" << PasswordHash::Make("pw") << "\t" << tolvex::Parser::Parse(record("A1", "ann")) << "\n";
    // The old server took a name holding a serializer separator, which no reader reads back.
    file << "B2\t\t" << tolvex::Parser::Parse(record("B2", "b\u2600b")) << "\n";
    file << "C3\t\t" << tolvex::Parser::Parse(record("C3", "cid")) << "\n";
  }
  {
    PlayerStore store(dir);
    EXPECT_EQ(store.Count(), 2u);
    ASSERT_NE(store.Find("A1"), nullptr);
    EXPECT_TRUE(PasswordHash::Matches("pw", store.Find("A1")->passwordHash));
    EXPECT_NE(store.Find("C3"), nullptr);
    ASSERT_EQ(store.SetAside().size(), 1u);
    EXPECT_NE(store.SetAside()[0].text.find("B2"), std::string::npos);
    store.Find("C3")->record.fc = 5;
    store.MarkChanged("C3");
    store.Save();
  }
  EXPECT_TRUE(std::filesystem::exists(old)) << "kept beside the database";
  PlayerStore store(dir);
  EXPECT_EQ(store.Count(), 2u);
  EXPECT_EQ(store.Find("C3")->record.fc, 5u) << "not imported over again";
}

TEST_F(ServerStoreTest, TheLogIsCopiedIntoTheDatabaseFileOnceItGrows) {
  const auto file = dir / PlayerStore::DatabaseFile;
  tolvex::server::SqlitePlayerDatabase database(file);
  // Rows of 64 KiB, sixteen pages each: one commit of them grows the log past the size that asks for a checkpoint.
  tolvex::server::PlayerChanges changes;
  for (int i = 0; i < 80; ++i) changes.rows.push_back({"P" + std::to_string(i), "", "", "", std::string(64 * 1024, 'x'), 0});
  database.Commit(changes);
  ASSERT_TRUE(database.AwaitCheckpoints(1, std::chrono::seconds(10))) << "no checkpoint copied the log";
  EXPECT_GT(std::filesystem::file_size(file), 80u * 64 * 1024) << "the rows are in the file itself, not only in its log";
}

}  // namespace
