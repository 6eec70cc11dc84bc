#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/FreshOnCopy.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

namespace tolvex {

// Gives a set of images ("balls") random sprites and colours from a palette of images. Scene
// data binds ChangeBallsColors.
//
// Scene settings: colors (paths of the palette's images), balls (paths of the images to recolour).
class ChangeColorComponent : public engine::Component {
 public:
  ChangeColorComponent() = default;
  // A copy takes the paths; it finds its own images.
  ChangeColorComponent(const ChangeColorComponent& other) = default;

  void Configure(const engine::Properties& settings) override;
  void Awake() override;

  // Each ball shows the sprite of one palette image drawn at random and takes the colour of
  // another, drawn independently. Nothing happens with an empty palette.
  void ChangeBallsColors();

  engine::FreshOnCopy<std::vector<engine::Ref<engine::Image>>> colors;
  engine::FreshOnCopy<std::vector<engine::Ref<engine::Image>>> balls;

 private:
  std::vector<engine::Ref<engine::Image>> find(const std::vector<std::string>& paths, const char* setting) const;

  std::vector<std::string> colorPaths_;
  std::vector<std::string> ballPaths_;
};

}  // namespace tolvex
