#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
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

// One of the load's clients: its link, its player and the two texts it sends, enciphered once, since the cost
// looked at is the server's.
struct LoadClient {
  std::unique_ptr<engine::EnetClientLink> link = std::make_unique<engine::EnetClientLink>();
  std::string login;
  std::string batch;
  bool loggedIn = false;
  bool waiting = false;
  std::chrono::steady_clock::time_point sentAt;
  // Its next batch goes no sooner than this.
  std::chrono::steady_clock::time_point nextAt;
  // Where in one interval its batches fall, counted from its login, so that the clients stay spread over the
  // interval as players who did not all tap at once.
  std::chrono::steady_clock::duration phase{};
};

// What one client thread saw.
struct LoadTally {
  std::vector<double> latencies;
  long sent = 0;
  long echoed = 0;
};

// Polls its share of the clients until `end`, each keeping one batch in flight, then waits up to two seconds more
// for the echoes of the batches still in flight.
void runClients(std::vector<LoadClient*> clients, std::chrono::steady_clock::duration interval,
                std::chrono::steady_clock::time_point end, LoadTally& tally) {
  std::vector<engine::LinkEvent> events;
  tally.latencies.reserve(1 << 16);
  // Whether a sweep over the clients found anything: a thread that spins idle takes a core the server needs.
  bool heard = false;
  auto pollOne = [&](LoadClient& client, bool sending) {
    client.link->Poll(events);
    heard = heard || !events.empty();
    for (const auto& e : events) {
      if (e.kind == engine::LinkEventKind::Connected) {
        client.link->Send(client.login);
      } else if (e.kind == engine::LinkEventKind::Received && !client.loggedIn) {
        client.loggedIn = true;
        client.nextAt = std::chrono::steady_clock::now() + client.phase;
      } else if (e.kind == engine::LinkEventKind::Received && client.waiting) {
        client.waiting = false;
        ++tally.echoed;
        tally.latencies.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - client.sentAt).count());
      }
    }
    if (sending && client.loggedIn && !client.waiting && std::chrono::steady_clock::now() >= client.nextAt &&
        client.link->Send(client.batch)) {
      client.waiting = true;
      client.sentAt = std::chrono::steady_clock::now();
      // Like the game's sync loop, a client keeps its own beat: timed from the last send, the clients that one slow
      // turn held up would send together ever after, a burst the players never make. One held up longer than its
      // interval takes a new beat instead of catching up.
      client.nextAt = client.nextAt + interval > client.sentAt ? client.nextAt + interval : client.sentAt + interval;
      ++tally.sent;
    }
  };
  // An idle sweep rests a tenth of a millisecond: at most that is added to a round trip, never taken from it.
  auto sweep = [&](bool sending) {
    heard = false;
    for (LoadClient* client : clients) pollOne(*client, sending);
    if (!heard) std::this_thread::sleep_for(std::chrono::microseconds(100));
  };
  while (std::chrono::steady_clock::now() < end) sweep(true);
  const auto drain = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  auto inFlight = [&] { return std::any_of(clients.begin(), clients.end(), [](const LoadClient* c) { return c->waiting; }); };
  while (inFlight() && std::chrono::steady_clock::now() < drain) sweep(false);
}

// 200 clients send batches at once to the development server for a bounded time; every batch is echoed, each echo
// only once the batch is committed to the players' database. The server runs its loop on a thread of its own, as
// its program does. The clients are polled by a few threads, so that the round trip is the server's and not the
// time one thread takes to poll 200 links; every batch is still deciphered, applied and committed by the server.
// The argument is the least time in milliseconds between two batches of one client: with 0 each client sends its
// next batch as soon as the last is echoed, so the server is never idle and a round trip is one or two of its
// turns over all 200 (the counter `batches` is then its throughput); with 20 the 200 clients offer 10,000 batches
// a second between them. TOLVEX_LOAD_SECONDS sets how long the clients send (2 s unless set), for a profile.
void BM_LoadTwoHundredClients(benchmark::State& state) {
  const auto interval = std::chrono::milliseconds(state.range(0));
  constexpr int kClients = 200;
  constexpr int kClientThreads = 4;
  const char* seconds = std::getenv("TOLVEX_LOAD_SECONDS");
  const auto run = std::chrono::seconds(seconds != nullptr ? std::max(1, std::atoi(seconds)) : 2);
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
    tolvex::GameSettings::Current().messageKey = kMessageKey;
    // Each client logs in as its player before it sends: a connection acts only for the player it logged in as.
    std::vector<LoadClient> clients(kClients);
    for (int i = 0; i < kClients; ++i) {
      const std::string id =
          *server.Players().Create("bench" + std::to_string(i), engine::DateTime(2026, 1, 1)).record.uniqID;
      tolvex::NetMsg::Package login{NetMsg::MessageText(NetMsg::MsgType::C_GetVersion_S, {id, "", ""})};
      login.Encript();
      tolvex::NetMsg::Package batch{NetMsg::MessageText(NetMsg::MsgType::C_ChangePlayerData_S, batchOfTwenty(id))};
      batch.Encript();
      clients[i].login = std::move(login.data);
      clients[i].batch = std::move(batch.data);
      clients[i].link->Connect("127.0.0.1", server.Port(), kConnectionKey);
    }
    server.Players().Save();
    std::atomic<bool> stop{false};
    std::thread loop([&] {
      while (!stop) server.Poll(1);
    });
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + run;
    for (int i = 0; i < kClients; ++i) clients[i].phase = interval * i / kClients;
    std::vector<LoadTally> tallies(kClientThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kClientThreads; ++t) {
      std::vector<LoadClient*> share;
      for (int i = t; i < kClients; i += kClientThreads) share.push_back(&clients[i]);
      threads.emplace_back(runClients, std::move(share), std::chrono::steady_clock::duration(interval), end,
                           std::ref(tallies[t]));
    }
    for (auto& thread : threads) thread.join();
    stop = true;
    loop.join();
    std::vector<double> latencies;
    long sent = 0, echoed = 0;
    for (const LoadTally& tally : tallies) {
      latencies.insert(latencies.end(), tally.latencies.begin(), tally.latencies.end());
      sent += tally.sent;
      echoed += tally.echoed;
    }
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
BENCHMARK(BM_LoadTwoHundredClients)->Arg(0)->Arg(20)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
