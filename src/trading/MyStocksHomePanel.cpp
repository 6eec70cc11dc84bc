/*
 * Shows the simulated portfolio's value and change on a tile and redraws it when the market
 * reports changed stocks. The panel's constructor binds the widgets, fills them and then
 * subscribes SetData, which reads the figures afresh from the market manager at each call.
 * MyStocksTile owns one such panel and replaces it on Build.
 */
#include "trading/MyStocksHomePanel.h"

#include "core/MM.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "player/IStockMarketManager.h"
#include "trading/StockTexts.h"
#include "trading/WeakTap.h"

namespace tolvex {

MyStocksHomePanel::MyStocksHomePanel(const engine::GameObject& panelObject) {
  panel = const_cast<engine::GameObject*>(&panelObject);
  _imageBorder = &UILookup::Widget<engine::Image>(panelObject, "Image_Border");
  _textLabel = &UILookup::Widget<engine::Text>(panelObject, "Text_Label");
  _textMyStocks = &UILookup::Widget<engine::Text>(panelObject, "Text_MyStoksScore");
  _textPercents = &UILookup::Widget<engine::Text>(panelObject, "Text_MyStoksPersent");
  _imageArrow = &UILookup::Widget<engine::Image>(panelObject, "Image_ArrowGreen");
  _imageTrade = &UILookup::Widget<engine::Image>(panelObject, "Button_Trade/Image_Colored");
  _buttonTrade = &UILookup::Widget<engine::Button>(panelObject, "Button_Trade");
  // Fills the tile at once, without waiting for the market's first change.
  SetData();
  _subs.Add(MM::StockMarketManager().ChangeStocks(), WhileAlive(_alive, &MyStocksHomePanel::SetData, "changeStocks"));
}

void MyStocksHomePanel::SetData() {
  const IStockMarketManager& market = MM::StockMarketManager();
  const uint64_t value = market.CurrentStocksAmount();
  const float difference = market.CurrentStockDifference();
  if (engine::Text* text = _textMyStocks.Get())
    text->SetText("$" + Utilites::FormatLargeNumbersWithoutSpace(value, false, 1, 0));
  engine::Color colour = StockTexts::Neutral;
  float percent = 0.0f;
  // Both tests fail for NaN as well as for 0, so either one leaves the neutral colour and 0 per
  // cent.
  if (difference > 0 || difference < 0) {
    colour = difference > 0 ? StockTexts::Gain : StockTexts::Loss;
    // The difference only picks the colour and the arrow; the figure itself is worked out from the
    // value and the average.
    percent = StockTexts::ChangePercent(static_cast<float>(value), static_cast<float>(market.StocksAVG()));
  }
  if (engine::Text* text = _textPercents.Get()) {
    text->SetText(StockTexts::Percent(percent));
    text->SetColor(colour);
  }
  if (engine::Text* text = _textMyStocks.Get()) text->SetColor(colour);
  if (engine::Text* text = _textLabel.Get()) text->SetColor(colour);
  if (engine::Image* image = _imageBorder.Get()) image->SetColor(colour);
  if (engine::Image* image = _imageTrade.Get()) image->SetColor(colour);
  if (engine::Image* arrow = _imageArrow.Get()) {
    arrow->SetColor(colour);
    // A loss turns the arrow over about its horizontal axis, so that it points down.
    arrow->transform().localEulerAngles.x = difference < 0 ? 180.0f : 0.0f;
  }
}

void MyStocksHomePanel::Dispose() { _subs.Clear(); }

void MyStocksTile::Build() {
  // Drops the old tile first, so a repeated Build does not leave two tiles following the market.
  Dispose();
  _tile = std::make_unique<MyStocksHomePanel>(gameObject());
}

void MyStocksTile::Dispose() {
  // Unsubscribes before the panel is destroyed; a second call finds no tile and does nothing.
  if (_tile) _tile->Dispose();
  _tile.reset();
}

}  // namespace tolvex
