#pragma once

#include <memory>
#include <string_view>

#include "core/UIElement.h"
#include "engine/Delegate.h"

namespace tolvex {

// A tap or value handler of a panel that lives inside a page: it does not keep the page alive (the scene's widgets
// outlive the page's UI set) and does nothing once the page is gone. Equal handlers are those of one panel with one
// key.
template <class T, class... Args>
engine::Delegate<Args...> PanelTap(const std::weak_ptr<UIElement>& page, T* panel, void (T::*operation)(Args...),
                                   std::string_view key) {
  return engine::Delegate<Args...>::Bind(panel, key, [page, panel, operation](Args... args) {
    if (const std::shared_ptr<UIElement> alive = page.lock()) (panel->*operation)(args...);
  });
}

// A timer handler of a panel: the listed timer keeps the page (and so the panel) alive until it is stopped.
template <class T, class... Args>
engine::Delegate<Args...> PanelTimer(const std::weak_ptr<UIElement>& page, T* panel, void (T::*operation)(Args...),
                                     std::string_view key) {
  return engine::Delegate<Args...>::Bind(
      panel, key, [panel, operation](Args... args) { (panel->*operation)(args...); }, page.lock());
}

}  // namespace tolvex
