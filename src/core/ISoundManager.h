#pragma once

#include <memory>
#include <vector>

#include "core/ClientSounds.h"
#include "core/Enumerators.h"
#include "engine/Event.h"
#include "engine/audio/AudioClip.h"

namespace engine {
class GameObject;
}

namespace tolvex {

// Sound effects by SFXCode and music tracks by MusicCode. Every effect starts through a timer, so
// a sound never starts within the call that asks for it, not even with no delay. Volumes run from
// 0 to 1; a missing clip or object is nullptr.
class ISoundManager {
 public:
  virtual ~ISoundManager() = default;

  // Raised each time the effect clips have been loaded.
  virtual engine::Event<>& SoundsLoadedEvent() = 0;
  // The clip on the background music source; nullptr without one.
  virtual std::shared_ptr<const engine::AudioClip> CurrentMusicClip() const = 0;
  // The voice-line sets of the five clients, by client index.
  virtual const std::vector<ClientSounds>& ClientsSounds() const = 0;
  // Each read is a fresh draw from that generic set.
  virtual Enumerators::SFXCode NewsPaperSound() const = 0;
  virtual Enumerators::SFXCode LargeNetGainSound() const = 0;
  virtual Enumerators::SFXCode LargeNetLossSound() const = 0;
  virtual Enumerators::SFXCode MedNetGainSound() const = 0;
  virtual Enumerators::SFXCode MedNetLossSound() const = 0;
  // Stores the music volume and sets the background source to 0.45 of it.
  virtual void VolumeMusic(float value) = 0;
  // Stores the effects volume and sets every other source to it.
  virtual void VolumeSounds(float value) = 0;
  // The stored music or effects volume; 1 (and stored) when none is stored yet.
  virtual float GetVolume(bool isMusic) = 0;
  // Stops and drops every source of the effect, and cancels its plays still waiting on a delay.
  virtual void StopCertainSound(Enumerators::SFXCode code) = 0;
  // Plays the track on the background source, or fades the playing track over to it.
  virtual void PlayMusic(Enumerators::MusicCode _soundCode, bool isLoop = false, float delay = 0) = 0;
  // Plays the effect after `delay` seconds of game time, at the world position `position` has now
  // (the origin without one), routed to the holder's mixer group when `mixer` is set.
  virtual void PlaySound(Enumerators::SFXCode _soundCode, bool isLoop = false, engine::GameObject* position = nullptr,
                         float delay = 0, bool mixer = false) = 0;
  virtual void PlayLoadingSound() = 0;
  virtual void StopSounds(bool disableRBG) = 0;
  virtual void StopBGMusic() = 0;
  virtual void PauseSoundsViaPinch(bool setPause) = 0;
  virtual void PauseSoundsViaPinch(float value) = 0;
  virtual void SetCurrentPitch(float value) = 0;
  // Stops the music, drops every effect source and loads the effects again.
  virtual void ReinitSounds() = 0;
  virtual bool CheckIsSFxPlaying(Enumerators::SFXCode code) const = 0;
  // Mutes every playing source (while an ad plays); sources started later play normally.
  virtual void StopAllMusicAndSound() = 0;
  // Gives every playing source its stored volume back.
  virtual void PlayAll() = 0;
  virtual void RemoveTargerSfx(Enumerators::SFXCode targetSfx) = 0;
  // The first loaded clip of the code; nullptr when none is loaded.
  virtual std::shared_ptr<const engine::AudioClip> GetSound(Enumerators::MusicCode soundCode) const = 0;
  virtual std::shared_ptr<const engine::AudioClip> GetSound(Enumerators::SFXCode soundCode) const = 0;
};

}  // namespace tolvex
