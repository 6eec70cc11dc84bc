#pragma once

#include <vector>

#include "core/VoiceLines.h"

namespace tolvex {

// The lines any client may say on a large net loss. Each read of `largeNetLossSound` is a fresh random draw.
class LargeNetLossSounds {
 public:
  LargeNetLossSounds()
      : largeNetLossSounds(
            VoiceLines::Range(Enumerators::SFXCode::Large_Net_Loss_0, Enumerators::SFXCode::Large_Net_Loss_10)) {}

  Enumerators::SFXCode largeNetLossSound() const { return VoiceLines::Draw(largeNetLossSounds); }

  std::vector<Enumerators::SFXCode> largeNetLossSounds;
};

}  // namespace tolvex
