#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "ServerClock.h"
#include "net/NetMsg.h"
#include "net/PlayerDataBlock.h"
#include "support/ServerProbe.h"

namespace {

using MsgType = tolvex::NetMsg::MsgType;
using testsupport::ServerProbe;

// The server as tools/play.sh starts it: its own process, with nothing but a port and a data directory.
class ServerProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::remove_all(dir);
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::dup2(out[1], STDOUT_FILENO);
      ::close(out[0]);
      ::execl(TOLVEX_SERVER_EXE, TOLVEX_SERVER_EXE, "--port", "0", "--data-dir", dir.c_str(), nullptr);
      ::_exit(127);
    }
    ::close(out[1]);
    printed = ::fdopen(out[0], "r");
    char line[256] = {};
    ASSERT_NE(std::fgets(line, sizeof line, printed), nullptr);
    ASSERT_EQ(std::sscanf(line, "tolvex-server listening on 127.0.0.1:%d", &port), 1) << line;
  }
  void TearDown() override {
    if (child > 0) {
      ::kill(child, SIGTERM);
      int status = 0;
      ::waitpid(child, &status, 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    // Open until the server has ended, so that what it prints on its way out has somewhere to go.
    if (printed != nullptr) std::fclose(printed);
    std::filesystem::remove_all(dir);
  }
  // Polls the device until an answer of `type` has come, for at most ten seconds: the server runs apart.
  std::vector<std::string> await(ServerProbe& probe, MsgType type) {
    const int before = probe.Count(type);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (probe.Count(type) == before && std::chrono::steady_clock::now() < deadline) {
      probe.Poll();
      std::this_thread::yield();
    }
    return probe.Last(type);
  }
  static double secondsFromNow(engine::DateTime stamp) {
    return std::abs((stamp - tolvex::server::ServerClock::WallNow()).TotalSeconds());
  }

  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tolvex-server-process-" + std::to_string(::getpid()));
  pid_t child = -1;
  FILE* printed = nullptr;
  int port = 0;
};

TEST_F(ServerProcessTest, EverythingTheServerStampsIsTheWallClocksTime) {
  ServerProbe probe(port);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!probe.Connected() && std::chrono::steady_clock::now() < deadline) probe.Poll();
  ASSERT_TRUE(probe.Connected());

  probe.Send(MsgType::C_SetName_S, {"Clock Watcher", "", "", "", "model", "here"});
  const auto named = await(probe, MsgType::S_SetNameResult_C);
  ASSERT_FALSE(named.empty());
  ASSERT_EQ(named[0], "True");
  const auto block = tolvex::PlayerDataBlock::Read(named, 0);
  EXPECT_LT(secondsFromNow(block.serverTime), 1.0);
  EXPECT_LT(secondsFromNow(block.tournament->tournamentStart), 1.0) << "the first contest starts now";
  ASSERT_FALSE(block.player->clients.empty());
  EXPECT_LT(secondsFromNow(block.player->clients[0].lastSetCash), 1.0) << "a new player's clients start now";

  // An action that reads the game's clock, applied on the server: the client is fired until its reopen time.
  const tolvex::Client& bob = block.player->clients[0];
  const std::string id = *block.player->uniqID;
  probe.Send(MsgType::C_ChangePlayerData_S, {id, tolvex::NetMsg::SyncText({"ClientUnavalible", std::vector<std::string>{bob.name}})});
  ASSERT_EQ(await(probe, MsgType::S_DataWasChanged_C).size(), 2u) << "the action was applied";
  probe.Send(MsgType::C_LogInUid_S, {id, "", "", ""});
  const auto after = tolvex::PlayerDataBlock::Read(await(probe, MsgType::S_LogInResult_C), 0);
  EXPECT_LT(secondsFromNow(after.player->clients[0].reopenTime - bob.GetDefReopenTime()), 1.0);
}

}  // namespace
