#include "engine/platform/Renderer.h"

#include "engine/Properties.h"
#include "engine/platform/ColorSetting.h"

namespace engine {

Renderer::Renderer() : material_(std::make_shared<Material>()) {}

Renderer::Renderer(const Renderer& other)
    : Component(other),
      material_(other.ownMaterial_ ? std::make_shared<Material>(*other.material_) : other.material_),
      ownMaterial_(other.ownMaterial_) {}

void Renderer::Configure(const Properties& settings) {
  auto material = std::make_shared<Material>();
  material->SetColor(ColorSetting(settings, "color", Color::White()));
  if (settings.Has("texture")) material->SetMainTexture(Texture::FromSettings(settings["texture"]));
  SetSharedMaterial(std::move(material));
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  material_ = material ? std::move(material) : std::make_shared<Material>();
  ownMaterial_ = false;
}

const std::shared_ptr<Material>& Renderer::GetMaterial() {
  if (!ownMaterial_) {
    material_ = std::make_shared<Material>(*material_);
    ownMaterial_ = true;
  }
  return material_;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
  material_ = material ? std::move(material) : std::make_shared<Material>();
  ownMaterial_ = true;
}

}  // namespace engine
