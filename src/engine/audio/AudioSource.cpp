/*
 * Models playback purely as arithmetic on game time, with no per-frame update. A play is a clip
 * position, the time it was taken and a computed end time, and IsPlaying() compares that end with
 * the clock. Changes to speed or looping first settle a finished play, then rebase the position,
 * and only then compute a new end.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/Time.h"
#include "engine/audio/AudioClipManifest.h"
#include "engine/audio/AudioOutput.h"

namespace engine {

namespace {
// Written as >= so that NaN fails the test and yields 0.
float clampVolume(float volume) { return volume >= 0 ? std::min(volume, 1.0f) : 0.0f; }
}  // namespace

void AudioSource::Configure(const Properties& settings) {
  if (settings.Has("clip")) {
    const std::string name = settings["clip"].AsString();
    clip_ = AudioClipManifest::Current().Find(name);
    if (!clip_) throw std::runtime_error("unknown audio clip '" + name + "'");
  }
  loop_ = settings.Bool("loop", false);
  volume_ = clampVolume(settings.Float("volume", 1.0f));
  pitch_ = settings.Float("pitch", 1.0f);
  if (settings.Has("output")) group_ = AudioMixerGroup(settings["output"].AsString());
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  // Stops first because the end time and position of a running play are computed from the old
  // clip.
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
  settle();
  rebase();
  loop_ = loop;
  scheduleEnd();
}

void AudioSource::SetVolume(float volume) { volume_ = clampVolume(volume); }

void AudioSource::SetPitch(float pitch) {
  // settle() and rebase() must run before pitch_ changes, since the time already elapsed passed at
  // the old speed.
  settle();
  rebase();
  pitch_ = pitch;
  scheduleEnd();
}

void AudioSource::Play() {
  if (!clip_) {
    Log::Warning("the audio source on '" + gameObject().Path() + "' has no clip to play");
    return;
  }
  if (!IsActiveAndEnabled()) {
    Log::Warning("the audio source on '" + gameObject().Path() + "' is not active and cannot play");
    return;
  }
  // Playing again during a play restarts it and records another start.
  play_.Value().playing = true;
  play_.Value().position = 0;
  play_.Value().since = Time::GameTime();
  scheduleEnd();
  AudioOutput::Current().Started(*this);
}

void AudioSource::Stop() { play_.Value().playing = false; }

bool AudioSource::IsPlaying() const { return play_.Value().playing && Time::GameTime() < play_.Value().endsAt; }

void AudioSource::settle() {
  if (play_.Value().playing && Time::GameTime() >= play_.Value().endsAt) play_.Value().playing = false;
}

void AudioSource::rebase() {
  if (!play_.Value().playing) return;
  const double now = Time::GameTime();
  // Three seconds at pitch 2 advance the position by 6. A negative pitch counts as 0 and leaves it
  // in place.
  play_.Value().position += (now - play_.Value().since) * std::max(0.0f, pitch_);
  if (loop_ && clip_->Length() > 0) play_.Value().position = std::fmod(play_.Value().position, clip_->Length());
  play_.Value().since = now;
}

void AudioSource::scheduleEnd() {
  // With 10 seconds of clip, position 4 and pitch 2, the end is 3 seconds after since. Looping or
  // held plays get an infinite end, which also avoids dividing by zero.
  const double rate = std::max(0.0f, pitch_);
  if (!play_.Value().playing || loop_ || rate == 0)
    play_.Value().endsAt = kNever;
  else
    play_.Value().endsAt = play_.Value().since + (clip_->Length() - play_.Value().position) / rate;
}

}  // namespace engine
