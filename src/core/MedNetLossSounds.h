#pragma once

#include <vector>

#include "core/VoiceLines.h"

namespace tolvex {

// The lines any client may say on a medium net loss. Each read of `medNetLossSound` is a fresh random draw.
class MedNetLossSounds {
 public:
  MedNetLossSounds()
      : medNetLossSounds(
            VoiceLines::Range(Enumerators::SFXCode::Med_Net_Loss_0, Enumerators::SFXCode::Med_Net_Loss_10)) {}

  Enumerators::SFXCode medNetLossSound() const { return VoiceLines::Draw(medNetLossSounds); }

  std::vector<Enumerators::SFXCode> medNetLossSounds;
};

}  // namespace tolvex
