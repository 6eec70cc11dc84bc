#pragma once

#include "core/RootElement.h"

namespace tolvex {

// The free FC gift popup of the first run; only its collect button closes it.
class FreeFCPopUp : public RootElement {
 public:
  static constexpr int GiftFc = 10;

  FreeFCPopUp();
  void Init() override;

 private:
  void OnClickCollect();
};

}  // namespace tolvex
