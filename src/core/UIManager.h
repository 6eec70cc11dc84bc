#pragma once

#include "core/IService.h"
#include "core/IUIManager.h"

namespace tolvex {

// The UI service.
class UIManager : public IUIManager, public IService {
 public:
  void DisposeUI() override {}
  void HidePopup(Enumerators::UIElementEnum uiPopup) override {}
};

}  // namespace tolvex
