#pragma once

#include <string_view>

namespace engine {

class GameObject;

// An object by its full slash path from a scene root ("Canvas/Page/Button"), inactive objects
// included; nullptr when there is none.
GameObject* FindObjectByPath(std::string_view path);

// An object by a path relative to `from`, as widget settings name other objects: "" or "." is
// `from` itself, ".." its parent, "../Panel/Button" a sibling's child, and a leading "/" starts
// at the scene roots. Inactive objects are found too. Relative paths keep working when a template
// is copied (they then name the copy's own objects) and when an ancestor is renamed.
GameObject* FindObjectFrom(const GameObject& from, std::string_view path);

}  // namespace engine
