#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "GameServer.h"
#include "core/GameClient.h"
#include "core/GameSettings.h"
#include "engine/Engine.h"
#include "engine/net/MessageFrame.h"
#include "net/NetMsg.h"
#include "platform/EnetLink.h"
#include "player/Parser.h"

namespace {

using tolvex::NetMsg;
constexpr const char* kMessageKey = "LyFnIFpceU3NMsCsFRefr3zVLJZGITvY";
constexpr const char* kConnectionKey = "TQDOLy";

void pumpUntil(engine::EnetMessageHost& host, std::vector<engine::EnetClientLink*> clients,
               const std::function<bool()>& done, std::vector<engine::LinkEvent>* hostEvents = nullptr,
               std::vector<engine::LinkEvent>* clientEvents = nullptr) {
  std::vector<engine::LinkEvent> batch;
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done() && std::chrono::steady_clock::now() < limit) {
    for (auto* client : clients) {
      client->Poll(batch);
      if (clientEvents) clientEvents->insert(clientEvents->end(), batch.begin(), batch.end());
    }
    host.Poll(batch, 0);
    if (hostEvents) hostEvents->insert(hostEvents->end(), batch.begin(), batch.end());
  }
}

// One client connected to the host, its key accepted.
void connect(engine::EnetMessageHost& host, engine::EnetClientLink& client) {
  client.Connect("127.0.0.1", host.Port(), kConnectionKey);
  std::vector<engine::LinkEvent> opened;
  pumpUntil(host, {&client}, [&] { return !opened.empty(); }, nullptr, &opened);
}

std::vector<std::string> batchOfTwenty(const std::string& playerId) {
  std::vector<std::string> fields{playerId};
  for (int i = 0; i < 20; ++i)
    fields.push_back(NetMsg::SyncText({"ChangeVials", std::vector<std::string>{tolvex::Parser::Parse(1),
                                                                               tolvex::Parser::Parse(true)}}));
  return fields;
}

// Texts through one loopback connection, client to host.
void BM_LoopbackMessagesPerSecond(benchmark::State& state) {
  engine::EnetMessageHost host("127.0.0.1", 0, kConnectionKey);
  engine::EnetClientLink client;
  connect(host, client);
  std::vector<engine::LinkEvent> events;
  const std::string text = NetMsg::MessageText(NetMsg::MsgType::C_GetRank_S, {"P-0123456789"});
  constexpr int kPerRound = 256;
  for (auto _ : state) {
    events.clear();
    for (int i = 0; i < kPerRound; ++i) client.Send(text);
    pumpUntil(host, {&client}, [&] { return events.size() >= kPerRound; }, &events);
  }
  state.SetItemsProcessed(state.iterations() * kPerRound);
}
BENCHMARK(BM_LoopbackMessagesPerSecond)->Unit(benchmark::kMillisecond)->MinTime(0.5);

// One batch of twenty change actions: the message text, the cipher, the frame and the hand-off to the link.
void BM_BatchOfTwentyActions(benchmark::State& state) {
  tolvex::GameSettings::Current().messageKey = kMessageKey;
  engine::EnetMessageHost host("127.0.0.1", 0, kConnectionKey);
  engine::EnetClientLink client;
  connect(host, client);
  std::vector<engine::LinkEvent> events;
  const auto fields = batchOfTwenty("P-0123456789");
  long sent = 0;
  for (auto _ : state) {
    const auto package = NetMsg::PrepearePackage(NetMsg::MsgType::C_ChangePlayerData_S, fields);
    benchmark::DoNotOptimize(engine::MessageFrame::Frame(package.data));
    client.Send(package.data);
    if (++sent % 64 == 0) {
      state.PauseTiming();
      host.Poll(events, 0);
      client.Poll(events);
      state.ResumeTiming();
    }
  }
  tolvex::GameSettings::Current() = {};
}
BENCHMARK(BM_BatchOfTwentyActions)->Unit(benchmark::kMicrosecond);

long residentKilobytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// 200 clients send batches at once to the development server for a bounded time; every batch is echoed, each echo
// only once the batch is committed to the players' database. The server runs its loop on a thread of its own, as
// its program does, so that the round trip is the server's and not the time this thread takes to poll every client.
void BM_LoadTwoHundredClients(benchmark::State& state) {
  constexpr int kClients = 200;
  constexpr auto kRun = std::chrono::seconds(2);
  engine::EngineOptions engineOptions;
  engineOptions.assetsDirectory = "/nonexistent";
  engine::Engine eng(engineOptions);
  tolvex::GameClient::Instance().InitServices();
  const auto dataDirectory = std::filesystem::temp_directory_path() / ("tolvex-bench-" + std::to_string(getpid()));
  for (auto _ : state) {
    tolvex::server::ServerOptions options;
    options.dataDirectory = dataDirectory;
    options.messageKey = kMessageKey;
    options.connectionKey = kConnectionKey;
    tolvex::server::GameServer server(options);
    std::vector<std::unique_ptr<engine::EnetClientLink>> clients;
    std::vector<std::string> ids;
    for (int i = 0; i < kClients; ++i) {
      ids.push_back(*server.Players().Create("bench" + std::to_string(i), engine::DateTime(2026, 1, 1)).record.uniqID);
      clients.push_back(std::make_unique<engine::EnetClientLink>());
      clients.back()->Connect("127.0.0.1", server.Port(), kConnectionKey);
    }
    server.Players().Save();
    tolvex::GameSettings::Current().messageKey = kMessageKey;
    std::atomic<bool> stop{false};
    std::thread loop([&] {
      while (!stop) server.Poll(1);
    });
    std::vector<engine::LinkEvent> events;
    // Each client logs in as its player before it sends: a connection acts only for the player it logged in as.
    std::vector<int> open(kClients, 0);
    std::vector<bool> loggedIn(kClients, false);
    std::vector<std::chrono::steady_clock::time_point> sentAt(kClients);
    std::vector<bool> waiting(kClients, false);
    std::vector<double> latencies;
    long sent = 0, echoed = 0;
    const auto end = std::chrono::steady_clock::now() + kRun;
    while (std::chrono::steady_clock::now() < end) {
      for (int i = 0; i < kClients; ++i) {
        clients[i]->Poll(events);
        for (const auto& e : events) {
          if (e.kind == engine::LinkEventKind::Connected) {
            open[i] = 1;
            tolvex::NetMsg::Package login{NetMsg::MessageText(NetMsg::MsgType::C_GetVersion_S, {ids[i], "", ""})};
            login.Encript();
            clients[i]->Send(login.data);
            continue;
          }
          if (e.kind == engine::LinkEventKind::Received && !loggedIn[i]) {
            loggedIn[i] = true;
            continue;
          }
          if (e.kind == engine::LinkEventKind::Received && waiting[i]) {
            waiting[i] = false;
            ++echoed;
            latencies.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sentAt[i]).count());
          }
        }
        if (loggedIn[i] && !waiting[i]) {
          tolvex::NetMsg::Package package{NetMsg::MessageText(NetMsg::MsgType::C_ChangePlayerData_S,
                                                               batchOfTwenty(ids[i]))};
          package.Encript();
          if (clients[i]->Send(package.data)) {
            waiting[i] = true;
            sentAt[i] = std::chrono::steady_clock::now();
            ++sent;
          }
        }
      }
    }
    // The last batches in flight get their echo before counting what was lost.
    const auto drain = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::count(waiting.begin(), waiting.end(), true) > 0 && std::chrono::steady_clock::now() < drain) {
      for (int i = 0; i < kClients; ++i) {
        clients[i]->Poll(events);
        for (const auto& e : events)
          if (e.kind == engine::LinkEventKind::Received && waiting[i]) {
            waiting[i] = false;
            ++echoed;
          }
      }
    }
    stop = true;
    loop.join();
    std::sort(latencies.begin(), latencies.end());
    auto percentile = [&](double p) {
      return latencies.empty() ? 0.0 : latencies[static_cast<std::size_t>(p * (latencies.size() - 1))];
    };
    state.counters["batches"] = static_cast<double>(sent);
    state.counters["lost"] = static_cast<double>(sent - echoed);
    state.counters["p50_ms"] = percentile(0.5);
    state.counters["p99_ms"] = percentile(0.99);
    state.counters["rss_kb"] = static_cast<double>(residentKilobytes());
  }
  std::filesystem::remove_all(dataDirectory);
  tolvex::GameClient::DestroyInstance();
  tolvex::GameSettings::Current() = {};
}
BENCHMARK(BM_LoadTwoHundredClients)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
