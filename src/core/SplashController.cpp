/*
 * Drives the splash from one event: Awake subscribes to the shared video player and starts the
 * movie, and the end of that movie activates the canvas and starts the routine that loads the next
 * scene. The _watching flag is true while the handler is subscribed, which tells OnDestroy whether
 * there is anything left to remove.
 */
#include "core/SplashController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectPath.h"
#include "engine/Properties.h"
#include "engine/ui/WidgetSettings.h"
#include "engine/video/VideoPlayer.h"
#include "core/ErrorReport.h"

namespace tolvex {

void SplashController::Configure(const engine::Properties& settings) {
  engine::CheckSettingKeys(settings, "SplashController", {"canvas"});
  _canvasPath = settings.String("canvas");
}

void SplashController::Awake() {
  engine::VideoPlayer& player = engine::VideoPlayer::Current();
  player.Finished.Add({this, &SplashController::OnMovieFinished});
  _watching = true;
  player.Play(MovieFile, engine::VideoScaling::AspectFill);
}

void SplashController::OnMovieFinished(const std::string& file) {
  // Finished passes the name of the file that ended, so the end of another movie is ignored.
  if (file != MovieFile || !_watching) return;
  engine::VideoPlayer::Current().Finished.Remove({this, &SplashController::OnMovieFinished});
  _watching = false;
  engine::GameObject* canvas = _canvasPath.empty() ? nullptr : engine::FindObjectFrom(gameObject(), _canvasPath);
  if (canvas != nullptr)
    canvas->SetActive(true);
  else
    ReportWarning("SplashController on '" + gameObject().Path() + "': no canvas at '" + _canvasPath + "'");
  StartRoutine(LoadStartLoading());
}

engine::Routine SplashController::LoadStartLoading() {
  // Two frame ends pass first, so the canvas can appear before the scene is replaced.
  co_await engine::EndOfFrame();
  co_await engine::EndOfFrame();
  engine::Engine::Current().LoadScene(NextScene);
}

void SplashController::OnDestroy() {
  // At shutdown the engine may already be gone, and the player is then not asked for.
  if (_watching && engine::Engine::HasCurrent())
    engine::VideoPlayer::Current().Finished.Remove({this, &SplashController::OnMovieFinished});
  _watching = false;
}

}  // namespace tolvex
