#pragma once

#include <cstdint>
#include <memory>

#include "content/SpriteContainer.h"
#include "core/Subscriptions.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "player/Stock.h"
#include "trading/StockTileBlink.h"
#include "trading/StockTileWidgets.h"

namespace tolvex {

// The tile of one simulated stock: its logo, the shares held, the price and the change against the average price
// paid, coloured by gain or loss, with a border that blinks when the price moves. The personal-trade page owns one
// per stock, and a tap on one opens the buy-or-sell chooser; the news and trade popups each bind one to their own
// panel and fill it for the stock they are about.
//
// The tile's handlers on the scene's button and the market's event do nothing once the tile is gone.
class StockPanel {
 public:
  // The shares label of a held stock.
  static constexpr engine::Color yellowColor{226 / 255.0f, 227 / 255.0f, 0.0f, 1.0f};

  // The logo of stock `num`; none, and a report, for a number outside the companies (the server sends some).
  static SpritePtr LogoOf(int32_t num);

  // The page's tile for stock `stockNum`: binds the child "Panel_Stock_" + stockNum of `panelStocks`, fills it,
  // makes it tappable and follows the market's price changes. Throws UIObjectMissing for a missing widget.
  StockPanel(const engine::GameObject& panelStocks, int32_t stockNum);
  // A popup's tile: binds `panelStock` only; ShowBuySell, ShowNews or ShowConfirm fill it.
  explicit StockPanel(const engine::GameObject& panelStock);
  StockPanel(const StockPanel&) = delete;
  StockPanel& operator=(const StockPanel&) = delete;

  // Fills the tile with `stock`, or with the player's stock at the tile's number again.
  void SetData(const Stock* stock = nullptr);
  // Binds the tile to the stock chosen for trading (or the news popup's stock), fills it and follows price changes.
  void ShowBuySell();
  void ShowNews();
  // Fills the tile for a finished trade at `price` against the average price `avg`; follows nothing.
  void ShowConfirm(float price, float avg);
  // Stops following price changes and stops the blink; the market forgets the tile if it was the one tapped.
  void Dispose();

  void OnClickButtonStock();
  void OnChangeStocks();

  int32_t Num() const { return _num; }
  engine::Ref<engine::GameObject> tileObject;

 private:
  void LinkUI(const engine::GameObject& panel);
  // The logo, the player's stock at `num`, the price the blink measures from, the data and the subscription.
  void Bind(int32_t num);
  void SetLogo();
  // The change text and the gain or loss colours of `price` against `avg`.
  void ShowChange(float price, float avg);
  void Follow();

  StockTileWidgets _tile;
  Stock _stock;
  int32_t _num = 0;
  std::shared_ptr<StockTileBlink> _blink = std::make_shared<StockTileBlink>();
  Subscriptions _subs;
  // Lives as long as the tile: the handlers given out test it before they reach the tile.
  std::shared_ptr<StockPanel*> _alive = std::make_shared<StockPanel*>(this);
};

}  // namespace tolvex
