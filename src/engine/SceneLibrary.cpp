/*
 * Turns scene and prefab YAML into trees of object descriptions, parsing each one on first request
 * and keeping the result in maps. A scene request takes text added in memory or else the file,
 * parses it and hands every root entry to a recursive parser. That parser fetches prefab trees
 * when it meets a reference, expands them in place and lays the entry's own values on top. Prefabs
 * are cached twice, as raw trees and as expanded objects. Adding new text drops the cache entries
 * it replaces.
 */
#include "engine/SceneLibrary.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace engine {

namespace {

// Names become part of a file path, so only letters, digits, underscore, hyphen, slash and space
// pass. An inner slash is allowed: "ui/menu" leads to scenes/ui/menu.yaml.
bool validName(const std::string& name) {
  if (name.empty() || name.find("..") != std::string::npos || name.front() == '/') return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '/' || c == ' ')) return false;
  return true;
}

// An absent node gives nullopt, so the caller keeps the value it already has. A lone number is
// taken as z: 90 gives (0, 0, 90). A short list leaves the remaining components at their defaults,
// and items past the third are ignored.
std::optional<Vector3> readVector3(const Properties& node) {
  if (node.IsNull()) return std::nullopt;
  if (node.IsScalar()) return Vector3(0, 0, static_cast<float>(node.AsNumber()));
  const auto& items = node.Items();
  Vector3 v;
  if (items.size() > 0) v.x = static_cast<float>(items[0].AsNumber());
  if (items.size() > 1) v.y = static_cast<float>(items[1].AsNumber());
  if (items.size() > 2) v.z = static_cast<float>(items[2].AsNumber());
  return v;
}

// Stricter than readVector3: a lone number has no items, so it throws just like a list of the
// wrong length.
std::optional<Vector2> readVector2(const Properties& node) {
  if (node.IsNull()) return std::nullopt;
  const auto& items = node.Items();
  if (items.size() != 2) throw std::runtime_error("expected a pair of numbers");
  return Vector2(static_cast<float>(items[0].AsNumber()), static_cast<float>(items[1].AsNumber()));
}

}  // namespace

SceneLibrary::SceneLibrary(std::string assetsDirectory) : assets_(std::move(assetsDirectory)) {}

std::string SceneLibrary::readFile(const std::string& path) const {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool SceneLibrary::HasScene(const std::string& name) const {
  // Names added as text are found before the name check, so they need not be valid file names.
  if (sceneTexts_.count(name) || scenes_.count(name)) return true;
  return validName(name) && std::filesystem::is_regular_file(assets_ + "/scenes/" + name + ".yaml");
}

const SceneDescription& SceneLibrary::Scene(const std::string& name) {
  if (auto it = scenes_.find(name); it != scenes_.end()) return it->second;
  if (!HasScene(name)) throw std::runtime_error("Scene '" + name + "' couldn't be loaded: it is not in the scene list");
  const std::string where = "scenes/" + name + ".yaml";
  auto text = sceneTexts_.count(name) ? sceneTexts_.at(name) : readFile(assets_ + "/" + where);
  SceneDescription scene;
  scene.name = name;
  try {
    const Properties root = Properties::ParseYaml(text);
    std::set<std::string> expanding;
    for (const auto& object : root["objects"].Items()) scene.roots.push_back(parseObject(object, where, expanding));
  } catch (const std::exception& e) {
    // Nothing has been cached at this point, so a scene that failed is parsed again on the next
    // request.
    throw std::runtime_error(where + ": " + e.what());
  }
  // Map entries stay put when others are added, so the returned reference holds until AddScene
  // replaces this same name.
  return scenes_.emplace(name, std::move(scene)).first->second;
}

// Gives the parsed but unexpanded tree. Its reference must survive while parseObject loads further
// prefabs into the same map, which std::map allows.
const Properties& SceneLibrary::prefabNode(const std::string& name) {
  if (auto it = prefabNodes_.find(name); it != prefabNodes_.end()) return it->second;
  std::string text;
  if (auto it = prefabTexts_.find(name); it != prefabTexts_.end()) {
    text = it->second;
  } else {
    if (!validName(name)) throw std::runtime_error("bad prefab name '" + name + "'");
    text = readFile(assets_ + "/prefabs/" + name + ".yaml");
  }
  return prefabNodes_.emplace(name, Properties::ParseYaml(text)).first->second;
}

const ObjectDescription& SceneLibrary::Prefab(const std::string& name) {
  if (auto it = prefabs_.find(name); it != prefabs_.end()) return it->second;
  std::set<std::string> expanding;
  // A made-up entry holding just a prefab reference sends the request through parseObject, with
  // the same cycle check and error text as a reference inside a scene.
  Properties reference;
  reference.Set("prefab", Properties::Scalar(name));
  auto description = parseObject(reference, "prefabs/" + name + ".yaml", expanding);
  return prefabs_.emplace(name, std::move(description)).first->second;
}

ObjectDescription SceneLibrary::parseObject(const Properties& node, const std::string& where,
                                            std::set<std::string>& expanding) {
  if (!node.IsMap()) throw std::runtime_error("an object entry must be a map");
  ObjectDescription d;
  if (node.Has("prefab")) {
    const std::string prefab = node["prefab"].AsString();
    // The set holds the prefabs open on the current path. If A has a child B and B has a child A,
    // the second insert of A fails and ends the recursion, with the error naming A, then B.
    if (!expanding.insert(prefab).second) throw std::runtime_error("prefab '" + prefab + "' includes itself");
    try {
      d = parseObject(prefabNode(prefab), "prefabs/" + prefab + ".yaml", expanding);
    } catch (const std::exception& e) {
      expanding.erase(prefab);
      throw std::runtime_error("in prefab '" + prefab + "': " + e.what());
    }
    // Closed again once expanded, so siblings may use the same prefab repeatedly.
    expanding.erase(prefab);
  } else if (!node.Has("name")) {
    throw std::runtime_error("an object without a name");
  }
  // From here on, values written in the entry replace those that came from the prefab; keys left
  // out keep them.
  if (node.Has("name")) d.name = node["name"].AsString();
  if (node.Has("active")) d.active = node["active"].AsBool();
  if (auto v = readVector3(node["position"])) d.position = v;
  if (auto v = readVector3(node["rotation"])) d.rotation = v;
  if (auto v = readVector3(node["scale"])) d.scale = v;
  if (auto v = readVector2(node["anchored"])) d.anchoredPosition = v;
  if (auto v = readVector2(node["size"])) d.size = v;
  // Components and children are appended after the prefab's own, not merged with them by type or
  // name.
  for (const auto& c : node["components"].Items()) {
    if (c.IsScalar()) {
      d.components.emplace_back(c.AsString(), Properties::Map({}));
      continue;
    }
    const std::string type = c["type"].AsString();
    std::vector<std::pair<std::string, Properties>> settings;
    for (const auto& [k, v] : c.Fields())
      if (k != "type") settings.emplace_back(k, v);
    d.components.emplace_back(type, Properties::Map(std::move(settings)));
  }
  for (const auto& child : node["children"].Items()) d.children.push_back(parseObject(child, where, expanding));
  return d;
}

void SceneLibrary::AddScene(const std::string& name, const std::string& yaml) {
  sceneTexts_[name] = yaml;
  scenes_.erase(name);
}

void SceneLibrary::AddPrefab(const std::string& name, const std::string& yaml) {
  prefabTexts_[name] = yaml;
  prefabNodes_.erase(name);
  // Any expanded prefab may contain the changed one, so all are dropped. The raw trees hold
  // references only by name, so one erase is enough there.
  prefabs_.clear();
}

}  // namespace engine
