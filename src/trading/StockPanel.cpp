/*
 * Fills the widgets of one stock tile from its own copy of the player's stock and keeps them in
 * step with the market. A page tile binds inside its constructor, while a popup's tile only links
 * its widgets there and is filled later by one of the Show methods. Binding ends with a
 * subscription, after which each market change refills the tile from the record and then asks the
 * blink how far the price moved. A tap leaves the tile's number with the market service, where
 * ShowBuySell and ShowConfirm read it back.
 */
#include "trading/StockPanel.h"

#include <string>

#include "core/ErrorReport.h"
#include "core/INetworkManager.h"
#include "core/IPlayerManager.h"
#include "core/ISoundManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/Main.h"
#include "core/UILookup.h"
#include "engine/ui/Button.h"
#include "player/Player.h"
#include "player/IStockMarketManager.h"
#include "trading/StockTexts.h"
#include "trading/WeakTap.h"

namespace tolvex {

namespace {

// A null widget is skipped, as in the two helpers below, so a tile without some of its widgets can
// still be filled. SetActive is called only on a real change of state.
void setShown(const engine::Component* widget, bool shown) {
  if (widget != nullptr && widget->gameObject().ActiveSelf() != shown) widget->gameObject().SetActive(shown);
}

void setColor(engine::Text* text, engine::Color colour) {
  if (text != nullptr) text->SetColor(colour);
}

void setText(engine::Text* text, std::string value) {
  if (text != nullptr) text->SetText(std::move(value));
}

// The player's stock `num`; none (and a report) for a number the record does not have.
const Stock* playerStock(int32_t num) {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  if (!player) return nullptr;
  // With 5 stocks, 0 to 4 pass, while -1 and 5 are reported. A missing player returns null above
  // without a report.
  if (num < 0 || static_cast<std::size_t>(num) >= player->stocks.size()) {
    ReportError("StockPanel: no stock " + std::to_string(num) + " in the player's list of " +
                std::to_string(player->stocks.size()));
    return nullptr;
  }
  // Points into the player's record, and the shared pointer held here ends on return. Callers copy
  // the stock at once and don't keep the address.
  return &player->stocks[static_cast<std::size_t>(num)];
}

}  // namespace

StockPanel::StockPanel(const engine::GameObject& panelStocks, int32_t stockNum) {
  engine::GameObject& tile = UILookup::Child(panelStocks, "Panel_Stock_" + std::to_string(stockNum));
  tileObject = &tile;
  _num = stockNum;
  // The widgets must be linked before Bind, which writes through them.
  LinkUI(tile);
  Bind(stockNum);
  engine::Button* button = tile.GetComponent<engine::Button>();
  if (button == nullptr) throw UIObjectMissing(tile.Path() + " (its button)");
  button->onClick.AddListener(WhileAlive(_alive, &StockPanel::OnClickButtonStock, "tap"));
}

StockPanel::StockPanel(const engine::GameObject& panelStock) {
  tileObject = const_cast<engine::GameObject*>(&panelStock);
  LinkUI(panelStock);
}

void StockPanel::LinkUI(const engine::GameObject& panel) {
  _tile = StockTileWidgets::Find(panel);
}

void StockPanel::Bind(int32_t num) {
  _num = num;
  engine::Image* border = _tile.border.Get();
  // The blink works on the border's object; without a border it is given null but still the
  // stock's number.
  _blink->Bind(border != nullptr ? &border->gameObject() : nullptr, num);
  SetLogo();
  const Stock* stock = playerStock(num);
  // A number without a stock resets the copy, so nothing of the stock shown before stays on the
  // tile.
  _stock = stock != nullptr ? *stock : Stock{};
  // The starting price is set before Follow, so the first market change is measured from the price
  // the tile shows.
  _blink->SetPrice(_stock.sharesPrice);
  // Passing the tile's own copy makes SetData skip both a second lookup and a self-assignment.
  SetData(&_stock);
  Follow();
}

SpritePtr StockPanel::LogoOf(int32_t num) {
  Main* main = Main::Instance();
  SpriteContainer* sprites = main != nullptr ? main->spritesContainer.Get() : nullptr;
  if (sprites == nullptr) return nullptr;
  // Checked before the cast, because the number indexes the sprite list and may lie outside it.
  if (num < 0 || static_cast<std::size_t>(num) >= sprites->stock.size()) {
    ReportError("no company logo for stock " + std::to_string(num));
    return nullptr;
  }
  return sprites->GetLogo(static_cast<Enumerators::CompanyName>(num));
}

void StockPanel::SetLogo() {
  engine::Image* logo = _tile.logo.Get();
  if (logo == nullptr || Main::Instance() == nullptr) return;
  logo->SetSprite(LogoOf(_num));
  logo->transform().localScale = SpriteContainer::GetLogoSize(static_cast<Enumerators::CompanyName>(_num));
}

void StockPanel::Follow() {
  _subs.Add(MM::StockMarketManager().ChangeStocks(), WhileAlive(_alive, &StockPanel::OnChangeStocks, "changeStocks"));
}

void StockPanel::SetData(const Stock* stock) {
  // Null means read the record again by number, which is how OnChangeStocks refreshes; another
  // stock's address is copied in.
  if (stock == nullptr) {
    const Stock* current = playerStock(_num);
    _stock = current != nullptr ? *current : Stock{};
  } else if (stock != &_stock) {
    _stock = *stock;
  }
  setText(_tile.shares.Get(), StockTexts::Money(_stock.sharesCount));
  setText(_tile.price.Get(), StockTexts::Number(_stock.sharesPrice));
  // The border is switched on at each refill, whatever state it was in.
  setShown(_tile.border.Get(), true);
  if (_stock.sharesCount != 0) {
    setColor(_tile.shares.Get(), StockTexts::Neutral);
    setColor(_tile.sharesLabel.Get(), yellowColor);
    ShowChange(_stock.sharesPrice, _stock.sharesAVG);
    return;
  }
  // With no shares held there is no average to compare with, so the change reads zero, everything
  // is in the even colour and the arrow is hidden.
  setColor(_tile.shares.Get(), StockTexts::Even);
  setColor(_tile.sharesLabel.Get(), StockTexts::Even);
  setText(_tile.change.Get(), StockTexts::Percent(0.0f));
  setColor(_tile.change.Get(), StockTexts::Even);
  setColor(_tile.price.Get(), StockTexts::Even);
  if (engine::Image* border = _tile.border.Get()) border->SetColor(StockTexts::Even);
  setShown(_tile.arrow.Get(), false);
}

// The percentage carries no sign, so only colour and arrow tell the direction: 120 against 100 and
// 80 against 100 both read 20 per cent, the first as a gain, the second as a loss with the arrow
// turned.
void StockPanel::ShowChange(float price, float avg) {
  setText(_tile.change.Get(), StockTexts::Percent(StockTexts::ChangePercent(price, avg)));
  engine::Color colour = StockTexts::Even;
  if (avg < price)
    colour = StockTexts::Gain;
  else if (avg > price)
    colour = StockTexts::Loss;
  setColor(_tile.change.Get(), colour);
  setColor(_tile.price.Get(), colour);
  if (engine::Image* border = _tile.border.Get()) border->SetColor(colour);
  engine::Image* arrow = _tile.arrow.Get();
  if (arrow == nullptr) return;
  if (avg == price) {
    setShown(arrow, false);
    return;
  }
  arrow->SetColor(colour);
  // A fall turns the arrow over about its horizontal axis, so that it points down.
  arrow->transform().localEulerAngles.x = avg > price ? 180.0f : 0.0f;
  setShown(arrow, true);
}

void StockPanel::ShowBuySell() { Bind(MM::StockMarketManager().CachBuySellStockNum()); }

void StockPanel::ShowNews() { Bind(MM::StockMarketManager().CachNewsStockNum()); }

void StockPanel::ShowConfirm(float price, float avg) {
  // Doesn't go through Bind, which would subscribe and let the next market change overwrite the
  // trade's price. Only the share count comes from the record; price and average are the caller's.
  _num = MM::StockMarketManager().CachBuySellStockNum();
  SetLogo();
  const Stock* stock = playerStock(_num);
  _stock = stock != nullptr ? *stock : Stock{};
  setText(_tile.shares.Get(), StockTexts::Money(_stock.sharesCount));
  setText(_tile.price.Get(), StockTexts::Number(price));
  setShown(_tile.border.Get(), true);
  ShowChange(price, avg);
  setColor(_tile.shares.Get(), _stock.sharesCount != 0 ? StockTexts::Neutral : StockTexts::Even);
}

void StockPanel::Dispose() {
  _subs.Clear();
  _blink->Stop();
  // The market keeps the tapped tile only as long as the tile lives.
  IStockMarketManager& market = MM::StockMarketManager();
  // Compared first, since another tile may have been tapped since and must stay cached.
  if (market.CachStockPanel() == this) market.CachStockPanel(nullptr);
}

void StockPanel::OnClickButtonStock() {
  MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press);
  if (!MM::NetworkManager().IsCanPlay()) return;
  IStockMarketManager& market = MM::StockMarketManager();
  // Number and tile are stored before the popup opens, so they are in place for whatever it reads
  // while showing.
  market.CachBuySellStockNum(_num);
  market.CachStockPanel(this);
  MM::UIManager().ShowPopup(Enumerators::UIElementEnum::POPUP_PERSONAL_TRADE_BUY_SELL);
}

void StockPanel::OnChangeStocks() {
  // The scene object can go before this tile does; the first change after that ends the
  // subscription.
  if (!tileObject) {
    Dispose();
    return;
  }
  // Must come first: it loads the new price that the blink compares, and its colours would
  // otherwise overwrite the one set below.
  SetData();
  const StockTileBlink::Move move = _blink->OnPrice(_stock.sharesPrice);
  // A held stock keeps its colour against the average paid. Only an unheld one, just painted even,
  // takes the colour of the latest move.
  if (move == StockTileBlink::Move::Small || _stock.sharesCount != 0) return;
  setColor(_tile.price.Get(), move == StockTileBlink::Move::Fell ? StockTexts::Loss : StockTexts::Gain);
}

}  // namespace tolvex
