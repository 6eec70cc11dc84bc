/*
 * Plays movies by the clock alone. Play records when the movie will end, OnFrame compares that
 * with unscaled time, and Play, Skip and OnFrame all end a movie through finish.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/Engine.h"
#include "engine/EngineScoped.h"
#include "engine/Log.h"
#include "engine/PlatformJournal.h"

namespace engine {

VideoPlayer& VideoPlayer::Current() {
  VideoPlayer& player = EngineScoped<VideoPlayer>::Get();
  if (!player.loaded_) {
    player.manifest_ = MediaManifest::Load(Engine::Current().Scenes().AssetsDirectory() + "/manifest/video.yaml");
    // Set after Load, so a manifest that throws is read again on the next call.
    player.loaded_ = true;
  }
  return player;
}

void VideoPlayer::Play(const std::string& file, VideoScaling scaling) {
  while (playing_) finish();  // a Finished handler may have started another
  const double now = Engine::Current().Time().unscaledTime;
  const auto length = manifest_.LengthOf(file);
  if (!length) {
    Log::Error("video: no movie named '" + file + "'");
  } else {
    PlatformJournal::Add("video: " + file);
  }
  scaling_ = scaling;
  // A 12 second movie started at 100 ends at 112. An unlisted one ends at now, which the next
  // OnFrame has reached.
  playing_ = Playing{file, now + length.value_or(0.0)};
}

std::optional<std::string> VideoPlayer::CurrentFile() const {
  if (!playing_) return std::nullopt;
  return playing_->file;
}

bool VideoPlayer::Skip() {
  if (!playing_) return false;
  finish();
  return true;
}

void VideoPlayer::OnFrame() {
  if (playing_ && Engine::Current().Time().unscaledTime >= playing_->endsAt) finish();
}

void VideoPlayer::finish() {
  // The name is copied and playing_ cleared before the handlers run, so a handler sees no movie
  // playing and can start another without it being wiped here.
  const std::string file = playing_->file;
  playing_.reset();
  Finished.Raise(file);
}

}  // namespace engine
