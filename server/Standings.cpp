#include "Standings.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>

#include "PlayerStore.h"
#include "player/IFCPowerRank.h"
#include "player/LegendsData.h"
#include "player/MyStocksStandingsData.h"
#include "player/Parser.h"
#include "player/StandingsData.h"
#include "player/TrillionairesData.h"

namespace tolvex::server {

namespace {

// How many places the top list holds, and how many the around-me list shows on each side of the asker.
constexpr std::size_t kTop = 10;
constexpr std::size_t kAround = 5;

int32_t place(std::size_t i) {
  return static_cast<int32_t>(std::min<std::size_t>(i, std::numeric_limits<int32_t>::max()));
}

struct Ranked {
  const std::string* id;
  const Player* player;
};

template <class Row>
std::vector<std::string> answer(const PlayerStore& players, const std::string& id,
                                const std::function<uint64_t(const Player&)>& value,
                                const std::function<Row(const Player&, std::size_t)>& row) {
  std::vector<Ranked> ranked;
  for (const auto& [key, stored] : players.All()) ranked.push_back({&key, &stored.record});
  std::stable_sort(ranked.begin(), ranked.end(),
                   [&](const Ranked& a, const Ranked& b) { return value(*a.player) > value(*b.player); });
  std::vector<Row> top, around;
  for (std::size_t i = 0; i < ranked.size() && i < kTop; ++i) top.push_back(row(*ranked[i].player, i));
  std::size_t mine = 0;
  const auto found = std::find_if(ranked.begin(), ranked.end(), [&](const Ranked& r) { return *r.id == id; });
  if (found != ranked.end()) {
    mine = static_cast<std::size_t>(found - ranked.begin());
    const std::size_t from = mine > kAround ? mine - kAround : 0;
    for (std::size_t i = from; i < ranked.size() && i <= mine + kAround; ++i)
      around.push_back(row(*ranked[i].player, i));
  }
  return {std::to_string(place(mine)), Parser::Parse(top), Parser::Parse(around)};
}

}  // namespace

std::vector<std::string> StandingsAnswer(NetMsg::MsgType request, const PlayerStore& players, const std::string& id) {
  using MsgType = NetMsg::MsgType;
  switch (request) {
    case MsgType::C_GetStandings_S:
      return answer<StandingsData>(
          players, id, [](const Player& p) { return p.contestCash; },
          [](const Player& p, std::size_t i) {
            StandingsData d;
            d.rank = place(i), d.name = p.name, d.contestCash = p.contestCash;
            return d;
          });
    case MsgType::C_GetMyStocksStandings_S:
      return answer<MyStocksStandingsData>(
          players, id, [](const Player& p) { return p.tolvexCash; },
          [](const Player& p, std::size_t i) {
            MyStocksStandingsData d;
            d.rank = place(i), d.name = p.name, d.stocks = p.tolvexCash;
            d.crowns = p.crown, d.trillionaires = p.trillionairesCrown;
            return d;
          });
    case MsgType::C_GetLegends_S:
      return answer<LegendsData>(
          players, id, [](const Player& p) { return p.crown; },
          [](const Player& p, std::size_t i) {
            LegendsData d;
            d.rank = place(i), d.name = p.name, d.crownCount = p.crown;
            return d;
          });
    case MsgType::C_GetTrillionaires_S:
      return answer<TrillionairesData>(
          players, id, [](const Player& p) { return p.trillionairesCrown; },
          [](const Player& p, std::size_t i) {
            TrillionairesData d;
            d.rank = place(i), d.name = p.name, d.crownCount = p.trillionairesCrown;
            return d;
          });
    default:
      return answer<IFCPowerRank>(
          players, id, [](const Player& p) { return p.iFCPowerRank.score; },
          [](const Player& p, std::size_t i) {
            IFCPowerRank d = p.iFCPowerRank;
            d.rank = i, d.name = p.name;
            return d;
          });
  }
}

}  // namespace tolvex::server
