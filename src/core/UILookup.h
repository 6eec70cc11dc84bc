#pragma once

#include <string>
#include <string_view>

#include "core/UIObjectMissing.h"
#include "engine/GameObject.h"

namespace tolvex {

// The widgets of a page or popup, found by slash paths under its root (hidden ones too). A
// missing object or widget throws UIObjectMissing with the full path, so the element's `Init`
// fails with a report that says what the scene lacks.
class UILookup {
 public:
  UILookup() = delete;

  // Scene object names are ASCII; the registry and the page lookup compare them lower-cased.
  static std::string LowerCase(std::string_view name);

  static engine::GameObject& Child(const engine::GameObject& root, std::string_view path);

  template <class T>
  static T& Widget(const engine::GameObject& root, std::string_view path) {
    T* widget = Child(root, path).GetComponent<T>();
    if (widget == nullptr) throw UIObjectMissing(pathOf(root, path) + " (its widget)");
    return *widget;
  }

 private:
  static std::string pathOf(const engine::GameObject& root, std::string_view path);
};

}  // namespace tolvex
