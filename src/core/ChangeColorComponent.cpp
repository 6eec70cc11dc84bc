/*
 * Resolves two lists of image paths when the component wakes and, on each call of
 * ChangeBallsColors, dresses the images of one list with sprites and colours drawn from the other.
 * Both lists hold weak references, which are checked again at every use, so images destroyed since
 * then are passed over.
 */
#include "core/ChangeColorComponent.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectPath.h"
#include "engine/Properties.h"
#include "engine/platform/PlatformRandom.h"
#include "engine/ui/WidgetSettings.h"
#include "core/ErrorReport.h"

namespace tolvex {

ChangeColorComponent::ChangeColorComponent(const ChangeColorComponent& other)
    : Component(other), colorPaths_(other.colorPaths_), ballPaths_(other.ballPaths_) {}

void ChangeColorComponent::Configure(const engine::Properties& settings) {
  engine::CheckSettingKeys(settings, "ChangeColorComponent", {"colors", "balls"});
  colorPaths_ = settings.Strings("colors");
  ballPaths_ = settings.Strings("balls");
}

void ChangeColorComponent::Awake() {
  colors = find(colorPaths_, "colors");
  balls = find(ballPaths_, "balls");
}

// A path without an image is reported and skipped, so the result can be shorter than `paths` and
// its indexes need not match. A path listed twice is kept twice, which doubles that image's chance
// of being drawn from the palette.
std::vector<engine::Ref<engine::Image>> ChangeColorComponent::find(const std::vector<std::string>& paths,
                                                                   const char* setting) const {
  std::vector<engine::Ref<engine::Image>> images;
  for (const std::string& path : paths) {
    engine::GameObject* object = engine::FindObjectFrom(gameObject(), path);
    engine::Image* image = object != nullptr ? object->GetComponent<engine::Image>() : nullptr;
    if (image == nullptr) {
      ReportWarning("ChangeColorComponent on '" + gameObject().Path() + "' finds no image at '" + path +
                           "' (" + setting + ")");
      continue;
    }
    images.emplace_back(image);
  }
  return images;
}

void ChangeColorComponent::ChangeBallsColors() {
  std::vector<engine::Image*> palette;
  for (const auto& color : colors)
    if (engine::Image* image = color.Get()) palette.push_back(image);
  if (palette.empty()) return;
  auto& random = engine::PlatformRandom::Current();
  // With 4 images the call is Int(0, 4), so the index relies on Int leaving out its upper bound.
  // The empty check above must come first.
  const auto draw = [&] { return palette[static_cast<std::size_t>(random.Int(0, static_cast<int>(palette.size())))]; };
  for (const auto& ball : balls) {
    engine::Image* image = ball.Get();
    if (image == nullptr) continue;
    // Two draws per living ball: 5 balls advance the shared platform generator 10 times, which
    // counts when a seeded run is replayed.
    image->SetOverrideSprite(draw()->Sprite());
    image->SetColor(draw()->GetColor());
  }
}

}  // namespace tolvex
