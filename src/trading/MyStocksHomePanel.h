#pragma once

#include <memory>

#include "core/IScenePanel.h"
#include "core/Subscriptions.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tolvex {

// The summary tile of the simulated portfolio on the home and trade wheel pages ("Panel_MyStoks"): the holdings'
// value and their change in per cent, green for a gain, red for a loss, yellow for neither. The owning page binds
// the trade button and disposes the tile with itself.
class MyStocksHomePanel {
 public:
  // Binds the widgets under `panel`, fills the tile and follows the market's changes. Throws UIObjectMissing for a
  // missing widget.
  explicit MyStocksHomePanel(const engine::GameObject& panel);
  MyStocksHomePanel(const MyStocksHomePanel&) = delete;
  MyStocksHomePanel& operator=(const MyStocksHomePanel&) = delete;

  void SetData();
  // Stops following the market.
  void Dispose();

  engine::Ref<engine::GameObject> panel;
  engine::Button* buttonTrade() const { return _buttonTrade.Get(); }

 private:
  engine::Ref<engine::Image> _imageBorder;
  engine::Ref<engine::Text> _textLabel;
  engine::Ref<engine::Text> _textMyStocks;
  engine::Ref<engine::Image> _imageArrow;
  engine::Ref<engine::Text> _textPercents;
  engine::Ref<engine::Button> _buttonTrade;
  engine::Ref<engine::Image> _imageTrade;
  Subscriptions _subs;
  // Lives as long as the tile: the market's handler tests it before it reaches the tile.
  std::shared_ptr<MyStocksHomePanel*> _alive = std::make_shared<MyStocksHomePanel*>(this);
};

// The tile as a scene component on its own root, for pages below this part (the trade wheel page), which build
// and dispose of it through IScenePanel. A copy of the object starts without a built tile; a tile destroyed with
// its object unbuilt by the page is no longer reached by the market (it is held while alive only).
class MyStocksTile : public engine::Component, public IScenePanel {
 public:
  MyStocksTile() = default;
  MyStocksTile(const MyStocksTile& other) : engine::Component(other) {}
  MyStocksTile& operator=(const MyStocksTile&) = delete;

  void Build() override;
  void Dispose() override;

  MyStocksHomePanel* Tile() const { return _tile.get(); }

 private:
  std::unique_ptr<MyStocksHomePanel> _tile;
};

}  // namespace tolvex
