#pragma once

#include <vector>

#include "core/VoiceLines.h"

namespace tolvex {

// The newspaper lines the assistant reads out. Each read of `newsPaperSound` is a fresh random draw.
class NewsPaperSounds {
 public:
  NewsPaperSounds()
      : newsPaperSounds(
            VoiceLines::Range(Enumerators::SFXCode::NewspaperDialouge_0, Enumerators::SFXCode::NewspaperDialouge_5)) {}

  Enumerators::SFXCode newsPaperSound() const { return VoiceLines::Draw(newsPaperSounds); }

  std::vector<Enumerators::SFXCode> newsPaperSounds;
};

}  // namespace tolvex
