#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "AppRunner.h"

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
    std::ifstream script(options->scriptFile);
    if (!script) {
      std::fprintf(stderr, "tolvex: cannot read the script %s\n", options->scriptFile.c_str());
      return 1;
    }
    return tolvex::RunApp(*options, script, false, std::cout, std::cerr);
  }
  return tolvex::RunApp(*options, std::cin, isatty(STDIN_FILENO) != 0, std::cout, std::cerr);
}
