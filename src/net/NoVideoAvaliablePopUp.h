#pragma once

#include "core/CloseOnFade.h"
#include "core/UIElement.h"

namespace tolvex {

// The popup shown when no rewarded video is ready. The dimmed background, the close button and OK all close it.
class NoVideoAvaliablePopUp : public CloseOnFade, public UIElement {
 public:
  void Init() override;
  void Update() override {}
  void Show() override;
  void Hide() override;
  void Dispose() override {}

 private:
  void OnClickButtonCloseButton();
};

}  // namespace tolvex
