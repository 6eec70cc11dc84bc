#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"

namespace tolvex {

// The scene's sound clips, at "Canvas/SoundHolder": the sound service loads its tracks and effects
// from here, each clip belonging to the code that bears its name.
//
// Scene settings: audioMixerGroup (a mixer group's name), _music and _SFxSound (lists of clip
// names of the audio manifest, in the order the service loads them).
class SoundHolderComponent : public engine::Component {
 public:
  SoundHolderComponent() = default;
  SoundHolderComponent(const SoundHolderComponent& other) = default;

  // Throws std::runtime_error for an unknown setting or a clip the audio manifest does not have.
  void Configure(const engine::Properties& settings) override;

  const std::vector<std::shared_ptr<const engine::AudioClip>>& GetLevelMusic() const { return _music; }
  const std::vector<std::shared_ptr<const engine::AudioClip>>& GetLevelSFx() const { return _SFxSound; }

  std::optional<engine::AudioMixerGroup> audioMixerGroup;
  std::vector<std::shared_ptr<const engine::AudioClip>> _music;
  std::vector<std::shared_ptr<const engine::AudioClip>> _SFxSound;
};

}  // namespace tolvex
