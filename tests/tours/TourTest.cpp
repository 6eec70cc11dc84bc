#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "AppRunner.h"
#include "app/DataDirectory.h"
#include "core/INetworkManager.h"
#include "core/IPlayerManager.h"
#include "core/MM.h"
#include "core/TextSeparators.h"
#include "engine/Engine.h"
#include "engine/FakeHttpClient.h"
#include "net/NetworkManager.h"
#include "player/Parser.h"
#include "player/Player.h"
#include "support/TestServer.h"

namespace {

// Plays a tour of tests/tours/ through the text front-end, as the executable runs, and checks what it prints at
// the points the tour names. A tour is the front-end's commands, one a line, and these lines of its own:
//   launch OPTIONS      ends the game running, if any, and starts it with the executable's OPTIONS on the tour's
//                       data directory; "--server tour" is the tour's game server on loopback
//   expect TEXT         what the last command (or launch) printed holds TEXT ("\n" stands for a line break)
//   expect-not TEXT     it does not
//   expect-synced       the server's copy of the player is the game's, field for field (but the market's prices)
//   server stop         stops the tour's server, which keeps its players
//   server start        starts it again on the same port
// Online, both ends are pumped until the link is idle before every frame, so the game runs on virtual time and
// the tour waits for nothing on the wall clock.
class Tour {
 public:
  explicit Tour(std::string name) : _name(std::move(name)) {}
  ~Tour() { end(); }

  void Play() {
    std::ifstream file(std::string(TOLVEX_TOURS) + "/" + _name);
    ASSERT_TRUE(file) << "no tour " << _name;
    std::string line;
    while (std::getline(file, line)) {
      ++_lineNumber;
      if (!step(line)) return;
    }
    end();
  }

 private:
  std::string where() const { return _name + ":" + std::to_string(_lineNumber); }

  bool step(const std::string& line) {
    if (line.empty() || line.front() == '#') return true;
    std::string rest;
    if (starts(line, "launch", rest)) return launch(rest);
    if (starts(line, "expect-not ", rest)) {
      EXPECT_EQ(_printed.find(unescape(rest)), std::string::npos) << where() << ": printed\n" << _printed;
      return true;
    }
    if (starts(line, "expect ", rest)) {
      EXPECT_NE(_printed.find(unescape(rest)), std::string::npos) << where() << ": not printed\n" << _printed;
      return true;
    }
    if (line == "expect-synced") {
      expectSynced();
      return true;
    }
    if (line == "server stop") {
      server().Stop();
      _serverStopped = true;
      return true;
    }
    if (line == "server start") {
      server().Start();
      _serverStopped = false;
      return true;
    }
    if (!_session || _session->Engine().HasQuit()) {
      ADD_FAILURE() << where() << ": a command while no game runs (launch first)";
      return false;
    }
    std::ostringstream out, err;
    const bool goesOn = _session->FrontEnd().Line(line, out, err);
    _printed = out.str() + err.str();
    if (std::getenv("TOLVEX_TOUR_TRACE") != nullptr) std::cerr << _printed;
    if (!goesOn && _session->FrontEnd().End(out) != 0) {
      ADD_FAILURE() << where() << ": " << err.str();
      return false;
    }
    return true;
  }

  bool launch(const std::string& text) {
    end();
    std::vector<std::string> args{"--data-dir", _data.Path()};
    std::istringstream words(text);
    for (std::string word; words >> word;) {
      if (word == "tour" && !args.empty() && args.back() == "--server") {
        word = "127.0.0.1:" + std::to_string(server().Port());
        _online = true;
      }
      args.push_back(word);
    }
    std::string error;
    const auto options = tolvex::ParseAppOptions(args, error);
    if (!options) {
      ADD_FAILURE() << where() << ": " << error;
      return false;
    }
    try {
      _session = std::make_unique<tolvex::AppSession>(*options, false, std::make_shared<engine::FakeHttpClient>());
    } catch (const std::exception& e) {
      ADD_FAILURE() << where() << ": the game did not start: " << e.what();
      return false;
    }
    if (_online)
      _session->Engine().AddFramePoller([this] {
        _server->PumpUntilIdle([] { dynamic_cast<tolvex::NetworkManager&>(tolvex::MM::NetworkManager()).Update(); });
      });
    std::ostringstream out;
    _session->FrontEnd().Begin(out);
    _printed = out.str();
    return true;
  }

  void end() {
    if (!_session) return;
    std::ostringstream out;
    EXPECT_EQ(_session->Finish(out), 0) << where();
    _session.reset();
    _online = false;
  }

  void expectSynced() {
    const auto player = tolvex::MM::PlayerManager().Player();
    ASSERT_TRUE(player && player->uniqID) << where() << ": the game has no player of the server's";
    ASSERT_FALSE(_serverStopped) << where() << ": the server is stopped";
    const auto* stored = server().Server().Players().Find(*player->uniqID);
    ASSERT_NE(stored, nullptr) << where() << ": the server does not know " << *player->uniqID;
    // The simulated market's prices move on in the game between the movements it proposes to the server, so
    // the stocks are not compared; everything of the player's own is.
    tolvex::Player mine = *player;
    mine.stocks = stored->record.stocks;
    const std::string server = valuesOf(stored->record), game = valuesOf(mine);
    if (server == game) return;
    std::size_t at = 0;
    while (at < server.size() && at < game.size() && server[at] == game[at]) ++at;
    const std::size_t from = at < 60 ? 0 : at - 60;
    std::size_t field = 0;
    const std::string_view mark = tolvex::kParserSeparators[0];  // between the fields of a whole record
    for (std::size_t i = server.find(mark); i < at; i = server.find(mark, i + 1)) ++field;
    ADD_FAILURE() << where() << ": the server's player differs from the game's in field " << field << "\nserver: "
                  << server.substr(from, 160) << "\ngame:   " << game.substr(from, 160);
  }

  // The record's text without its text twins, which each end writes again at times of its own.
  static std::string valuesOf(tolvex::Player player) {
    for (auto twin : {&tolvex::Player::FC, &tolvex::Player::TolvexCash, &tolvex::Player::NetWorthCash,
                      &tolvex::Player::LossGain, &tolvex::Player::Vials, &tolvex::Player::Crown,
                      &tolvex::Player::TrillionairesCrown, &tolvex::Player::MyStockScore, &tolvex::Player::ContestCash,
                      &tolvex::Player::ContestSpins, &tolvex::Player::Clients, &tolvex::Player::News,
                      &tolvex::Player::Stocks, &tolvex::Player::StocksRT, &tolvex::Player::WheelBonuses,
                      &tolvex::Player::BonusWheel, &tolvex::Player::GlobalMassagesPack, &tolvex::Player::IFCPowerRank})
      player.*twin = std::nullopt;
    return tolvex::Parser::Parse(player);
  }

  testsupport::TestServer& server() {
    if (!_server) _server = std::make_unique<testsupport::TestServer>();
    return *_server;
  }

  static bool starts(const std::string& line, const std::string& word, std::string& rest) {
    if (line.rfind(word, 0) != 0) return false;
    if (line.size() > word.size() && word.back() != ' ' && line[word.size()] != ' ') return false;
    rest = line.substr(std::min(line.size(), word.size() + (word.back() == ' ' ? 0 : 1)));
    return true;
  }
  static std::string unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
        out += '\n';
        ++i;
      } else {
        out += text[i];
      }
    }
    return out;
  }

  std::string _name;
  int _lineNumber = 0;
  apptest::DataDirectory _data;
  std::unique_ptr<testsupport::TestServer> _server;
  std::unique_ptr<tolvex::AppSession> _session;
  bool _online = false;
  bool _serverStopped = false;
  std::string _printed;
};

// The README's tour shows the first screens of the offline first run as the game prints them.
TEST(Tours, TheReadmeShowsWhatTheGamePrints) {
  std::ifstream readme(std::string(TOLVEX_TOURS) + "/../../README.md");
  ASSERT_TRUE(readme);
  const std::string command = "    printf 'wait 4\\nwait 4\\ntap\\n' | build/tolvex --offline --seed 36";
  std::string line, shown;
  while (std::getline(readme, line) && line.rfind(command, 0) != 0) {
  }
  ASSERT_FALSE(readme.eof()) << "the README shows no tour";
  std::getline(readme, line);  // the blank line after the command
  while (std::getline(readme, line) && (line.empty() || line.rfind("    ", 0) == 0))
    shown += (line.empty() ? "" : line.substr(4)) + "\n";

  const apptest::DataDirectory data;
  std::string error;
  const auto options = tolvex::ParseAppOptions({"--offline", "--seed", "36", "--data-dir", data.Path()}, error);
  ASSERT_TRUE(options) << error;
  std::istringstream in("wait 4\nwait 4\ntap\n");
  std::ostringstream out, err;
  ASSERT_EQ(tolvex::RunApp(*options, in, false, out, err, std::make_shared<engine::FakeHttpClient>()), 0) << err.str();
  EXPECT_EQ(shown, out.str());
}

TEST(Tours, OfflineFirstRun) { Tour("offline-first-run.tour").Play(); }
TEST(Tours, OnlineFirstRun) { Tour("online-first-run.tour").Play(); }
TEST(Tours, OfflineDay) { Tour("offline-day.tour").Play(); }
TEST(Tours, OnlineDay) { Tour("online-day.tour").Play(); }

}  // namespace
