#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vector.h"

namespace engine {

// An outline drawn around the text or image on the same object.
class Outline : public Component {
 public:
  void Configure(const Properties& settings) override;

  Color EffectColor() const { return color_; }
  void SetEffectColor(Color color) { color_ = color; }
  Vector2 EffectDistance() const { return distance_; }
  void SetEffectDistance(Vector2 distance) { distance_ = distance; }

 private:
  Color color_ = Color(0, 0, 0, 0.5f);
  Vector2 distance_ = Vector2(1, -1);
};

}  // namespace engine
