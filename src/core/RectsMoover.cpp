/*
 * Walks rectangles around a loop of points, storing for each the index of the point it last
 * reached; the target is that index plus one. The first call also sets the starting positions, and
 * a rectangle whose object is gone is skipped.
 */
#include "core/RectsMoover.h"

#include <cmath>

namespace tolvex {

namespace {

// Straight toward `target` by at most `maxDistance`, landing on it exactly when it is nearer.
engine::Vector2 moveTowards(engine::Vector2 from, engine::Vector2 target, float maxDistance) {
  const engine::Vector2 delta = target - from;
  const float distance = std::sqrt(delta.x * delta.x + delta.y * delta.y);
  // Returning the target itself, not a computed sum, lets the caller's equality test detect
  // arrival.
  if (distance <= maxDistance || distance == 0) return target;
  return from + delta * (maxDistance / distance);
}

}  // namespace

RectsMoover::RectsMoover(const std::vector<engine::GameObject*>& rects, std::vector<engine::Vector2> movesPoints)
    : _movementIndexes(rects.size(), 0), _movesPoints(std::move(movesPoints)) {
  _rects.reserve(rects.size());
  for (engine::GameObject* rect : rects) _rects.emplace_back(rect);
}

int32_t RectsMoover::reached(std::size_t point) const {
  const auto last = static_cast<int32_t>(_movesPoints.size()) - 1;
  const auto index = static_cast<int32_t>(point);
  // With four points, reaching point 1 stores 1 and reaching point 3 stores -1; a single point
  // also gives -1, so point 0 stays the target.
  return index >= last ? -1 : index;
}

void RectsMoover::MoveRectsBetweenPoints() {
  // An empty path would make the modulo below divide by zero.
  if (_movesPoints.empty()) return;
  const std::size_t count = _movesPoints.size();
  for (std::size_t i = 0; i < _rects.size(); ++i) {
    engine::GameObject* rect = _rects[i].Get();
    if (rect == nullptr) continue;
    engine::Vector2& position = rect->transform().anchoredPosition;
    if (!_isMovementStart) {
      position = _movesPoints[i % count];
      _movementIndexes[i] = reached(i % count);
    }
    const auto target = static_cast<std::size_t>(_movementIndexes[i] + 1);
    position = moveTowards(position, _movesPoints[target], static_cast<float>(i + 1));
    if (position == _movesPoints[target]) _movementIndexes[i] = reached(target);
  }
  // Placement is the first call's work, also when some rectangle is already gone.
  _isMovementStart = true;
}

}  // namespace tolvex
