#pragma once

namespace tolvex {

// The pages and popups of the current application state.
class IUIManager {
 public:
  virtual ~IUIManager() = default;
};

}  // namespace tolvex
