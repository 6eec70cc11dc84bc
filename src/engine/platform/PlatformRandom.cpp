/*
 * Draws integers and floats from one Mersenne Twister, so each draw moves the sequence on for both
 * kinds and a seeded run repeats only if the calls come in the same order.
 */
#include "engine/platform/PlatformRandom.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/EngineScoped.h"

namespace engine {

namespace {
// Steps of the float draw: the full precision of a float between the two ends, both reachable.
constexpr uint32_t kFloatSteps = 1u << 24;
}  // namespace

PlatformRandom::PlatformRandom() : engine_(std::random_device{}()) {}

PlatformRandom& PlatformRandom::Current() { return EngineScoped<PlatformRandom>::Get(); }

int PlatformRandom::Int(int min, int maxExclusive) {
  if (min >= maxExclusive) throw std::invalid_argument("a random integer needs min < max");
  // The distribution includes both ends, hence the - 1; it cannot overflow, because maxExclusive
  // is above min here.
  return std::uniform_int_distribution<int>(min, maxExclusive - 1)(engine_);
}

float PlatformRandom::Float(float min, float max) {
  if (!std::isfinite(min) || !std::isfinite(max) || min > max)
    throw std::invalid_argument("a random float needs finite ends with min <= max");
  const uint32_t step = std::uniform_int_distribution<uint32_t>(0, kFloatSteps)(engine_);
  if (step == kFloatSteps) return max;
  // Worked out in double because max - min can exceed the float range, as from -3e38 to 3e38. For
  // 0 to 1, step 8388608 gives 0.5.
  const double value = min + (static_cast<double>(max) - min) * step / kFloatSteps;
  return std::clamp(static_cast<float>(value), min, max);
}

}  // namespace engine
