#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <enet/enet.h>

#include "ActionPath.h"
#include "AppRunner.h"
#include "app/DataDirectory.h"
#include "app/TimedInput.h"
#include "core/INetworkManager.h"
#include "core/IPlayerManager.h"
#include "core/MM.h"
#include "core/TextSeparators.h"
#include "engine/Engine.h"
#include "engine/FakeHttpClient.h"
#include "engine/GameObject.h"
#include "net/NetworkManager.h"
#include "player/Parser.h"
#include "player/Player.h"
#include "support/TestServer.h"
#include "support/LoopbackConfiguration.h"

namespace {

// Plays a tour of tests/tours/ through the text front-end, as the executable runs, and checks what it prints at
// the points the tour names. A tour is the front-end's commands, one a line, and these lines of its own:
//   launch OPTIONS      ends the game running, if any, and starts it with the executable's OPTIONS on the device's
//                       data directory; "--server tour" is the tour's game server on loopback
//   expect TEXT         what the last command (or launch) printed holds TEXT ("\n" stands for a line break)
//   expect-not TEXT     it does not
//   expect-synced       the server's copy of the player is the game's, field for field (but the market's prices)
//   server stop         stops the tour's server, which keeps its players
//   server start        starts it again on the same port
//   server scenario F   the tour's server plays the scenario file F of tests/tours/ (before it is first used); a
//                       server on a fixed clock then moves with the game's time
//   device NAME         ends the game running, if any; the next launch starts it on device NAME, a data directory of
//                       its own (the tour starts on a first, unnamed device), against the same server
//   capture NAME REGEX  REGEX's first group (or its whole match) in what the last command printed becomes ${NAME},
//                       written in the lines after it
//   include FILE        plays the lines of FILE of tests/tours/ in its place
//   tap-if-shown PATH   taps PATH as "tap PATH" does if it is shown, else does nothing (what was printed stays): for a
//                       popup the game shows only at times, such as a bonus the server placed at random on the wheel
//   pause SECONDS       the player thinks that long before the next command, at a terminal on the wall clock: the
//                       front-end waits for the command as it does there, on a fake clock that the link's clock
//                       and the server live through too
// A touch of an object that does not reach it fails the tour.
// Online, both ends are pumped until the link is idle before every frame, so the game runs on virtual time and
// the tour waits for nothing on the wall clock.
class Tour {
 public:
  explicit Tour(std::string name) : _name(std::move(name)) {}
  ~Tour() { end(); }

  void Play() {
    if (playFile(std::string(_name))) end();
  }

 private:
  std::string where() const { return _includedFrom + _name + ":" + std::to_string(_lineNumber); }

  // Plays the lines of one file of tests/tours/; false when the tour cannot go on.
  bool playFile(const std::string& name) {
    // A file that includes itself, directly or not, would never end.
    if (std::count(_includedFrom.begin(), _includedFrom.end(), '>') >= 8) {
      ADD_FAILURE() << where() << ": includes nested too deep";
      return false;
    }
    std::ifstream file(std::string(TOLVEX_TOURS) + "/" + name);
    if (!file) {
      ADD_FAILURE() << (_lineNumber == 0 ? name : where()) << ": no tour file " << name;
      return false;
    }
    const std::string outerFrom = std::exchange(_includedFrom, _lineNumber == 0 ? "" : where() + " > ");
    const std::string outerName = std::exchange(_name, name);
    const int outerLine = std::exchange(_lineNumber, 0);
    bool goesOn = true;
    for (std::string line; goesOn && std::getline(file, line);) {
      ++_lineNumber;
      goesOn = step(line);
    }
    if (goesOn) {
      _includedFrom = outerFrom;
      _name = outerName;
      _lineNumber = outerLine;
    }
    return goesOn;
  }

  bool step(const std::string& written) {
    if (written.empty() || written.front() == '#') return true;
    std::string line, rest;
    if (!substitute(written, line)) return false;
    if (starts(line, "launch", rest)) return launch(rest);
    if (starts(line, "include ", rest)) return playFile(rest);
    if (starts(line, "device ", rest)) {
      end();
      _device = rest;
      return true;
    }
    if (starts(line, "capture ", rest)) return capture(rest);
    if (starts(line, "pause ", rest)) return pause(rest);
    if (starts(line, "tap-if-shown ", rest)) return tapIfShown(rest);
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
    if (starts(line, "server scenario ", rest)) {
      std::ifstream file(std::string(TOLVEX_TOURS) + "/" + rest);
      if (_server || !file) {
        ADD_FAILURE() << where() << ": " << (_server ? "the server already runs" : "no scenario file " + rest);
        return false;
      }
      std::stringstream text;
      text << file.rdbuf();
      _server = std::make_unique<testsupport::TestServer>(text.str());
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
    if (!reached(line)) ADD_FAILURE() << where() << ": the touch did not reach its object\n" << _printed;
    return true;
  }

  // Whether a touch of an object reached it: the front-end then prints the screen right after the command's echo,
  // and otherwise first says why not (no such object, not shown, not interactable, ...).
  bool reached(const std::string& line) const {
    std::string command, target;
    std::istringstream(line) >> command >> target;
    if (target.empty() || (command != "tap" && command != "type" && command != "slide" && command != "toggle"))
      return true;
    const std::size_t second = _printed.find('\n');
    return second != std::string::npos && _printed.compare(second + 1, 4, "=== ") == 0;
  }

  bool launch(const std::string& text) {
    end();
    auto& device = _devices[_device];
    if (!device) device = std::make_unique<apptest::DataDirectory>();
    std::vector<std::string> args{"--data-dir", device->Path()};
    std::istringstream words(text);
    for (std::string word; words >> word;) {
      if (word == "tour" && !args.empty() && args.back() == "--server") {
        word = "127.0.0.1:" + std::to_string(server().Port());
        _online = true;
      }
      args.push_back(word);
    }
    std::string error;
    const auto options = tolvex::ParseAppOptions(testsupport::WithLoopbackConfiguration(args), error);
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
    if (_online) {
      _gameTime = _session->Engine().Time().unscaledTime;
      _session->Engine().AddFramePoller([this] {
        // A server on a fixed clock keeps time with the game, across its starts.
        const double now = _session->Engine().Time().unscaledTime;
        if (!_serverStopped) _server->Server().Time().Advance(now - _gameTime);
        _gameTime = now;
        _server->PumpUntilIdle([] { dynamic_cast<tolvex::NetworkManager&>(tolvex::MM::NetworkManager()).Update(); });
      });
    }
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

  bool pause(const std::string& text) {
    double seconds = 0;
    if (!(std::istringstream(text) >> seconds) || seconds <= 0) {
      ADD_FAILURE() << where() << ": pause needs seconds";
      return false;
    }
    if (!_session || _session->Engine().HasQuit()) {
      ADD_FAILURE() << where() << ": a pause while no game runs (launch first)";
      return false;
    }
    // The link's clock moves with the fake one (ENet's peers time out on it), and the server, a process of its own
    // on a phone's network, goes on answering the link meanwhile.
    apptest::TimedInput input(_session->Engine(), {{seconds, ""}}, [this](double passed) {
      _linkMilliseconds += passed * 1000;
      const auto whole = static_cast<enet_uint32>(_linkMilliseconds);
      _linkMilliseconds -= whole;
      enet_time_set(enet_time_get() + whole);
      if (_server) _server->Poll();
    });
    std::string typed;
    if (!_session->FrontEnd().NextLine(input, typed)) {
      ADD_FAILURE() << where() << ": the game ended during the pause";
      return false;
    }
    return true;
  }

  // ${NAME} in `written` becomes what `capture NAME` took.
  bool substitute(const std::string& written, std::string& line) const {
    line.clear();
    std::size_t from = 0;
    for (std::size_t at = written.find("${"); at != std::string::npos; at = written.find("${", from)) {
      const std::size_t close = written.find('}', at);
      const auto value =
          close == std::string::npos ? _captured.end() : _captured.find(written.substr(at + 2, close - at - 2));
      if (value == _captured.end()) {
        ADD_FAILURE() << where() << ": nothing captured for " << written.substr(at);
        return false;
      }
      line += written.substr(from, at - from) + value->second;
      from = close + 1;
    }
    line += written.substr(from);
    return true;
  }

  bool tapIfShown(const std::string& path) {
    const engine::GameObject* object = _session ? tolvex::FindByActionPath(path) : nullptr;
    if (object == nullptr || object->IsDestroyed() || !object->ActiveInHierarchy()) return true;
    return step("tap " + path);
  }

  bool capture(const std::string& text) {
    const std::size_t space = text.find(' ');
    if (space == std::string::npos || space == 0) {
      ADD_FAILURE() << where() << ": capture needs a NAME and a REGEX";
      return false;
    }
    std::smatch match;
    std::regex pattern;
    try {
      pattern = std::regex(text.substr(space + 1));
    } catch (const std::regex_error& e) {
      ADD_FAILURE() << where() << ": " << e.what();
      return false;
    }
    if (!std::regex_search(_printed, match, pattern)) {
      ADD_FAILURE() << where() << ": nothing printed matches " << text.substr(space + 1) << "\n" << _printed;
      return false;
    }
    _captured[text.substr(0, space)] = match[match.size() > 1 ? 1 : 0].str();
    return true;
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
    // New players' wheel bonuses are drawn from a fixed seed, so that a tour's spins play the same every run.
    if (!_server) _server = std::make_unique<testsupport::TestServer>("settings:\n  players: {seed: 1}\n");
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
  std::string _includedFrom;  // "tour:line > " of the include line that plays _name
  // Each device's data directory, by its name; "" is the tour's first device.
  std::map<std::string, std::unique_ptr<apptest::DataDirectory>> _devices;
  std::string _device;
  std::map<std::string, std::string> _captured;
  std::unique_ptr<testsupport::TestServer> _server;
  std::unique_ptr<tolvex::AppSession> _session;
  bool _online = false;
  bool _serverStopped = false;
  // The game's time at the last frame, which the server's fixed clock has been moved to.
  double _gameTime = 0;
  std::string _printed;
  double _linkMilliseconds = 0;  // of a pause, not yet passed on to the link's clock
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
  const auto options = tolvex::ParseAppOptions(
      testsupport::WithLoopbackConfiguration({"--offline", "--seed", "36", "--data-dir", data.Path()}), error);
  ASSERT_TRUE(options) << error;
  std::istringstream in("wait 4\nwait 4\ntap\n");
  std::ostringstream out, err;
  ASSERT_EQ(tolvex::RunApp(*options, in, false, out, err, std::make_shared<engine::FakeHttpClient>()), 0) << err.str();
  EXPECT_EQ(shown, out.str());
}

TEST(Tours, OfflineFirstRun) { Tour("offline-first-run.tour").Play(); }
TEST(Tours, OnlineFirstRun) { Tour("online-first-run.tour").Play(); }
TEST(Tours, OfflineDay) { Tour("offline-day.tour").Play(); }
TEST(Tours, DeviceTransfer) { Tour("device-transfer.tour").Play(); }
TEST(Tours, OnlineDay) { Tour("online-day.tour").Play(); }
TEST(Tours, OnlineContestAndIFC) { Tour("online-contest-and-ifc.tour").Play(); }
TEST(Tours, OnlineThinking) { Tour("online-thinking.tour").Play(); }

}  // namespace
