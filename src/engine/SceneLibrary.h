#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Properties.h"
#include "engine/Vector.h"

namespace engine {

// One object of scene data: its name, whether it starts active, its placement, its components
// (type name and settings) and its children. Prefab references are already expanded.
struct ObjectDescription {
  std::string name;
  bool active = true;
  std::optional<Vector3> position, rotation, scale;
  std::optional<Vector2> anchoredPosition, size;
  std::vector<std::pair<std::string, Properties>> components;
  std::vector<ObjectDescription> children;
};

struct SceneDescription {
  std::string name;
  std::vector<ObjectDescription> roots;
};

// Reads scene files (`scenes/NAME.yaml`) and prefab files (`prefabs/NAME.yaml`) under an assets
// folder, and keeps each parsed file. An object entry `prefab: NAME` stands for the prefab's
// object; `name`, `active`, placement and `children` written beside it override or extend it.
class SceneLibrary {
 public:
  explicit SceneLibrary(std::string assetsDirectory);

  const std::string& AssetsDirectory() const { return assets_; }
  bool HasScene(const std::string& name) const;
  // Throws std::runtime_error for an unknown scene or bad scene data, naming the file.
  const SceneDescription& Scene(const std::string& name);
  const ObjectDescription& Prefab(const std::string& name);

  // Scenes and prefabs given as text, for tests and tools; they take precedence over files.
  void AddScene(const std::string& name, const std::string& yaml);
  void AddPrefab(const std::string& name, const std::string& yaml);

 private:
  ObjectDescription parseObject(const Properties& node, const std::string& where, std::set<std::string>& expanding);
  const Properties& prefabNode(const std::string& name);
  std::string readFile(const std::string& path) const;

  std::string assets_;
  std::map<std::string, std::string> sceneTexts_, prefabTexts_;
  std::map<std::string, SceneDescription> scenes_;
  std::map<std::string, Properties> prefabNodes_;
  std::map<std::string, ObjectDescription> prefabs_;
};

}  // namespace engine
