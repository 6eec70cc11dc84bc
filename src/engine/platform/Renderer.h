#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/platform/Material.h"

namespace engine {

// Draws its object with a material. Objects may share one material; GetMaterial() gives the
// object a material of its own on first use (a copy of the shared one), so changing it changes
// this object only.
//
// Scene settings: color ([r, g, b, a], the tint) and texture ({name, width, height, color}: a main
// texture of one colour).
class Renderer : public Component {
 public:
  Renderer();
  // A copy draws with the same shared material; an own material is copied, not shared.
  Renderer(const Renderer& other);

  void Configure(const Properties& settings) override;

  const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
  // Draws with `material`, shared; the next GetMaterial() copies it.
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This object's own material.
  const std::shared_ptr<Material>& GetMaterial();
  // Makes `material` this object's own material, as it is (no copy).
  void SetMaterial(std::shared_ptr<Material> material);

 private:
  std::shared_ptr<Material> material_;
  bool ownMaterial_ = false;
};

}  // namespace engine
