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
float clampVolume(float volume) { return volume >= 0 ? std::min(volume, 1.0f) : 0.0f; }
}  // namespace

AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip_(other.clip_),
      loop_(other.loop_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      group_(other.group_) {}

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
  playing_ = true;
  position_ = 0;
  since_ = Time::GameTime();
  scheduleEnd();
  AudioOutput::Current().Started(*this);
}

void AudioSource::Stop() { playing_ = false; }

bool AudioSource::IsPlaying() const { return playing_ && Time::GameTime() < endsAt_; }

void AudioSource::settle() {
  if (playing_ && Time::GameTime() >= endsAt_) playing_ = false;
}

void AudioSource::rebase() {
  if (!playing_) return;
  const double now = Time::GameTime();
  position_ += (now - since_) * std::max(0.0f, pitch_);
  if (loop_ && clip_->Length() > 0) position_ = std::fmod(position_, clip_->Length());
  since_ = now;
}

void AudioSource::scheduleEnd() {
  const double rate = std::max(0.0f, pitch_);
  if (!playing_ || loop_ || rate == 0)
    endsAt_ = kNever;
  else
    endsAt_ = since_ + (clip_->Length() - position_) / rate;
}

}  // namespace engine
