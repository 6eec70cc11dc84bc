#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// The one-time notice of the new contest season on the home page.
class NextSeasonPopUp : public CloseOnFade, public RootElement {
 public:
  NextSeasonPopUp();
  void Init() override;

  // Shows the notice unless this installation has shown it already; the mark is stored at once.
  static void ShowOnce();

 private:
  void OnClickButtonOK();
};

}  // namespace tolvex
