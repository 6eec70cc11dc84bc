#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/MediaManifest.h"
#include "engine/audio/AudioClip.h"

namespace engine {

// The sound clips a game can play, by name, from the asset manifest assets/manifest/audio.yaml
// (see MediaManifest for its form).
class AudioClipManifest {
 public:
  AudioClipManifest() = default;
  explicit AudioClipManifest(const MediaManifest& manifest);

  // The clips of the running engine, read from its assets folder on first use.
  static AudioClipManifest& Current();

  // The clip of that name, or nullptr when the manifest has none.
  std::shared_ptr<const AudioClip> Find(std::string_view name) const;
  const std::vector<std::shared_ptr<const AudioClip>>& Clips() const { return clips_; }
  // Adds a clip (tests and tools); throws std::invalid_argument for a bad or duplicate entry.
  std::shared_ptr<const AudioClip> Add(std::string name, double length);

 private:
  MediaManifest lengths_;
  std::vector<std::shared_ptr<const AudioClip>> clips_;
  bool loaded_ = false;
};

}  // namespace engine
