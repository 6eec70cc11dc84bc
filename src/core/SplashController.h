#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace tolvex {

// The splash scene: plays the opening movie over the whole screen (a touch ends it), then shows
// its canvas and loads the start-loading scene.
class SplashController : public engine::Component {
 public:
  static constexpr const char* MovieFile = "SPLASH.mp4";
  static constexpr const char* NextScene = "StartLoading";

  // Setting `canvas`: the path of the object shown once the movie has played.
  void Configure(const engine::Properties& settings) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnMovieFinished(const std::string& file);
  engine::Routine LoadStartLoading();

  std::string _canvasPath;
  bool _watching = false;
};

}  // namespace tolvex
