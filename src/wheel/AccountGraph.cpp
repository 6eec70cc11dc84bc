/*
 * Turns a client's transaction values into a line graph with a bubble at its end, a coloured
 * account value and a picture for the trend. The static functions do the arithmetic and wording,
 * and SetGraph passes their results to the widgets found by the constructor. The height of the
 * last point drives both the bubble's position and the choice of picture. The start value is set
 * separately through SetStartValue.
 */
#include "wheel/AccountGraph.h"

#include <algorithm>
#include <utility>

#include "content/Client.h"
#include "content/SpriteContainer.h"
#include "core/Main.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILineRenderer.h"

namespace tolvex {

// Scales the relative change from the base, so 1500 against 1000 gives half of GraphSet before
// clamping to MinY and 1. A zero base has no relative change to divide by, so a rise goes straight
// to the top, a fall to MinY and no change to zero.
float AccountGraph::Height(float value, float base) {
  float height = 0.0f;
  if (base != 0.0f)
    height = GraphSet * (value - base) / base;
  else if (value > base)
    height = 1.0f;
  else if (value < base)
    height = MinY;
  return std::clamp(height, MinY, 1.0f);
}

std::vector<engine::Vector2> AccountGraph::Points(const std::vector<int64_t>& transactions) {
  // An empty history still gives one point, so the result has a last element in every case.
  if (transactions.empty()) return {engine::Vector2(0, 0)};
  const std::size_t n = transactions.size();
  // Points are spread evenly from 0 to 1: five values give a step of 0.25. A single value gets
  // step 0, which avoids dividing by zero and leaves it at the left edge.
  const float step = n < 2 ? 0.0f : 1.0f / static_cast<float>(n - 1);
  const float first = static_cast<float>(transactions.front());
  std::vector<engine::Vector2> points;
  points.reserve(n);
  for (std::size_t i = 0; i < n; ++i)
    points.emplace_back(static_cast<float>(i) * step, Height(static_cast<float>(transactions[i]), first));
  return points;
}

// The result is an index into the graphState sprites: 2 for a high end, 0 for a low one and 1
// between. Both limits themselves belong to the middle.
int AccountGraph::StateIndex(float lastHeight) {
  if (lastHeight > 0.533f) return 2;
  if (lastHeight < -0.08f) return 0;
  return 1;
}

std::string AccountGraph::StartText(int64_t cash) { return "START\n $" + Utilites::FormatLargeNumbers(cash); }

std::string AccountGraph::EndText(int64_t cash, int64_t defCash) {
  const float value = static_cast<float>(cash);
  const float def = static_cast<float>(defCash);
  std::string colour = "white";
  // Within a tenth of the default cash the value stays white. With a default of 1000, 1101 turns
  // green, 899 red and 1050 remains white.
  if (value > def + 0.1f * def)
    colour = "#00FF00FF";
  else if (value < def - 0.1f * def)
    colour = "red";
  return "CURRENT\nACCOUNT\nVALUE\n<color=" + colour + ">$" + Utilites::FormatLargeNumbers(cash) + "</color>";
}

AccountGraph::AccountGraph(const engine::GameObject& panel, float bubbleHeight) : _bubbleHeight(bubbleHeight) {
  _line = &UILookup::Widget<engine::UILineRenderer>(panel, "Graph");
  _startValue = &UILookup::Widget<engine::Text>(
      panel, "Graph/StartBubble/StartBubble/StartValueIndicatorParent/StartValueIndicator/Text_StartValue");
  _endBubble = &UILookup::Child(panel, "Graph/EndBubble/EndBubble");
  _endValue = &UILookup::Widget<engine::Text>(
      panel, "Graph/EndBubble/EndBubble/AccountValueIndicatorParent/AccountValueIndicator/AccountValueAmount");
  _picture = &UILookup::Widget<engine::Image>(panel, "GraphParent/Graph");
}

void AccountGraph::SetStartValue(int64_t cash) {
  if (engine::Text* text = _startValue.Get()) text->SetText(StartText(cash));
}

void AccountGraph::SetGraph(const Client& client) {
  std::vector<engine::Vector2> points = Points(client.transactions);
  // Without transactions there is no last value to label, so the bubble is hidden and its text and
  // the picture keep their earlier content.
  if (client.transactions.empty()) {
    SetPoints(std::move(points));
    ShowEndBubble(false);
    return;
  }
  // The height has to be read here, because the next line moves the points away.
  const float last = points.back().y;
  SetPoints(std::move(points));
  SetEndPointPosition(last);
  SetEndValue(client.transactions.back(), client.GetDefCash());
  Main* main = Main::Instance();
  const SpriteContainer* sprites = main != nullptr ? main->spritesContainer.Get() : nullptr;
  const auto index = static_cast<std::size_t>(StateIndex(last));
  // With no sprites loaded, or too few for this index, the current picture stays.
  if (engine::Image* picture = _picture.Get(); picture != nullptr && sprites != nullptr &&
                                               index < sprites->graphState.size())
    picture->SetSprite(sprites->graphState[index]);
}

void AccountGraph::SetPoints(std::vector<engine::Vector2> points) {
  if (engine::UILineRenderer* line = _line.Get()) line->SetPoints(std::move(points));
}

void AccountGraph::SetEndPointPosition(float height) {
  if (engine::GameObject* bubble = _endBubble.Get()) {
    // Activating it here brings the bubble back after an empty history had hidden it.
    bubble->SetActive(true);
    // The graph height is scaled to the bubble's travel: a height of 0.5 with _bubbleHeight 200
    // puts it at y = 100, and a negative height puts it below the origin.
    bubble->transform().localPosition = {0, _bubbleHeight * height, 0};
  }
}

void AccountGraph::SetEndValue(int64_t cash, int64_t defCash) {
  if (engine::Text* text = _endValue.Get()) text->SetText(EndText(cash, defCash));
}

void AccountGraph::ShowEndBubble(bool shown) {
  if (engine::GameObject* bubble = _endBubble.Get()) bubble->SetActive(shown);
}

}  // namespace tolvex
