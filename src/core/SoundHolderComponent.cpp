/*
 * Turns the holder's scene settings into clip pointers: Configure checks the keys, then readClips
 * looks each listed name up in the current audio manifest and throws at the first one it cannot
 * find.
 */
#include "core/SoundHolderComponent.h"

#include <stdexcept>
#include <string>

#include "engine/Properties.h"
#include "engine/audio/AudioClipManifest.h"
#include "engine/ui/WidgetSettings.h"

namespace tolvex {

namespace {

std::vector<std::shared_ptr<const engine::AudioClip>> readClips(const engine::Properties& settings,
                                                                std::string_view key) {
  std::vector<std::shared_ptr<const engine::AudioClip>> clips;
  for (const std::string& name : settings.Strings(key)) {
    auto clip = engine::AudioClipManifest::Current().Find(name);
    if (!clip)
      throw std::runtime_error("SoundHolderComponent: " + std::string(key) + " names the unknown clip '" + name + "'");
    clips.push_back(std::move(clip));
  }
  return clips;
}

}  // namespace

void SoundHolderComponent::Configure(const engine::Properties& settings) {
  engine::CheckSettingKeys(settings, "SoundHolderComponent", {"audioMixerGroup", "_music", "_SFxSound"});
  if (settings.Has("audioMixerGroup"))
    audioMixerGroup = engine::AudioMixerGroup(settings["audioMixerGroup"].AsString());
  // Each list is assigned only once readClips has resolved all of it. An unknown effect name
  // therefore leaves _SFxSound as it was, with the new _music already in place.
  _music = readClips(settings, "_music");
  _SFxSound = readClips(settings, "_SFxSound");
}

}  // namespace tolvex
