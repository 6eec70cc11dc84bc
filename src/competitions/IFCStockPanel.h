#pragma once

#include <cstdint>
#include <memory>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/RealTimeStock.h"
#include "trading/StockTileWidgets.h"

namespace tolvex {

class StockTileBlink;

// The tile of one real stock of the competition: the player's shares, the quote's price, and the gain or loss on
// the holding (or the quote's change in per cent when none are held), with a border that blinks when the price
// moves. The competition page holds thirty; the real-stock trade popups bind their own and fill them for the stock
// chosen. Hold it in a shared_ptr: a page tile stays subscribed to the quotes after its page has gone, until the
// next quote change finds its scene object destroyed.
class IFCStockPanel : public std::enable_shared_from_this<IFCStockPanel> {
 public:
  // The shares label of a held stock.
  static constexpr engine::Color yellowColor{226 / 255.0f, 227 / 255.0f, 0.0f, 1.0f};

  // A page tile on `panelStock` for stock number `stockNum`: bound to its tap and to the quotes, unless the market
  // has no quotes yet, when it keeps the scene's look and does nothing. Throws UIObjectMissing for a missing widget.
  static std::shared_ptr<IFCStockPanel> Create(engine::GameObject& panelStock, int32_t stockNum);
  // A popup's tile: bound to its widgets only; `isOnlyChance` always shows the quote's change.
  IFCStockPanel(engine::GameObject& panelStock, bool isOnlyChance);
  IFCStockPanel(const IFCStockPanel&) = delete;
  IFCStockPanel& operator=(const IFCStockPanel&) = delete;
  ~IFCStockPanel() = default;

  // Refreshes from the player's holding and the quote of the tile's stock.
  void SetData();
  // Copies the logo of the tile last tapped into `image`; `size` lifts it by 5 and enlarges it by 1.1.
  static void SetImage(engine::Image& image, bool size);
  // Fills a popup's tile for the stock chosen for trading and follows its quote.
  void ShowBuySell();
  // Fills a popup's tile after a trade at `price`, against `avg`, the purchase price held before it.
  void ShowConfirm(float price, float avg);
  // Stops following the quotes and the border's blink.
  void Dispose();

  void OnClickButtonStock();
  void OnChangeStocks();

  int32_t Num() const { return _num; }

  // The tile's scene object, an end point of the trade result's flight of bills.
  engine::Ref<engine::GameObject> tileObject;

 private:
  IFCStockPanel(engine::GameObject& panelStock, int32_t stockNum);
  void LinkUI(engine::GameObject& panel);
  // The holding and the quote of the tile's stock; false (reported once) when either list lacks it.
  bool readStock();
  void showBorder(engine::Color color);

  StockTileWidgets _tile;
  engine::Ref<engine::Text> _textChangeText;
  RealTimeStock _stock;
  RealTimeStock _rtStock;
  int32_t _num = 0;
  bool _isOnlyChance = false;
  bool _reportedMissing = false;
  std::shared_ptr<StockTileBlink> _blink;
};

}  // namespace tolvex
