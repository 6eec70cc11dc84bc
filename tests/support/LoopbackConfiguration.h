#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace testsupport {

// The configuration file every test that starts the game reads over the shipped one: the connectivity check
// asks an address on 127.0.0.1 and the location lookup none, whatever HTTP client the test installs.
inline const std::string kLoopbackConfiguration = TOLVEX_TEST_DATA "/app/loopback.yaml";
inline constexpr const char* kLoopbackCheckAddress = "http://127.0.0.1:9/generate_204";

// Command-line arguments with "--config" and that file added, unless they name a configuration of their own.
inline std::vector<std::string> WithLoopbackConfiguration(std::vector<std::string> args) {
  if (std::find(args.begin(), args.end(), "--config") == args.end())
    args.insert(args.end(), {"--config", kLoopbackConfiguration});
  return args;
}

}  // namespace testsupport
