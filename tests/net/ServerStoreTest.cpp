#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "PasswordHash.h"
#include "PlayerStore.h"
#include "player/Parser.h"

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
  std::filesystem::path file() const { return dir / "players.txt"; }
};

TEST_F(ServerStoreTest, PlayersSurviveARestartAndADamagedFileIsKeptAside) {
  std::string id, record;
  {
    PlayerStore store(file());
    auto& player = store.Create("ann\twith a tab", engine::DateTime(2026, 5, 4, 10, 0, 0));
    player.passwordHash = PasswordHash::Make("pw");
    player.record.fc = 77;
    id = *player.record.uniqID;
    record = tolvex::Parser::Parse(player.record);
    store.Save();
  }
  {
    PlayerStore store(file());
    ASSERT_NE(store.Find(id), nullptr);
    EXPECT_EQ(tolvex::Parser::Parse(store.Find(id)->record), record);
    EXPECT_TRUE(PasswordHash::Matches("pw", store.Find(id)->passwordHash));
    EXPECT_EQ(store.FindByName("ann\twith a tab"), store.Find(id));
  }
  std::ofstream(file(), std::ios::app) << "broken line\n";
  PlayerStore damaged(file());
  EXPECT_EQ(damaged.Count(), 0u);
  ASSERT_FALSE(damaged.SetAside().empty());
  EXPECT_TRUE(std::filesystem::exists(damaged.SetAside()));
  EXPECT_FALSE(std::filesystem::exists(file())) << "moved, not written over";
}

}  // namespace
