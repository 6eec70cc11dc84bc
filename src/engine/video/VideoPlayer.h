#pragma once

#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/MediaManifest.h"

namespace engine {

// How a movie fills the screen: stretched to it, or scaled with its proportions kept until it
// covers the whole screen (the excess cropped).
enum class VideoScaling { StretchToFill, AspectFill };

// Full-screen movie playback over a black background. The movies and their lengths come from
// assets/manifest/video.yaml; nothing is decoded. A movie ends after its length of real time or at
// a tap (Skip); either way `Finished` is raised once with the file name. The front-end shows what is
// playing, and the journal gets the line "video: FILE".
class VideoPlayer {
 public:
  // The player of the running engine; its manifest is read from the assets folder on first use.
  static VideoPlayer& Current();

  // Starts a movie; one still playing ends first (with its notification). A file the manifest does
  // not list logs an error and plays as a movie of no length: it ends at the next frame, so whoever
  // waits for the end is not left hanging.
  void Play(const std::string& file, VideoScaling scaling = VideoScaling::AspectFill);
  bool IsPlaying() const { return playing_.has_value(); }
  // The movie on screen, if any.
  std::optional<std::string> CurrentFile() const;
  VideoScaling CurrentScaling() const { return scaling_; }
  // The tap that ends the movie early: true when a movie was playing (the tap is used up).
  bool Skip();

  // (file) once per Play, after it ended naturally, was skipped or replaced.
  Event<const std::string&> Finished;

  MediaManifest& Manifest() { return manifest_; }
  // Frame work: ends a movie whose time is up.
  void OnFrame();

 private:
  struct Playing {
    std::string file;
    double endsAt = 0;  // engine real time
  };
  void finish();

  MediaManifest manifest_;
  bool loaded_ = false;
  std::optional<Playing> playing_;
  VideoScaling scaling_ = VideoScaling::AspectFill;
};

}  // namespace engine
