#pragma once

#include "core/CloseOnFade.h"
#include "core/RootElement.h"

namespace tolvex {

// How the daily challenge works; every button and the background close it.
class DailyChallengesPopUp : public CloseOnFade, public RootElement {
 public:
  DailyChallengesPopUp();
  void Init() override;

 private:
  void OnClickButtonClose();
};

}  // namespace tolvex
