#pragma once

#include <vector>

#include "core/Enumerators.h"

namespace tolvex {

// The two steps every voice-line set shares: building its list from a range of codes and drawing
// a line from it.
class VoiceLines {
 public:
  VoiceLines() = delete;

  // The codes from `first` to `last`, both included, in ascending order.
  static std::vector<Enumerators::SFXCode> Range(Enumerators::SFXCode first, Enumerators::SFXCode last);
  // A uniform pick from the data service's shared generator, fresh on every call (repeats allowed).
  // An empty list draws nothing and gives None, which plays nothing.
  static Enumerators::SFXCode Draw(const std::vector<Enumerators::SFXCode>& lines);
};

}  // namespace tolvex
