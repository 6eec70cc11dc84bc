#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ServerSettings.h"

namespace tolvex::server {

// What a scenario file makes the development server do instead of, or besides, its ordinary answers:
//
//   version: "1.0.0"            # the server version it answers with
//   answers:                    # fixed answers by type name, field by field
//     S_NameChecked_C: ["False"]
//   canPlay: false              # the play verdict of the version answer and of every play check
//   echo: drop                  # answer, drop or hold change batches' echoes
//   refuseConnections: 1        # refuse the first N peers as if their key were wrong
//   faults:                     # after the Nth message from any peer (counting from 1) also do one thing:
//     - {after: 2, do: undecipherable}   # undecipherable, noMark, unknownType, shortVersion, restart,
//                                        # badActionInEcho, dropConnection, tournamentEnd, or
//                                        # loseAndDrop (the message is lost unhandled and the peer dropped)
//   standings:                  # fixed lists a standings request answers with instead of the players held, by
//     C_GetLegends_S:           # request type name: each row a name and the list's value, ranked by the value
//       - {name: bob, value: 7} # (equal values keep the order given); the asker's row is the one of its name
//   settings: {...}             # the server's calendar and clock (ServerSettings)
struct Scenario {
  enum class Echo { Answer, Drop, Hold };
  struct Fault {
    int after = 0;
    std::string what;
  };
  struct StandingsRow {
    std::string name;
    uint64_t value = 0;
  };

  std::string version = "0.0.0";
  std::map<std::string, std::vector<std::string>> answers;
  bool canPlay = true;
  Echo echo = Echo::Answer;
  int refuseConnections = 0;
  std::vector<Fault> faults;
  std::map<std::string, std::vector<StandingsRow>> standings;
  ServerSettings settings;

  // Throws std::runtime_error with the reason for a text that is not a scenario.
  static Scenario Parse(const std::string& yaml);
  static Scenario Load(const std::string& path);
};

}  // namespace tolvex::server
