#include "PlayerStore.h"

#include <openssl/rand.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "player/Parser.h"

namespace tolvex::server {

namespace {

constexpr const char* kHeader = "tolvex-server-players 1";

std::string escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\') out += "\\\\";
    else if (c == '\t') out += "\\t";
    else if (c == '\n') out += "\\n";
    else out.push_back(c);
  }
  return out;
}

std::string unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out.push_back(text[i]);
      continue;
    }
    if (++i >= text.size()) throw std::runtime_error("a broken escape");
    out.push_back(text[i] == 't' ? '\t' : text[i] == 'n' ? '\n' : text[i]);
  }
  return out;
}

std::string freshId() {
  unsigned char bytes[12];
  if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no random id");
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string id;
  for (unsigned char b : bytes) {
    id.push_back(kDigits[b >> 4]);
    id.push_back(kDigits[b & 0xF]);
  }
  return id;
}

}  // namespace

PlayerStore::PlayerStore(std::filesystem::path file) : _file(std::move(file)) { load(); }

void PlayerStore::load() {
  if (!std::filesystem::exists(_file)) return;
  try {
    std::ifstream in(_file);
    std::string line;
    if (!std::getline(in, line) || line != kHeader) throw std::runtime_error("not a player file");
    std::map<std::string, StoredPlayer> players;
    while (std::getline(in, line)) {
      if (line.empty()) continue;
      const auto first = line.find('\t');
      const auto second = first == std::string::npos ? first : line.find('\t', first + 1);
      if (second == std::string::npos) throw std::runtime_error("a short line");
      StoredPlayer player;
      const std::string id = unescape(line.substr(0, first));
      player.passwordHash = unescape(line.substr(first + 1, second - first - 1));
      player.record = Parser::DeParse<tolvex::Player>(unescape(line.substr(second + 1)));
      if (player.record.uniqID != id) throw std::runtime_error("a record under another id");
      players[id] = std::move(player);
    }
    _players = std::move(players);
  } catch (const std::exception&) {
    _setAside = _file;
    _setAside += ".damaged-" + std::to_string(std::chrono::system_clock::now().time_since_epoch().count());
    std::filesystem::rename(_file, _setAside);
    _players.clear();
  }
}

StoredPlayer* PlayerStore::Find(const std::string& id) {
  const auto it = _players.find(id);
  return it == _players.end() ? nullptr : &it->second;
}

StoredPlayer* PlayerStore::FindByName(const std::string& name) {
  for (auto& [id, player] : _players)
    if (player.record.name == name) return &player;
  return nullptr;
}

StoredPlayer* PlayerStore::FindByMail(const std::string& mail) {
  for (auto& [id, player] : _players)
    if (player.record.mail == mail) return &player;
  return nullptr;
}

StoredPlayer* PlayerStore::FindByAccount(std::optional<std::string> tolvex::Player::*account, const std::string& id) {
  if (id.empty()) return nullptr;
  for (auto& [key, player] : _players)
    if (player.record.*account == id) return &player;
  return nullptr;
}

StoredPlayer& PlayerStore::Create(const std::string& name, engine::DateTime now) {
  std::string id = freshId();
  while (_players.contains(id)) id = freshId();
  StoredPlayer player;
  player.record = tolvex::Player::Default(now, _random.AsDraw());
  player.record.uniqID = id;
  player.record.name = name;
  _changed = true;
  return _players[id] = std::move(player);
}

void PlayerStore::Save() {
  if (!_changed) return;
  std::filesystem::create_directories(_file.parent_path());
  std::filesystem::path temporary = _file;
  temporary += ".new";
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << kHeader << "\n";
    for (const auto& [id, player] : _players)
      out << escape(id) << '\t' << escape(player.passwordHash) << '\t' << escape(Parser::Parse(player.record)) << "\n";
    out.flush();
    if (!out) throw std::runtime_error("cannot write " + temporary.string());
  }
  std::filesystem::rename(temporary, _file);
  _changed = false;
}

}  // namespace tolvex::server
