#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/FreshOnCopy.h"
#include "engine/Properties.h"

namespace tolvex {

// A scene component that plays one of the tutorial movies full screen, scaled with its proportions
// kept until it covers the screen; a tap ends it. Scene controls call it through the operations
// PlayVideo0 to PlayVideo3. Scene data may set another list of movies ("videos").
class ShowVideo : public engine::Component {
 public:
  ShowVideo();
  void Configure(const engine::Properties& settings) override;

  // `index` must be an index of `videos`; any other is reported and plays nothing.
  void PlayVideo(int index);
  void PlayVideo0() { PlayVideo(0); }
  void PlayVideo1() { PlayVideo(1); }
  void PlayVideo2() { PlayVideo(2); }
  void PlayVideo3() { PlayVideo(3); }

  std::vector<std::string> videos;
  // The index last played.
  engine::FreshOnCopy<int> num;
};

}  // namespace tolvex
