#pragma once

#include <memory>
#include <string>

#include "engine/Color.h"
#include "engine/platform/Texture.h"

namespace engine {

// What an object is drawn with: a tint colour and a main texture. A copy shares the texture.
class Material {
 public:
  explicit Material(std::string name = {}) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  const std::shared_ptr<Texture>& MainTexture() const { return mainTexture_; }
  void SetMainTexture(std::shared_ptr<Texture> texture) { mainTexture_ = std::move(texture); }

 private:
  std::string name_;
  Color color_ = Color::White();
  std::shared_ptr<Texture> mainTexture_;
};

}  // namespace engine
