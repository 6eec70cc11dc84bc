#pragma once

#include <cstdint>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Vector.h"

namespace tolvex {

// Moves UI rectangles along a closed path of points (anchored positions within their parent), one
// step per call of MoveRectsBetweenPoints: the first call places rectangle i on point i, and every
// call moves rectangle i by at most i + 1 units toward the point after the one it last reached.
// A path with no more points than rectangles wraps: rectangle i starts on point i modulo the count.
class RectsMoover {
 public:
  RectsMoover(const std::vector<engine::GameObject*>& rects, std::vector<engine::Vector2> movesPoints);

  void MoveRectsBetweenPoints();

  const std::vector<int32_t>& MovementIndexes() const { return _movementIndexes; }

 private:
  // The index that stands for having reached `point`: the last point is written as -1, so that
  // the next target is point 0.
  int32_t reached(std::size_t point) const;

  bool _isMovementStart = false;
  std::vector<engine::Ref<engine::GameObject>> _rects;
  std::vector<int32_t> _movementIndexes;
  std::vector<engine::Vector2> _movesPoints;
};

}  // namespace tolvex
