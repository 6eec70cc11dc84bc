#pragma once

#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vector.h"

namespace engine {

// A line through points given in the unit square of its rectangle ((0,0) bottom left, (1,1) top
// right); points outside it run past the rectangle's edges. Used for small UI graphs.
class UILineRenderer : public Component {
 public:
  void Configure(const Properties& settings) override;

  const std::vector<Vector2>& Points() const { return points_; }
  void SetPoints(std::vector<Vector2> points) { points_ = std::move(points); }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }

 private:
  std::vector<Vector2> points_;
  Color color_ = Color::White();
};

}  // namespace engine
