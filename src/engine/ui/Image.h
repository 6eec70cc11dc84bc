#pragma once

#include <memory>
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/ui/Sprite.h"

namespace engine {

// In the order scene data names them.
enum class ImageMaterial { Normal, Greyscale };

// A UI image: a sprite named in the sprite manifest (an override sprite, when set, is shown in
// its place), a tint colour with alpha, a fill amount from 0 to 1 and a material. Naming a sprite
// the manifest does not list logs a warning and keeps the name.
class Image : public Component {
 public:
  void Configure(const Properties& settings) override;

  const std::string& Sprite() const { return sprite_; }
  void SetSprite(std::string sprite);
  // None clears the sprite.
  void SetSprite(const std::shared_ptr<engine::Sprite>& sprite) { SetSprite(SpriteName(sprite)); }
  const std::string& OverrideSprite() const { return overrideSprite_; }
  // An empty name clears the override.
  void SetOverrideSprite(std::string sprite);
  // What the image shows: the override sprite if set, else the sprite ("" for none).
  const std::string& ShownSprite() const { return overrideSprite_.empty() ? sprite_ : overrideSprite_; }

  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float FillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);
  ImageMaterial Material() const { return material_; }
  void SetMaterial(ImageMaterial material) { material_ = material; }

 private:
  void checkKnown(const std::string& sprite) const;

  std::string sprite_;
  std::string overrideSprite_;
  Color color_ = Color::White();
  float fillAmount_ = 1.0f;
  ImageMaterial material_ = ImageMaterial::Normal;
};

}  // namespace engine
