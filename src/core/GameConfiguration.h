#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ConfigurationOptions.h"
#include "engine/Properties.h"

namespace tolvex {

// The configuration of the run: the shipped configuration file, a configuration file of the
// user's and the command line, in that order, each written over the one before. The app entry
// component applies them over its scene data. Until Apply runs there is none, and the scene data
// alone counts.
class GameConfiguration {
 public:
  GameConfiguration() = delete;

  // The shipped configuration file in an assets folder.
  static std::string ShippedFile(const std::string& assetsDirectory);

  // Reads and checks the shipped file of `assetsDirectory`, the options' file and the options'
  // settings, then makes them the configuration of the run. Throws std::runtime_error with a
  // one-line reason (never a key's value) for a file that cannot be read or holds a bad setting;
  // the configuration is then left as it was.
  static void Apply(const ConfigurationOptions& options, const std::string& assetsDirectory);
  // Sets the layers directly (tests); each is checked as in Apply.
  static void SetLayers(std::vector<engine::Properties> layers);
  // No configuration: the scene data alone counts.
  static void Reset();

  // The settings maps, the first to apply first.
  static const std::vector<engine::Properties>& Layers() { return _layers; }

  // Host and port of "HOST:PORT" (an IPv6 host in brackets: "[::1]:5000"); none for a text that
  // is not of that form, a host longer than a domain name can be (253) or a port outside 1 to 65535.
  static std::optional<std::pair<std::string, int>> ParseServerAddress(std::string_view text);

 private:
  static engine::Properties readFile(const std::string& path);
  static engine::Properties commandLineLayer(const ConfigurationOptions& options);
  static void check(const engine::Properties& layer, const std::string& source);

  static std::vector<engine::Properties> _layers;
};

}  // namespace tolvex
