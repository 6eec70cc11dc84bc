#pragma once

#include <vector>

#include "core/VoiceLines.h"

namespace tolvex {

// The lines any client may say on a medium net gain. Each read of `medNetGainSound` is a fresh random draw.
class MedNetGainSounds {
 public:
  MedNetGainSounds()
      : medNetGainSounds(
            VoiceLines::Range(Enumerators::SFXCode::Med_Net_Gain_0, Enumerators::SFXCode::Med_Net_Gain_6)) {}

  Enumerators::SFXCode medNetGainSound() const { return VoiceLines::Draw(medNetGainSounds); }

  std::vector<Enumerators::SFXCode> medNetGainSounds;
};

}  // namespace tolvex
