#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/CloseOnFade.h"
#include "core/EnumeratorsUI.h"
#include "core/UIElement.h"

namespace tolvex {

// A main-menu invitation with a link, close buttons and a don't-show-again toggle. The toggle starts off each time
// the popup is built; ticking it writes 0 to its settings key, unticking writes 1, and the home page offers the
// popup again only while the key reads 1.
class PromoPopUp : public CloseOnFade, public UIElement {
 public:
  static constexpr const char* TogglePath = "Toggle_DontShowAgain";

  void Init() override;
  void Update() override {}
  void Show() override;
  void Hide() override;
  void Dispose() override {}

  // Opens the invitation's link; the popup stays open.
  void OnClickButtonLink();
  void OnClickButtonClose();
  void OnChangeToggle(bool isOn);

 protected:
  struct Layout {
    const char* root;
    Enumerators::UIElementEnum key;
    const char* showKey;
    const char* linkButton;
    std::vector<const char*> closeButtons;
    // A child made visible when the popup is built, or nullptr.
    const char* shownAtInit;
  };
  explicit PromoPopUp(Layout layout) : _layout(std::move(layout)) {}
  virtual std::string link() const = 0;

 private:
  Layout _layout;
};

}  // namespace tolvex
