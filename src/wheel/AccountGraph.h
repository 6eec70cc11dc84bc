#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Vector.h"

namespace engine {
class Image;
class Text;
class UILineRenderer;
}  // namespace engine

namespace tolvex {

class Client;

// A client's account-value history drawn as a line in the unit square with a start bubble, an end bubble
// placed at the last point's height, and a background picture by how the account went. The client message
// popup and the wheel page's client panel share it; both hold the same widgets under their graph panel.
class AccountGraph {
 public:
  static constexpr float GraphSet = 0.8f;
  static constexpr float MinY = -0.65f;
  // The end bubble's height, in local units, at a point of height 1.
  static constexpr float BubbleHeight = 285.0f;

  // The height of `value` against `base`: GraphSet × (value − base) / base, limited to MinY..1. A base of 0
  // (a history starting from an empty account, or a client without a table row) gives 0 for an equal value,
  // the top for a larger one and the bottom for a smaller one, never a division by zero.
  static float Height(float value, float base);
  // One point per entry, x spread evenly from 0 to 1 (a single entry at x 0); the single point (0, 0) for an
  // empty history.
  static std::vector<engine::Vector2> Points(const std::vector<int64_t>& transactions);
  // The index of the background picture for the last height: 2 rising, 0 falling, 1 flat.
  static int StateIndex(float lastHeight);
  static std::string StartText(int64_t cash);
  // The end bubble's text, green above the level's starting cash by more than a tenth, red below by more.
  static std::string EndText(int64_t cash, int64_t defCash);

  // The widgets under `panel` (the object holding "Graph" and "GraphParent/Graph"); `bubbleHeight` is the end
  // bubble's height at a point of height 1 in that panel. Throws UIObjectMissing when the scene lacks one of them.
  explicit AccountGraph(const engine::GameObject& panel, float bubbleHeight = BubbleHeight);

  void SetStartValue(int64_t cash);
  // The line of the client's history, the end bubble and the picture; an empty history hides the end bubble.
  void SetGraph(const Client& client);
  void SetPoints(std::vector<engine::Vector2> points);
  void SetEndPointPosition(float height);
  void SetEndValue(int64_t cash, int64_t defCash);
  void ShowEndBubble(bool shown);

 private:
  engine::Ref<engine::UILineRenderer> _line;
  engine::Ref<engine::Text> _startValue;
  engine::Ref<engine::GameObject> _endBubble;
  engine::Ref<engine::Text> _endValue;
  engine::Ref<engine::Image> _picture;
  float _bubbleHeight = BubbleHeight;
};

}  // namespace tolvex
