#pragma once

#include <limits>
#include <memory>
#include <optional>

#include "engine/Component.h"
#include "engine/FreshOnCopy.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"

namespace engine {

// Plays one clip on its object through the null output. A non-looping play ends by itself once
// clip length / pitch seconds of game time have passed (the clip runs at `pitch` times its speed;
// a pitch of 0 or below holds it where it is). Changing the clip, disabling the source or its
// object, and destroying it all stop it.
//
// Scene settings: clip (a name of the audio manifest), loop, volume, pitch, output (a mixer group).
class AudioSource : public Component {
 public:
  AudioSource() = default;
  // Copies the settings; the copy is not playing.
  AudioSource(const AudioSource& other) = default;

  void Configure(const Properties& settings) override;
  void OnDisable() override { Stop(); }

  const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
  void SetClip(std::shared_ptr<const AudioClip> clip);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop);
  float Volume() const { return volume_; }
  // Clamped to 0..1; applies at once.
  void SetVolume(float volume);
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch);
  const std::optional<AudioMixerGroup>& OutputGroup() const { return group_; }
  void SetOutputGroup(std::optional<AudioMixerGroup> group) { group_ = std::move(group); }

  // Starts the clip from its beginning (again, when it is playing). Without a clip, or on a source
  // that is not active and enabled, nothing plays and a warning is logged.
  void Play();
  void Stop();
  bool IsPlaying() const;

 private:
  static constexpr double kNever = std::numeric_limits<double>::infinity();
  // Ends a play whose time is up, so later changes cannot revive it.
  void settle();
  // Re-bases the play at the current game time, for a change of speed or looping.
  void rebase();
  void scheduleEnd();

  std::shared_ptr<const AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1;
  float pitch_ = 1;
  std::optional<AudioMixerGroup> group_;

  // The play under way, which belongs to this source alone.
  struct PlayState {
    bool playing = false;
    double position = 0;  // seconds into the clip at `since`
    double since = 0;     // game time
    double endsAt = kNever;
  };
  FreshOnCopy<PlayState> play_;
};

}  // namespace engine
