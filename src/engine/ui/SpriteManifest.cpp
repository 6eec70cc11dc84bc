/*
 * Loads the sprite names of an assets folder and keeps one parsed manifest per folder for the life
 * of the process. Load fills a set for lookups and a vector for the file's order. Current picks
 * the manifest by the running engine's folder, or an empty one that accepts every name when no
 * engine runs.
 */
#include "engine/ui/SpriteManifest.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Properties.h"

namespace engine {

SpriteManifest SpriteManifest::Load(const std::string& assetsDirectory) {
  SpriteManifest manifest;
  const std::string path = assetsDirectory + "/manifest/sprites.yaml";
  std::ifstream file(path);
  if (!file) return manifest;
  std::stringstream text;
  text << file.rdbuf();
  try {
    const Properties list = Properties::ParseYaml(text.str());
    if (!list.IsNull() && !list.IsList()) throw std::runtime_error("it needs a list of sprite names");
    for (const auto& item : list.Items()) {
      const std::string& name = item.AsString();
      // The set decides whether a name is new, so [a, b, a] is listed as a, b.
      if (manifest.names_.insert(name).second) manifest.ordered_.push_back(name);
    }
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(path + ": " + e.what());
  }
  // An empty list sets this too, and then no name is known.
  manifest.present_ = true;
  return manifest;
}

const SpriteManifest& SpriteManifest::Current() {
  static std::map<std::string, SpriteManifest> loaded;
  static const SpriteManifest none;
  if (!Engine::HasCurrent()) return none;
  const std::string& dir = Engine::Current().Scenes().AssetsDirectory();
  auto it = loaded.find(dir);
  // When Load throws, nothing is stored, so the next call reads the file again.
  if (it == loaded.end()) it = loaded.emplace(dir, Load(dir)).first;
  return it->second;
}

}  // namespace engine
