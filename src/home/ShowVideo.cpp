/*
 * Keeps a list of movies, taken at first from the player defaults and replaced whole when the
 * scene settings carry "videos", and plays one by its index.
 */
#include "home/ShowVideo.h"

#include "content/ContentTables.h"
#include "core/ErrorReport.h"
#include "engine/ui/WidgetSettings.h"
#include "engine/video/VideoPlayer.h"

namespace tolvex {

ShowVideo::ShowVideo() {
  const auto& movies = ContentTables::Shared().playerDefaults.videos;
  videos.assign(movies.begin(), movies.end());
}

void ShowVideo::Configure(const engine::Properties& settings) {
  engine::CheckSettingKeys(settings, "ShowVideo", {"videos", "enabled"});
  if (settings.Has("videos")) videos = settings.Strings("videos");
}

void ShowVideo::PlayVideo(int index) {
  // The sign is tested before the cast, since -1 as std::size_t would be huge.
  if (index < 0 || static_cast<std::size_t>(index) >= videos.size()) {
    ReportError("ShowVideo: no movie " + std::to_string(index));
    return;
  }
  num = index;
  engine::VideoPlayer::Current().Play(videos[index], engine::VideoScaling::AspectFill);
}

}  // namespace tolvex
