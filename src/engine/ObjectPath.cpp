/*
 * Finds objects by slash path, inactive ones included. The absolute form picks a root by the first
 * part and leaves the rest to FindChild; the relative form takes one part at a time so that it can
 * also step upwards.
 */
#include "engine/ObjectPath.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

GameObject* FindObjectByPath(std::string_view path) {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  if (path.empty() || !Engine::HasCurrent()) return nullptr;
  const auto slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  for (const auto& root : Engine::Current().Roots()) {
    if (root->IsDestroyed() || root->Name() != first) continue;
    // Nothing but slashes is left, as in "Canvas" or "Canvas//", so the root itself is meant.
    if (rest.find_first_not_of('/') == std::string_view::npos) return root.get();
    // When the path fails below this root, a later root of the same name is still tried.
    if (GameObject* found = root->FindChild(rest)) return found;
  }
  return nullptr;
}

GameObject* FindObjectFrom(const GameObject& from, std::string_view path) {
  if (!path.empty() && path.front() == '/') return FindObjectByPath(path);
  auto* current = const_cast<GameObject*>(&from);
  while (current != nullptr && !path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      // Going above a root gives null, which ends the loop and the search.
      current = current->Parent();
      continue;
    }
    current = current->FindChild(part);
  }
  return current != nullptr && !current->IsDestroyed() ? current : nullptr;
}

}  // namespace engine
