#pragma once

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

}  // namespace tolvex::server
