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
  Renderer(const Renderer& other) = default;

  void Configure(const Properties& settings) override;

  const std::shared_ptr<Material>& SharedMaterial() const { return slot_.material; }
  // Draws with `material`, shared; the next GetMaterial() copies it.
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This object's own material.
  const std::shared_ptr<Material>& GetMaterial();
  // Makes `material` this object's own material, as it is (no copy).
  void SetMaterial(std::shared_ptr<Material> material);

 private:
  // The material drawn with; a copy of the slot copies an own material rather than sharing it.
  struct MaterialSlot {
    MaterialSlot() : material(std::make_shared<Material>()) {}
    MaterialSlot(const MaterialSlot& other)
        : material(other.own ? std::make_shared<Material>(*other.material) : other.material), own(other.own) {}
    MaterialSlot& operator=(const MaterialSlot& other) {
      *this = MaterialSlot(other);
      return *this;
    }
    MaterialSlot(MaterialSlot&&) noexcept = default;
    MaterialSlot& operator=(MaterialSlot&&) noexcept = default;
    std::shared_ptr<Material> material;
    bool own = false;
  };
  MaterialSlot slot_;
};

}  // namespace engine
