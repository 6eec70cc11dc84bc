#pragma once

#include "engine/Component.h"
#include "engine/FreshOnCopy.h"

namespace engine {

// A particle effect, on or off. With "playOnAwake" (the default) it plays whenever its object
// becomes active; deactivating the object stops it.
class ParticleSystem : public Component {
 public:
  ParticleSystem() = default;
  // A copy is not playing until its object is active.
  ParticleSystem(const ParticleSystem& other) = default;

  void Configure(const Properties& settings) override;
  void OnEnable() override;
  void OnDisable() override { playing_ = false; }

  // Play does nothing while the object is inactive.
  void Play();
  void Stop() { playing_ = false; }
  bool IsPlaying() const { return playing_; }
  bool PlayOnAwake() const { return playOnAwake_; }

 private:
  bool playOnAwake_ = true;
  FreshOnCopy<bool> playing_;
};

}  // namespace engine
