/*
 * Turns a YAML list into a table of media lengths. Load reads the file and hands its text to
 * Parse, which checks the shape of each entry and passes it to Add, where names and lengths are
 * checked.
 */
#include "engine/MediaManifest.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Properties.h"

namespace engine {

MediaManifest MediaManifest::Load(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    Log::Warning("no media manifest at " + path);
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path);
}

MediaManifest MediaManifest::Parse(std::string_view yaml, const std::string& where) {
  MediaManifest manifest;
  try {
    const Properties root = Properties::ParseYaml(yaml);
    if (root.IsNull()) return manifest;
    if (!root.IsList()) throw std::runtime_error("expected a list of {name, length} entries");
    for (const Properties& item : root.Items()) {
      // A missing field reads as a null node, which is not a scalar, so this test covers absent
      // fields too.
      if (!item.IsMap() || !item["name"].IsScalar() || !item["length"].IsScalar())
        throw std::runtime_error("every entry needs a name and a length");
      manifest.Add(item["name"].AsString(), item["length"].AsNumber());
    }
  } catch (const std::exception& e) {
    // Also turns the std::invalid_argument thrown by Add into the std::runtime_error that callers
    // of Parse expect.
    throw std::runtime_error(where + ": " + e.what());
  }
  return manifest;
}

void MediaManifest::Add(std::string name, double length) {
  if (name.empty()) throw std::invalid_argument("a media entry without a name");
  // Number parsing accepts "nan" and "inf", so they have to be refused here.
  if (!std::isfinite(length) || length < 0)
    throw std::invalid_argument("media entry " + name + " has a bad length");
  if (LengthOf(name)) throw std::invalid_argument("media entry " + name + " is listed twice");
  entries_.push_back({std::move(name), length});
}

std::optional<double> MediaManifest::LengthOf(std::string_view name) const {
  for (const auto& e : entries_)
    if (e.name == name) return e.length;
  return std::nullopt;
}

}  // namespace engine
