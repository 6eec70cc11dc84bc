/*
 * Starts the program: parses the arguments, then runs the app on a script file or on standard
 * input. Bad arguments exit with 2, an unreadable script with 1; otherwise RunApp's result is the
 * exit status.
 */
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "AppRunner.h"
#include "engine/DataDirectory.h"

int main(int argc, char** argv) {
  std::string error;
  auto options = tolvex::ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::fprintf(stderr, "tolvex: %s (try --help)\n", error.c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(tolvex::AppUsage(), stdout);
    return 0;
  }
  if (!options->scriptFile.empty()) {
    std::istringstream script;
    try {
      script.str(engine::ReadWholeFile(options->scriptFile));
    } catch (const std::exception& e) {
      std::fprintf(stderr, "tolvex: cannot read the script %s: %s\n", options->scriptFile.c_str(), e.what());
      return 1;
    }
    return tolvex::RunApp(*options, script, false, std::cout, std::cerr);
  }
  // Standard input counts as interactive only when it is a terminal, not a pipe or file.
  return tolvex::RunApp(*options, STDIN_FILENO, isatty(STDIN_FILENO) != 0, std::cout, std::cerr);
}
