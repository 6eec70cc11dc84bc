#pragma once

#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace tolvex {

// The front-end's object paths: a full slash path from a scene root, in which an object that shares its name with
// earlier siblings (the copies of a template, such as the client strip's cards) is written with its place among
// them, from 2 on: "Content/Panel_Client" is the first card, "Content/Panel_Client[2]" the second. So every object
// on the screen has a path that names it alone, and a path without places names what it always named.
std::string ActionPath(const engine::GameObject& object);
// The live object a path names, or nullptr.
engine::GameObject* FindByActionPath(std::string_view path);

}  // namespace tolvex
