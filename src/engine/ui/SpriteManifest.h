#pragma once

#include <set>
#include <string>
#include <vector>

namespace engine {

// The sprites a scene may name: placeholders listed by name in `manifest/sprites.yaml` under the
// assets folder (a YAML list of names; no artwork). Without that file every name is accepted.
class SpriteManifest {
 public:
  // Reads the manifest of an assets folder; throws std::runtime_error for a malformed file.
  static SpriteManifest Load(const std::string& assetsDirectory);
  // The manifest of the running engine's assets folder, read once per folder.
  static const SpriteManifest& Current();

  bool IsKnown(const std::string& name) const { return !present_ || names_.count(name) != 0; }
  const std::vector<std::string>& Names() const { return ordered_; }
  bool Present() const { return present_; }

 private:
  bool present_ = false;
  std::set<std::string> names_;
  std::vector<std::string> ordered_;
};

}  // namespace engine
