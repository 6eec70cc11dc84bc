/*
 * Looks up a page object directly under one of two canvases and throws UIObjectMissing when the
 * canvas or the page is absent, so a returned pointer is not null.
 */
#include <string>

#include "core/UILookup.h"
#include "core/Utilites.h"
#include "engine/GameObject.h"

namespace tolvex {

namespace {

constexpr std::string_view kDeveloperPage = "DeveloperDebugPage";

engine::GameObject* childNamed(const engine::GameObject& canvas, std::string_view name) {
  for (const auto& child : canvas.Children())
    if (!child->IsDestroyed() && child->Name() == name) return child.get();
  return nullptr;
}

}  // namespace

engine::GameObject* Utilites::Find(std::string_view name, bool isWorldCanvas) {
  const char* canvasName = isWorldCanvas ? "CanvasGlobe" : "Canvas";
  engine::GameObject* canvas = engine::GameObject::Find(canvasName);
  if (canvas == nullptr) throw UIObjectMissing(canvasName);
  engine::GameObject* page = childNamed(*canvas, UILookup::LowerCase(name));
  // The lower-case name is tried first; this one page may also keep its mixed-case name, which the
  // lookup above cannot match.
  if (page == nullptr && name == kDeveloperPage) page = childNamed(*canvas, kDeveloperPage);
  if (page == nullptr) throw UIObjectMissing(std::string(canvasName) + "/" + UILookup::LowerCase(name));
  return page;
}

}  // namespace tolvex
