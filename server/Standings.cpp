/*
 * Answers the standings requests: each ranks all players by one value and returns three texts, the
 * asker's place, the top rows and the rows around the asker. StandingsAnswer picks the value and
 * the row type for the request, and the two answer templates do the rest: one gathers the entries
 * from the store or from the scenario's fixed rows, the other sorts them and cuts the lists.
 * StandingsOrder and StandingsPlace give the bare order and the bare place. Places count from 0,
 * and nothing is cached between calls.
 */
#include "Standings.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "PlayerStore.h"
#include "Scenario.h"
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
// With five on each side and the asker's own row, the around-me list has at most 11 rows.
constexpr std::size_t kAround = 5;

// Caps the index at the largest int32_t instead of letting the cast turn it negative.
int32_t place(std::size_t i) {
  return static_cast<int32_t>(std::min<std::size_t>(i, std::numeric_limits<int32_t>::max()));
}

// One ranked entry: the key the asker is found by, and the record its row is made from.
struct Ranked {
  // A player's id when the entry comes from the store, its name when it comes from a scenario's
  // fixed rows.
  std::string key;
  // Not owned: it points into the store or into the caller's rows, which must outlive the ranking.
  const Player* player;
};

// How one list ranks players and makes its rows.
template <class Row>
struct List {
  // Plain function pointers, so the lambdas given for them cannot capture anything.
  uint64_t (*value)(const Player&);
  Row (*row)(const Player&, std::size_t);
};

// Highest value first; equal values keep the order given.
void rank(std::vector<Ranked>& ranked, uint64_t (*value)(const Player&)) {
  // Values 50, 80, 50 for a, b, c give b, a, c. Equal players still get places of their own, here
  // 1 and 2, and the stable sort keeps those from changing between requests while the input order
  // stays the same.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [&](const Ranked& a, const Ranked& b) { return value(*a.player) > value(*b.player); });
}

// Named, unlike the other lists' values, because StandingsOrder ranks by these two as well and
// must agree with StandingsAnswer.
uint64_t contestValue(const Player& p) { return p.contestCash; }
uint64_t powerValue(const Player& p) { return p.iFCPowerRank.score; }

// Takes the entries by value because it sorts them in place. `me` is the asker's key, or null when
// the asker cannot be in the list.
template <class Row>
std::vector<std::string> answer(std::vector<Ranked> ranked, const std::string* me, const List<Row>& list) {
  rank(ranked, list.value);
  std::vector<Row> top, around;
  for (std::size_t i = 0; i < ranked.size() && i < kTop; ++i) top.push_back(list.row(*ranked[i].player, i));
  std::size_t mine = 0;
  // The search runs after the sort, so the index found is the place. If two fixed rows share the
  // asker's name, the higher one counts.
  const auto found = std::find_if(ranked.begin(), ranked.end(), [&](const Ranked& r) { return me != nullptr && r.key == *me; });
  if (found != ranked.end()) {
    mine = static_cast<std::size_t>(found - ranked.begin());
    // The test keeps the unsigned subtraction from wrapping below 0. Place 7 shows 2 to 12; place
    // 3 shows 0 to 8.
    const std::size_t from = mine > kAround ? mine - kAround : 0;
    for (std::size_t i = from; i < ranked.size() && i <= mine + kAround; ++i)
      around.push_back(list.row(*ranked[i].player, i));
  }
  // An asker who is not found gets place 0, as the leader does, but an empty around-me list, which
  // the leader never has.
  return {std::to_string(place(mine)), Parser::Parse(top), Parser::Parse(around)};
}

// From the players the store holds, or from a scenario's fixed rows, where the asker is found by its name.
template <class Row>
std::vector<std::string> answer(const PlayerStore& players, const std::string& id,
                                const std::vector<Scenario::StandingsRow>* fixed, const List<Row>& list) {
  std::vector<Ranked> ranked;
  if (fixed == nullptr) {
    for (const auto& [key, stored] : players.All()) ranked.push_back({key, &stored.record});
    // Resolves to the three-argument overload above, which does the ranking.
    return answer(std::move(ranked), &id, list);
  }
  // Each fixed row's value stands in every list's place; a request reads only its own.
  std::vector<Player> rows(fixed->size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Scenario::StandingsRow& given = (*fixed)[i];
    // The vector got its full size before the loop and does not grow, so the pointers kept in
    // `ranked` stay valid.
    Player& p = rows[i];
    p.name = given.name;
    p.contestCash = p.tolvexCash = p.crown = p.trillionairesCrown = p.iFCPowerRank.score = given.value;
    ranked.push_back({given.name, &p});
  }
  // Fixed rows carry no ids, so the asker's id is first turned into its stored name. An unknown or
  // nameless asker leaves `me` null and matches no row.
  const auto asker = players.All().find(id);
  const std::string* me =
      asker == players.All().end() || !asker->second.record.name ? nullptr : &*asker->second.record.name;
  return answer(std::move(ranked), me, list);
}

}  // namespace

// Ids from first to last, so an id's index is its place. It reads the store alone: where a
// scenario fixes the rows of a request, StandingsAnswer can give another order.
std::vector<std::string> StandingsOrder(NetMsg::MsgType request, const PlayerStore& players) {
  if (request != NetMsg::MsgType::C_GetStandings_S && request != NetMsg::MsgType::C_GetPowerRanked_S)
    throw std::invalid_argument("no order kept for this standings request");
  std::vector<Ranked> ranked;
  for (const auto& [key, stored] : players.All()) ranked.push_back({key, &stored.record});
  rank(ranked, request == NetMsg::MsgType::C_GetStandings_S ? contestValue : powerValue);
  std::vector<std::string> ids;
  for (const Ranked& r : ranked) ids.push_back(r.key);
  return ids;
}

int32_t StandingsPlace(NetMsg::MsgType request, const PlayerStore& players, const std::string& id,
                       const Scenario& scenario) {
  // Builds the whole answer and reads its first text back. An id that is not ranked gives 0, and
  // the cast loses nothing because place() has capped the number.
  return static_cast<int32_t>(std::stol(StandingsAnswer(request, players, id, scenario).front()));
}

std::vector<std::string> StandingsAnswer(NetMsg::MsgType request, const PlayerStore& players, const std::string& id,
                                         const Scenario& scenario) {
  using MsgType = NetMsg::MsgType;
  // Fixed rows are looked up by the request's type name, so a scenario can fix one list while the
  // others still come from the store.
  const auto given = scenario.standings.find(std::string(NetMsg::TypeName(request)));
  const std::vector<Scenario::StandingsRow>* fixed = given == scenario.standings.end() ? nullptr : &given->second;
  switch (request) {
    case MsgType::C_GetStandings_S:
      // The row type is spelled out because it cannot be deduced from a braced list.
      return answer<StandingsData>(players, id, fixed, {contestValue, [](const Player& p, std::size_t i) {
                                                          StandingsData d;
                                                          d.rank = place(i), d.name = p.name, d.contestCash = p.contestCash;
                                                          return d;
                                                        }});
    case MsgType::C_GetMyStocksStandings_S:
      return answer<MyStocksStandingsData>(players, id, fixed, {[](const Player& p) { return p.tolvexCash; }, [](const Player& p, std::size_t i) {
                                                                  MyStocksStandingsData d;
                                                                  d.rank = place(i), d.name = p.name, d.stocks = p.tolvexCash;
                                                                  // Both crown counts are only shown in the row; the
                                                                  // order comes from tolvexCash alone.
                                                                  d.crowns = p.crown, d.trillionaires = p.trillionairesCrown;
                                                                  return d;
                                                                }});
    case MsgType::C_GetLegends_S:
      return answer<LegendsData>(players, id, fixed, {[](const Player& p) { return p.crown; }, [](const Player& p, std::size_t i) {
                                                        LegendsData d;
                                                        d.rank = place(i), d.name = p.name, d.crownCount = p.crown;
                                                        return d;
                                                      }});
    case MsgType::C_GetTrillionaires_S:
      return answer<TrillionairesData>(players, id, fixed,
                                       {[](const Player& p) { return p.trillionairesCrown; }, [](const Player& p, std::size_t i) {
                                          TrillionairesData d;
                                          d.rank = place(i), d.name = p.name, d.crownCount = p.trillionairesCrown;
                                          return d;
                                        }});
    // C_GetPowerRanked_S has no case of its own and lands here, as does any request not named
    // above.
    default:
      return answer<IFCPowerRank>(players, id, fixed, {powerValue, [](const Player& p, std::size_t i) {
                                                         // Starts from a copy of the player's own rank
                                                         // record, so its score and other fields go out too;
                                                         // only rank and name are set for this list.
                                                         IFCPowerRank d = p.iFCPowerRank;
                                                         d.rank = i, d.name = p.name;
                                                         return d;
                                                       }});
  }
}

}  // namespace tolvex::server
