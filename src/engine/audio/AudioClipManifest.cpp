/*
 * Builds shared clips from the manifest entries and looks them up by a linear search on the name.
 * Current() fills the engine's instance lazily, and later calls return the same clip objects,
 * which keeps comparison by identity meaningful.
 */
#include "engine/audio/AudioClipManifest.h"

#include "engine/Engine.h"
#include "engine/EngineScoped.h"

namespace engine {

AudioClipManifest::AudioClipManifest(const MediaManifest& manifest) : loaded_(true) {
  for (const auto& entry : manifest.Entries()) Add(entry.name, entry.length);
}

AudioClipManifest& AudioClipManifest::Current() {
  AudioClipManifest& manifest = EngineScoped<AudioClipManifest>::Get();
  // loaded_ becomes true only through the assignment, so if loading throws, the next call tries
  // again.
  if (!manifest.loaded_) {
    manifest = AudioClipManifest(
        MediaManifest::Load(Engine::Current().Scenes().AssetsDirectory() + "/manifest/audio.yaml"));
  }
  return manifest;
}

std::shared_ptr<const AudioClip> AudioClipManifest::Find(std::string_view name) const {
  for (const auto& clip : clips_)
    if (clip->Name() == name) return clip;
  return nullptr;
}

std::shared_ptr<const AudioClip> AudioClipManifest::Add(std::string name, double length) {
  // This comes first so that an entry rejected by an exception never reaches clips_, and because
  // name is moved from below.
  lengths_.Add(name, length);
  auto clip = std::make_shared<const AudioClip>(std::move(name), length);
  clips_.push_back(clip);
  return clip;
}

}  // namespace engine
