#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/ClientSounds.h"
#include "core/IService.h"
#include "core/ISoundManager.h"
#include "core/ITimerManager.h"
#include "core/LargeNetGainSounds.h"
#include "core/LargeNetLossSounds.h"
#include "core/MedNetGainSounds.h"
#include "core/MedNetLossSounds.h"
#include "core/NewsPaperSounds.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Vector.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/EventTrigger.h"

namespace tolvex {

class SoundHolderComponent;

// The sound and music service. Each play gets its own source on its own object under
// "Main/SoundContainer", so playing sounds outlive scene loads; finished ones are dropped on the
// frame tick. The first music source to start is the background music, which plays at 0.45 of the
// music volume and stays the same source through every track change: the old track fades out and
// the new one fades in on it.
//
// The service plays only clips it has loaded from the scene's sound holder ("Canvas/SoundHolder").
class SoundManager : public ISoundManager, public IService {
 public:
  // A loaded effect clip with the code its name gives.
  struct SFxAudioClipObject {
    std::shared_ptr<const engine::AudioClip> clip;
    Enumerators::SFXCode sfxCode;
  };
  // A loaded track with the code its name gives.
  struct MusicAudioClipObject {
    std::shared_ptr<const engine::AudioClip> clip;
    Enumerators::MusicCode musicCode;
  };
  // One started play. `soundCode` is the track of a music play and None for an effect; `SFxCode`
  // is the effect of an effect play and None for music.
  struct SoundObject {
    engine::Ref<engine::AudioSource> source;
    Enumerators::MusicCode soundCode = Enumerators::MusicCode::None;
    Enumerators::SFXCode SFxCode = Enumerators::SFXCode::None;
  };

  // The clips that belong to one kind of input event.
  struct SoundsByType {
    engine::EventTriggerType eventsSounds = engine::EventTriggerType::PointerDown;
    std::vector<std::shared_ptr<const engine::AudioClip>> clips;
  };

  // The background music's share of the music volume.
  static constexpr float BackgroundShare = 0.45f;
  // Volume change per second of a fade step, times the pitch factor.
  static constexpr float FadeRate = 5.0f;
  static constexpr float FadeStepPeriod = 0.01f;

  SoundManager() = default;

  engine::Event<>& SoundsLoadedEvent() override { return _soundsLoadedEvent; }
  std::shared_ptr<const engine::AudioClip> CurrentMusicClip() const override;
  const std::vector<ClientSounds>& ClientsSounds() const override { return _clientsSounds; }
  Enumerators::SFXCode NewsPaperSound() const override { return _newsPaperSounds.newsPaperSound(); }
  Enumerators::SFXCode LargeNetGainSound() const override { return _largeNetGainSounds.largeNetGainSound(); }
  Enumerators::SFXCode LargeNetLossSound() const override { return _largeNetLossSounds.largeNetLossSound(); }
  Enumerators::SFXCode MedNetGainSound() const override { return _medNetGainSounds.medNetGainSound(); }
  Enumerators::SFXCode MedNetLossSound() const override { return _medNetLossSounds.medNetLossSound(); }

  void VolumeMusic(float value) override;
  void VolumeSounds(float value) override;
  float GetVolume(bool isMusic) override;
  void StopCertainSound(Enumerators::SFXCode code) override;
  void PlayMusic(Enumerators::MusicCode _soundCode, bool isLoop, float delay) override;
  void PlaySound(Enumerators::SFXCode _soundCode, bool isLoop, engine::GameObject* position, float delay,
                 bool mixer) override;
  // Plays the loading clip at once, when one is set (none is).
  void PlayLoadingSound() override;
  void StopSounds(bool disableRBG) override {}
  void StopBGMusic() override;
  void PauseSoundsViaPinch(bool setPause) override {}
  void PauseSoundsViaPinch(float value) override { currentPitch = value; }
  void SetCurrentPitch(float value) override { currentPitch = value; }
  void ReinitSounds() override;
  bool CheckIsSFxPlaying(Enumerators::SFXCode code) const override;
  void StopAllMusicAndSound() override;
  void PlayAll() override;
  void RemoveTargerSfx(Enumerators::SFXCode targetSfx) override;
  std::shared_ptr<const engine::AudioClip> GetSound(Enumerators::MusicCode soundCode) const override;
  std::shared_ptr<const engine::AudioClip> GetSound(Enumerators::SFXCode soundCode) const override;

  // Makes the container under "Main", loads the clips and builds the voice-line sets.
  void Init() override;
  // Drops the entries whose source has ended or is gone.
  void Update() override;

  // Loads the tracks, then the effects.
  void StartLoadSounds();
  void LoadMusic();
  // Loads the effects, raises SoundsLoadedEvent and marks the sounds' loading part.
  void LoadSounds();
  // Starts one source at once; `soundPosition` is a world position.
  void PlaySoundByClip(const std::shared_ptr<const engine::AudioClip>& clip, bool isLoop, Enumerators::SoundsType type,
                       engine::Vector3 soundPosition, bool mixer);
  // Timer handlers. PlaySoundsDelayed takes [clip, isLoop, type, position, mixer];
  // TimerChangeMusic [clip, source, target volume, isLoop]; TimerContinueMusic [source, target volume].
  void PlaySoundsDelayed(const TimerParameters& param);
  void TimerChangeMusic(const TimerParameters& param);
  void TimerContinueMusic(const TimerParameters& param);
  Enumerators::SFXCode GetSFxCodeByClip(const std::shared_ptr<const engine::AudioClip>& clip) const;
  Enumerators::MusicCode GetMusicCodeByClip(const std::shared_ptr<const engine::AudioClip>& clip) const;
  bool CheckIsMusicPlaying(Enumerators::MusicCode code) const;
  void RemoveAllSFx();
  // Drops every music entry, then destroys every object in the container.
  void RemoveAllMusic();
  // A random clip of `clips` (platform generator) whose name is not `lastPlayedClipName`;
  // nullptr when there is none.
  static std::shared_ptr<const engine::AudioClip> SelectAudioClip(
      const std::vector<std::shared_ptr<const engine::AudioClip>>& clips, const std::string& lastPlayedClipName);

  const std::vector<SFxAudioClipObject>& LoadedSFx() const { return SFx; }
  const std::vector<MusicAudioClipObject>& LoadedMusic() const { return Music; }
  const std::vector<SoundObject>& PlayedSounds() const { return _playedSounds; }
  // The background source; nullptr once it is gone or on its way out.
  engine::AudioSource* BackgroundMusic() const;
  engine::GameObject* Container() const { return _container.Get(); }
  float CurrentPitch() const { return currentPitch; }

 private:
  // Timer ids of the plays waiting on PlaySoundsDelayed: an effect's is its code's number, so its
  // pending plays can be cancelled by code; the one pending music start has its own.
  static constexpr int MusicStartTimerId = -1;

  OnTimerHandler delayedPlayHandler() { return OnTimerHandler(this, &SoundManager::PlaySoundsDelayed); }
  OnTimerHandler changeMusicHandler() { return OnTimerHandler(this, &SoundManager::TimerChangeMusic); }
  OnTimerHandler continueMusicHandler() { return OnTimerHandler(this, &SoundManager::TimerContinueMusic); }
  // Stops the fade timers and forgets the change under way.
  void endTrackChange();
  // Stops, drops and destroys every entry of the effect, and cancels its waiting plays.
  void removeEffect(Enumerators::SFXCode code);
  // Takes entry `index` out of the played list; with `destroy`, stops its source and destroys its object.
  void dropEntry(std::size_t index, bool destroy);
  // The scene's sound holder; nullptr (and a warning) when the scene has none.
  const SoundHolderComponent* holder() const;

  engine::Event<> _soundsLoadedEvent;
  std::vector<SFxAudioClipObject> SFx;
  std::vector<MusicAudioClipObject> Music;
  std::shared_ptr<const engine::AudioClip> _loadSound;
  std::vector<SoundObject> _playedSounds;
  engine::Ref<engine::GameObject> _container;
  engine::Ref<engine::AudioSource> _BGMusic;
  std::optional<engine::AudioMixerGroup> _audioMixerGroup;
  float currentPitch = 1;
  // The volume the track change under way rises to; none while no change runs. A request for
  // another track during a change takes it over, so the volume returns to where it was before the
  // first request.
  std::optional<float> _changeTarget;
  std::vector<ClientSounds> _clientsSounds;
  NewsPaperSounds _newsPaperSounds;
  LargeNetGainSounds _largeNetGainSounds;
  LargeNetLossSounds _largeNetLossSounds;
  MedNetGainSounds _medNetGainSounds;
  MedNetLossSounds _medNetLossSounds;
};

}  // namespace tolvex
