#pragma once

#include <cstdint>

namespace tolvex::Enumerators {
// The keys of the pages and popups.
enum class UIElementEnum : int32_t;
}  // namespace tolvex::Enumerators

namespace tolvex {

// The pages and popups of the current application state.
class IUIManager {
 public:
  virtual ~IUIManager() = default;

  // Disposes every element of the current state and empties the registry.
  virtual void DisposeUI() = 0;
  // Hides a registered popup; an unregistered key does nothing.
  virtual void HidePopup(Enumerators::UIElementEnum uiPopup) = 0;
};

}  // namespace tolvex
