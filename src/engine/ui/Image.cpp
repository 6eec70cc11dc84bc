/*
 * Stores what a UI image shows. Configure goes through the same setters as code does, so sprite
 * names are checked against the manifest and the fill amount is clamped on both routes.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/ui/SpriteManifest.h"
#include "engine/ui/WidgetSettings.h"

namespace engine {

void Image::Configure(const Properties& settings) {
  CheckSettingKeys(settings, "Image", {"sprite", "overrideSprite", "color", "fillAmount", "material"});
  SetSprite(settings.String("sprite"));
  SetOverrideSprite(settings.String("overrideSprite"));
  color_ = ReadColor(settings, "color", color_);
  SetFillAmount(settings.Float("fillAmount", 1.0f));
  // The result is cast straight to ImageMaterial, so the names must stay in the enum's order.
  material_ = static_cast<ImageMaterial>(ReadChoice(settings, "Image", "material", {"normal", "greyscale"}));
}

void Image::SetSprite(std::string sprite) {
  checkKnown(sprite);
  sprite_ = std::move(sprite);
}

void Image::SetOverrideSprite(std::string sprite) {
  checkKnown(sprite);
  overrideSprite_ = std::move(sprite);
}

void Image::SetFillAmount(float amount) {
  // std::clamp would let NaN through, since it is neither below nor above a bound; the old amount
  // stays.
  if (std::isnan(amount)) return;
  fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::checkKnown(const std::string& sprite) const {
  if (sprite.empty() || SpriteManifest::Current().IsKnown(sprite)) return;
  const std::string where = Owner() != nullptr ? " on '" + Owner()->Path() + "'" : std::string();
  Log::Warning("Image" + where + ": sprite '" + sprite + "' is not in the sprite manifest");
}

}  // namespace engine
