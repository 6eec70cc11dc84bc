#pragma once

#include <vector>

#include "core/Enumerators.h"

namespace tolvex {

// The voice lines of one client, by kind, for the client number 0 to 4 (Bob, Margaret, Dave,
// DrBarry, Lyle: the clients' order in the client table). Each read of a line property is a fresh
// random draw from its list.
class ClientSounds {
 public:
  // Any other number leaves all six lists empty, and their reads give None.
  explicit ClientSounds(int clientNum);

  Enumerators::SFXCode emailSound() const;
  Enumerators::SFXCode voiceEmailSound() const;
  Enumerators::SFXCode largeNetGainSound() const;
  Enumerators::SFXCode largeNetLossSound() const;
  Enumerators::SFXCode medNetGainSound() const;
  Enumerators::SFXCode medNetLossSound() const;

  std::vector<Enumerators::SFXCode> emailSounds;
  std::vector<Enumerators::SFXCode> voiceEmailSounds;
  std::vector<Enumerators::SFXCode> largeNetGainSounds;
  std::vector<Enumerators::SFXCode> largeNetLossSounds;
  std::vector<Enumerators::SFXCode> medNetGainSounds;
  std::vector<Enumerators::SFXCode> medNetLossSounds;
};

}  // namespace tolvex
