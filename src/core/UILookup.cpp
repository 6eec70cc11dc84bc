/*
 * Finds scene objects by path below a root and turns a failed search into an exception naming the
 * full path.
 */
#include "core/UILookup.h"

#include "core/AsciiText.h"

namespace tolvex {

std::string UILookup::LowerCase(std::string_view name) { return AsciiLowerCase(name); }

engine::GameObject& UILookup::Child(const engine::GameObject& root, std::string_view path) {
  engine::GameObject* child = root.FindChild(path);
  // An object already marked destroyed counts as missing.
  if (child == nullptr || child->IsDestroyed()) throw UIObjectMissing(pathOf(root, path));
  return *child;
}

std::string UILookup::pathOf(const engine::GameObject& root, std::string_view path) {
  return root.Path() + "/" + std::string(path);
}

}  // namespace tolvex
