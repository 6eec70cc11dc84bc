/*
 * Builds the game's settings as an ordered stack of layers: the shipped file, then an optional
 * file named by the user, then the command line. Each layer is checked as it is added, and the
 * stack is stored only when all have passed. Failures surface as std::runtime_error with the
 * source of the fault in the text.
 */
#include "core/GameConfiguration.h"

#include <charconv>
#include <stdexcept>

#include "core/MainSettings.h"
#include "engine/DataDirectory.h"

namespace tolvex {

std::vector<engine::Properties> GameConfiguration::_layers;

namespace {
// The longest name the domain name system can hold.
constexpr std::size_t kMaxHostLength = 253;
}  // namespace

std::string GameConfiguration::ShippedFile(const std::string& assetsDirectory) {
  return assetsDirectory + "/config/default.yaml";
}

void GameConfiguration::Apply(const ConfigurationOptions& options, const std::string& assetsDirectory) {
  // Collected locally so that a throw from reading or checking leaves the stored layers as they
  // were.
  std::vector<engine::Properties> layers;
  const std::string shipped = ShippedFile(assetsDirectory);
  layers.push_back(readFile(shipped));
  check(layers.back(), shipped);
  if (!options.configFile.empty()) {
    layers.push_back(readFile(options.configFile));
    check(layers.back(), options.configFile);
  }
  layers.push_back(commandLineLayer(options));
  check(layers.back(), "the command line");
  _layers = std::move(layers);
}

void GameConfiguration::SetLayers(std::vector<engine::Properties> layers) {
  // All layers are checked before any is stored, so a bad one leaves the old set in place.
  for (const auto& layer : layers) check(layer, "the configuration");
  _layers = std::move(layers);
}

void GameConfiguration::Reset() { _layers.clear(); }

engine::Properties GameConfiguration::readFile(const std::string& path) {
  std::string text;
  try {
    text = engine::ReadWholeFile(path);
  } catch (const std::runtime_error& e) {
    throw std::runtime_error("cannot read the configuration file " + path + ": " + e.what());
  }
  try {
    return engine::Properties::ParseYaml(text);
  } catch (const std::runtime_error& e) {
    throw std::runtime_error("configuration file " + path + ": " + e.what());
  }
}

// Holds only the settings that were given, so with no options the layer is an empty map. With
// offline set, isUseServer becomes false and no host or port is written.
engine::Properties GameConfiguration::commandLineLayer(const ConfigurationOptions& options) {
  if (options.offline && options.server) throw std::runtime_error("--offline and --server exclude each other");
  engine::Properties layer = engine::Properties::Map({});
  if (options.offline) layer.Set("isUseServer", engine::Properties::Scalar("false"));
  if (options.server) {
    const auto address = ParseServerAddress(*options.server);
    if (!address) throw std::runtime_error("--server needs HOST:PORT with a port from 1 to 65535");
    layer.Set("isUseServer", engine::Properties::Scalar("true"));
    layer.Set("serverHost", engine::Properties::Scalar(address->first));
    layer.Set("port", engine::Properties::Scalar(std::to_string(address->second)));
  }
  if (options.debug) layer.Set("useDebug", engine::Properties::Scalar("true"));
  if (options.seed) layer.Set("randomSeed", engine::Properties::Scalar(std::to_string(*options.seed)));
  return layer;
}

// Tries the layer on a throwaway MainSettings, whose values are dropped; only an exception from
// Read matters, and it is rethrown with the source in front.
void GameConfiguration::check(const engine::Properties& layer, const std::string& source) {
  if (layer.IsMap() && layer.Has("scene"))
    throw std::runtime_error(source + ": setting 'scene' belongs to the scene data only");
  try {
    MainSettings scratch;
    scratch.Read(layer);
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(source + ": " + e.what());
  }
}

std::optional<std::pair<std::string, int>> GameConfiguration::ParseServerAddress(std::string_view text) {
  // The last colon divides host from port, so the colons inside a bracketed IPv6 host stay with
  // the host: "[::1]:7777" gives "::1" and 7777, while "::1:7777" is refused.
  const std::size_t colon = text.rfind(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string_view host = text.substr(0, colon);
  const std::string_view portText = text.substr(colon + 1);
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
    host = host.substr(1, host.size() - 2);
  } else if (host.find(':') != std::string_view::npos) {
    return std::nullopt;  // an IPv6 host needs its brackets
  }
  if (host.empty() || host.size() > kMaxHostLength || host.find_first_of(" \t\r\n/[]") != std::string_view::npos)
    return std::nullopt;
  int port = 0;
  // The port must use up the whole text, so "80x" fails, as do an empty port, 0, 65536 and a
  // number too large for an int.
  const auto [end, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
  if (portText.empty() || ec != std::errc() || end != portText.data() + portText.size() || port < 1 || port > 65535)
    return std::nullopt;
  return std::make_pair(std::string(host), port);
}

}  // namespace tolvex
