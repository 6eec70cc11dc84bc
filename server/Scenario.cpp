/*
 * Reads a YAML text into a Scenario. Every top-level key is optional: an absent one leaves the
 * field's default, and a key not looked up here is passed over without an error. Names of message
 * types, echo modes, faults and standings requests are checked while reading, so a misspelt one
 * already throws here.
 */
#include "Scenario.h"

#include <yaml-cpp/yaml.h>

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "net/NetMsg.h"

namespace tolvex::server {

Scenario Scenario::Parse(const std::string& yaml) {
  static const std::set<std::string> kFaults = {"undecipherable", "noMark",         "unknownType",   "shortVersion",
                                                "restart",        "badActionInEcho", "dropConnection", "loseAndDrop",
                                                "tournamentEnd"};
  Scenario scenario;
  try {
    const YAML::Node root = YAML::Load(yaml);
    // An empty text is a valid scenario with the defaults throughout.
    if (!root || root.IsNull()) return scenario;
    if (!root.IsMap()) throw std::runtime_error("a scenario is a map");
    if (root["version"]) scenario.version = root["version"].as<std::string>();
    if (const auto answers = root["answers"]) {
      for (const auto& entry : answers) {
        const auto name = entry.first.as<std::string>();
        if (!NetMsg::ParseType(name)) throw std::runtime_error("no message type " + name);
        scenario.answers[name] = entry.second.as<std::vector<std::string>>();
      }
    }
    if (const auto echo = root["echo"]) {
      const auto text = echo.as<std::string>();
      if (text == "answer") scenario.echo = Echo::Answer;
      else if (text == "drop") scenario.echo = Echo::Drop;
      else if (text == "hold") scenario.echo = Echo::Hold;
      else throw std::runtime_error("echo is answer, drop or hold");
    }
    if (root["canPlay"]) scenario.canPlay = root["canPlay"].as<bool>();
    if (root["refuseConnections"]) scenario.refuseConnections = root["refuseConnections"].as<int>();
    if (const auto faults = root["faults"]) {
      for (const auto& entry : faults) {
        // Both keys are required: as() throws on a missing one, and the catch below turns that
        // into a runtime_error.
        Fault fault{entry["after"].as<int>(), entry["do"].as<std::string>()};
        if (!kFaults.contains(fault.what)) throw std::runtime_error("no fault " + fault.what);
        scenario.faults.push_back(std::move(fault));
      }
    }
    if (const auto standings = root["standings"]) {
      static const std::set<std::string> kRequests = {"C_GetStandings_S", "C_GetMyStocksStandings_S",
                                                      "C_GetLegends_S", "C_GetTrillionaires_S",
                                                      "C_GetPowerRanked_S"};
      for (const auto& entry : standings) {
        const auto name = entry.first.as<std::string>();
        if (!kRequests.contains(name)) throw std::runtime_error("no standings request " + name);
        // Makes the entry before any row is read, so a request with no rows still gets an empty
        // list. Rows keep the file's order and are not ranked here.
        auto& rows = scenario.standings[name];
        for (const auto& row : entry.second)
          rows.push_back({row["name"].as<std::string>(), row["value"].as<uint64_t>()});
      }
    }
    if (const auto settings = root["settings"]) scenario.settings = ServerSettings::Read(settings);
  } catch (const YAML::Exception& e) {
    // Catches what yaml-cpp throws, such as for a value of the wrong type; the runtime_errors
    // thrown directly above pass by with their own text and without this prefix.
    throw std::runtime_error(std::string("scenario: ") + e.what());
  }
  return scenario;
}

Scenario Scenario::Load(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read the scenario " + path);
  std::stringstream text;
  text << in.rdbuf();
  // Errors from here on do not name the path.
  return Parse(text.str());
}

}  // namespace tolvex::server
