#pragma once

#include <cstdint>

#include "core/RootElement.h"

namespace tolvex {

// The notice that follows the trading halt: prestige time. Got it leads on to the crown celebration, or, when the
// crown was the 25th, to the trillionaires crown.
class PrestigeTimePopUp : public RootElement {
 public:
  // Crowns wrap to 0 at the 25th, which becomes a trillionaires crown.
  static constexpr uint64_t CrownsPerTrillionairesCrown = 25;

  PrestigeTimePopUp();
  void Init() override;

  // The crown count once the crown being collected is in: the player's count when the award has already changed
  // it, else the count it was collected at plus the award.
  static uint64_t CrownsAfterAward(uint64_t crownNow, uint64_t crownAtCollect);
  static uint64_t CrownsAfterAward();

 private:
  void OnClickButtonGotIt();
};

}  // namespace tolvex
