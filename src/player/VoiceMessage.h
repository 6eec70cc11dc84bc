#pragma once

#include <tuple>

#include "player/GlobalMessageBase.h"

namespace tolvex {

// A voice message. Nothing in the game makes or reads one, so its list travels empty; the voicemails of sad clients
// come from the client records.
class VoiceMessage final : public GlobalMessageBase {
 public:
  VoiceMessage() = default;

  static constexpr auto Fields() { return HeaderFields<VoiceMessage>(); }
};

}  // namespace tolvex
