#pragma once

#include <vector>

#include "core/VoiceLines.h"

namespace tolvex {

// The lines any client may say on a large net gain. Each read of `largeNetGainSound` is a fresh random draw.
class LargeNetGainSounds {
 public:
  LargeNetGainSounds()
      : largeNetGainSounds(
            VoiceLines::Range(Enumerators::SFXCode::Large_Net_Gain_0, Enumerators::SFXCode::Large_Net_Gain_5)) {}

  Enumerators::SFXCode largeNetGainSound() const { return VoiceLines::Draw(largeNetGainSounds); }

  std::vector<Enumerators::SFXCode> largeNetGainSounds;
};

}  // namespace tolvex
