#pragma once

#include <memory>

#include "core/Enumerators.h"
#include "core/UIElement.h"

namespace engine {
class GameObject;
}

namespace tolvex {

// The pages and popups of the current application state, addressed by their keys. A key that the
// current set does not register is never an error: the show operations and the lookups give
// null and the hide operations do nothing. None of these plays a sound or raises an event.
class IUIManager {
 public:
  virtual ~IUIManager() = default;

  // Disposes every element of the set, in registration order, and empties the set; shown
  // elements are not hidden first.
  virtual void DisposeUI() = 0;
  // Hides everything that is shown, then shows the page.
  virtual std::shared_ptr<UIElement> ShowPage(Enumerators::UIElementEnum uiPage) = 0;
  // Shows the popup over whatever is shown; showing a shown popup runs its Show again.
  virtual std::shared_ptr<UIElement> ShowPopup(Enumerators::UIElementEnum uiPopup) = 0;
  // The element under the key if it is a T (or derives from it).
  template <class T>
  std::shared_ptr<T> GetUIClass(Enumerators::UIElementEnum uiElement) const {
    return std::dynamic_pointer_cast<T>(GetElement(uiElement));
  }
  virtual void HidePage(Enumerators::UIElementEnum uiPage) = 0;
  virtual void HidePopup(Enumerators::UIElementEnum uiPopup) = 0;
  // Destroys the scene object and drops the key from the set (no Hide, no Dispose).
  virtual void DestroyPage(engine::GameObject* uiObj, Enumerators::UIElementEnum uiKey) = 0;
  virtual void HideElements() = 0;
  virtual std::shared_ptr<UIElement> GetElement(Enumerators::UIElementEnum key) const = 0;
};

}  // namespace tolvex
