/*
 * Manages which material a renderer draws with and whether it is shared. The setters put a new
 * default material in place of null, so GetMaterial can copy from the slot without a check.
 */
#include "engine/platform/Renderer.h"

#include "engine/Properties.h"
#include "engine/platform/ColorSetting.h"

namespace engine {

Renderer::Renderer() = default;

void Renderer::Configure(const Properties& settings) {
  auto material = std::make_shared<Material>();
  material->SetColor(ColorSetting(settings, "color", Color::White()));
  if (settings.Has("texture")) material->SetMainTexture(Texture::FromSettings(settings["texture"]));
  SetSharedMaterial(std::move(material));
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  slot_.material = material ? std::move(material) : std::make_shared<Material>();
  slot_.own = false;
}

const std::shared_ptr<Material>& Renderer::GetMaterial() {
  // Only the first call copies; later ones return the same material until SetSharedMaterial clears
  // the flag. From then on SharedMaterial() returns this copy too.
  if (!slot_.own) {
    slot_.material = std::make_shared<Material>(*slot_.material);
    slot_.own = true;
  }
  return slot_.material;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
  slot_.material = material ? std::move(material) : std::make_shared<Material>();
  slot_.own = true;
}

}  // namespace engine
