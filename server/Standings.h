#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/NetMsg.h"

namespace tolvex::server {

class PlayerStore;
struct Scenario;

// The answer to one of the five standings requests, from the players the store holds: [the asker's place, the top
// list, the places around the asker], each list a Parser text of its rows. Players rank by the list's value, highest
// first; equal values keep the order of their ids. An asker the store does not know gets place 0 and no places
// around it. A scenario's fixed list for the request stands in for the players, and the asker is found by its name.
std::vector<std::string> StandingsAnswer(NetMsg::MsgType request, const PlayerStore& players, const std::string& id,
                                         const Scenario& scenario);
// The asker's place in the answer to `request` (its first field), counted from 0.
int32_t StandingsPlace(NetMsg::MsgType request, const PlayerStore& players, const std::string& id,
                       const Scenario& scenario);
// The ids of the players the store holds in the order of the contest standings (C_GetStandings_S) or of the power
// rankings (C_GetPowerRanked_S), without a scenario's fixed lists.
std::vector<std::string> StandingsOrder(NetMsg::MsgType request, const PlayerStore& players);

}  // namespace tolvex::server
