#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace apptest {

// The front-end's commands of a tour of tests/tours/, with those of the files it includes, up to its first quit:
// a test plays the tour's road through the game and checks what the tour cannot see. The tour's own lines (its
// launches and checks) are left out.
inline std::string TourCommands(const std::string& name) {
  static const std::set<std::string> frontEnd{"tap", "type", "slide", "toggle", "back", "wait", "screen", "help"};
  std::ifstream file(std::string(TOLVEX_TOURS) + "/" + name);
  EXPECT_TRUE(file) << "no tour file " << name;
  std::string commands;
  for (std::string line; std::getline(file, line);) {
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (word == "quit") break;
    if (word == "include") {
      words >> word;
      commands += TourCommands(word);
    } else if (frontEnd.count(word) != 0) {
      commands += line + "\n";
    }
  }
  return commands;
}

}  // namespace apptest
