#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tolvex {

// The widgets every stock tile has, simulated or real: the company logo, the blinking border, the change arrow,
// and the shares, price and change texts.
struct StockTileWidgets {
  engine::Ref<engine::Image> logo;
  engine::Ref<engine::Image> border;
  engine::Ref<engine::Image> arrow;
  engine::Ref<engine::Text> sharesLabel;
  engine::Ref<engine::Text> shares;
  engine::Ref<engine::Text> price;
  engine::Ref<engine::Text> change;

  // The widgets under the tile's panel. Throws UIObjectMissing for a missing widget.
  static StockTileWidgets Find(const engine::GameObject& panel);
};

}  // namespace tolvex
