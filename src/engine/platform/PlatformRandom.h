#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The platform's random generator, apart from any generator of the game's own. Seeded from the
// system at start; tests seed it to get a fixed sequence.
class PlatformRandom {
 public:
  PlatformRandom();

  // The generator of the running engine.
  static PlatformRandom& Current();

  void Seed(uint32_t seed) { engine_.seed(seed); }
  // A uniform integer in [min, maxExclusive); throws std::invalid_argument unless min < maxExclusive.
  int Int(int min, int maxExclusive);
  // A uniform float in [min, max], both ends included; throws std::invalid_argument unless
  // min <= max and both are finite.
  float Float(float min, float max);

 private:
  std::mt19937 engine_;
};

}  // namespace engine
