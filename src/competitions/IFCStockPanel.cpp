/*
 * Shows one real stock on a tile, in two roles. Create makes the page's tiles, which have a fixed
 * stock number and follow the quotes; the public constructor makes a popup's tile, which gets its
 * stock from ShowBuySell or ShowConfirm. A tap links the two: the page tile leaves its number and
 * itself with the market, and the popup's tile picks up the number and the logo there. readStock
 * copies the holding and the quote, and the drawing code works from these copies. Dispose ends the
 * subscription.
 */
#include "competitions/IFCStockPanel.h"

#include <cmath>
#include <string>

#include "competitions/IFCTexts.h"
#include "core/ErrorReport.h"
#include "core/INetworkManager.h"
#include "core/IPlayerManager.h"
#include "core/ISoundManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "engine/Delegate.h"
#include "engine/ui/Button.h"
#include "player/IRealTimeStockManager.h"
#include "player/Player.h"
#include "trading/StockTexts.h"
#include "trading/StockTileBlink.h"

namespace tolvex {

namespace {

void setActive(engine::Component* widget, bool active) {
  if (widget != nullptr && widget->gameObject().ActiveSelf() != active) widget->gameObject().SetActive(active);
}

void setText(const engine::Ref<engine::Text>& text, std::string value) {
  if (engine::Text* t = text.Get()) t->SetText(std::move(value));
}

void setColor(const engine::Ref<engine::Text>& text, engine::Color color) {
  if (engine::Text* t = text.Get()) t->SetColor(color);
}

// The arrow points up for a rise and is turned over about its horizontal axis for a fall.
void pointArrow(engine::Image* arrow, engine::Color color, bool down) {
  if (arrow == nullptr) return;
  arrow->SetColor(color);
  arrow->gameObject().transform().localEulerAngles.x = down ? 180.0f : 0.0f;
}

}  // namespace

std::shared_ptr<IFCStockPanel> IFCStockPanel::Create(engine::GameObject& panelStock, int32_t stockNum) {
  std::shared_ptr<IFCStockPanel> tile(new IFCStockPanel(panelStock, stockNum));
  IRealTimeStockManager& market = MM::RealTimeStockManager();
  // Before the first quotes the tile keeps the scene's look: nothing to show and nothing to trade.
  if (market.realTimeStocks().empty()) return tile;
  // Gives the blink a starting price before the tile follows the quotes, so that the first change
  // is measured against the price on show. The list may be shorter than the page's row of panels,
  // hence the check.
  if (static_cast<std::size_t>(stockNum) < market.realTimeStocks().size())
    tile->_blink->SetPrice(market.realTimeStocks()[static_cast<std::size_t>(stockNum)].price);
  tile->SetData();
  if (engine::Button* button = panelStock.GetComponent<engine::Button>()) {
    // The scene's button may outlive the tile; a tap then does nothing.
    std::weak_ptr<IFCStockPanel> weak = tile;
    button->onClick.AddListener(engine::Delegate<>::Bind(tile.get(), "stock", [weak] {
      if (const std::shared_ptr<IFCStockPanel> alive = weak.lock()) alive->OnClickButtonStock();
    }));
  }
  // Added last, when the tile is already filled. Dispose removes it with a delegate built from the
  // bare pointer, so the two forms have to compare equal.
  market.ChangeStocks().Add(engine::Delegate<>(tile, &IFCStockPanel::OnChangeStocks));
  return tile;
}

IFCStockPanel::IFCStockPanel(engine::GameObject& panelStock, int32_t stockNum) : _num(stockNum) { LinkUI(panelStock); }

// The stock number stays 0 until ShowBuySell or ShowConfirm sets it, so a popup's tile must go
// through one of them before it shows the chosen stock.
IFCStockPanel::IFCStockPanel(engine::GameObject& panelStock, bool isOnlyChance) : _isOnlyChance(isOnlyChance) {
  LinkUI(panelStock);
}

// The constructors set _num before calling this, and the widgets are found before the blink is
// made, because the blink takes both the border and the number.
void IFCStockPanel::LinkUI(engine::GameObject& panel) {
  tileObject = &panel;
  _tile = StockTileWidgets::Find(panel);
  _textChangeText = &UILookup::Widget<engine::Text>(panel, "Image_ChangeBack/Text_ChangeLabel");
  _blink = std::make_shared<StockTileBlink>(engine::Ref<engine::GameObject>(&_tile.border->gameObject()), _num);
}

// On success _stock and _rtStock are fresh copies; on failure they keep their old values, so
// callers must stop when this returns false. _reportedMissing does two jobs: it limits the report
// to one per gap, and it tells OnChangeStocks and OnClickButtonStock that the tile has nothing
// valid to show.
bool IFCStockPanel::readStock() {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  const std::vector<RealTimeStock>& quotes = MM::RealTimeStockManager().realTimeStocks();
  const auto index = static_cast<std::size_t>(_num);
  if (player == nullptr || _num < 0 || index >= player->stocksRT.size() || index >= quotes.size()) {
    // The holdings and the quotes come from the server apart; a stock that one of them lacks is not shown.
    if (!_reportedMissing)
      ReportError("IFC stock tile " + std::to_string(_num) + ": no holding or no quote for this stock");
    _reportedMissing = true;
    return false;
  }
  _reportedMissing = false;
  _stock = player->stocksRT[index];
  _rtStock = quotes[index];
  return true;
}

void IFCStockPanel::showBorder(engine::Color color) {
  engine::Image* border = _tile.border.Get();
  if (border == nullptr) return;
  border->SetColor(color);
  setActive(border, true);
}

// With shares held, the tile shows money gained or lost since the purchase; with none, the quote's
// own change in per cent. For 10 shares bought at 100 and quoted at 102.5, d is 2.5 and the tile
// shows a gain of 25 in green with the arrow up.
void IFCStockPanel::SetData() {
  if (!readStock()) return;
  setText(_tile.shares, Utilites::FormatLargeNumbers(_stock.count, false, 1, 0));
  setText(_tile.price, StockTexts::Number(_rtStock.price));
  engine::Image* arrow = _tile.arrow.Get();
  if (_stock.count != 0) {
    setColor(_tile.shares, engine::Color::Yellow());
    setColor(_tile.sharesLabel, yellowColor);
    const float d = _rtStock.price - _stock.price;
    // The sign is dropped because the word GAIN or LOSS and the colour carry it.
    const std::string amount =
        "$" + Utilites::FormatLargeNumbersWithoutSpace(std::fabs(d * static_cast<float>(_stock.count)), false, 1, 0);
    // A difference of about a cent per share or less counts as no change, whatever the number of
    // shares: at 0.005, even 1000 shares show zero in white, without an arrow.
    if (d > 0.01f || d < -0.01f) {
      const engine::Color color = d > 0 ? engine::Color::Green() : engine::Color::Red();
      setText(_textChangeText, d > 0 ? "GAIN" : "LOSS");
      setText(_tile.change, amount);
      setColor(_tile.change, color);
      setColor(_tile.price, color);
      showBorder(color);
      pointArrow(arrow, color, d < 0);
      setActive(arrow, true);
    } else {
      setText(_textChangeText, "GAIN");
      setText(_tile.change, "$" + Utilites::FormatLargeNumbersWithoutSpace(0.0f, false, 1, 0));
      setColor(_tile.change, engine::Color::White());
      setColor(_tile.price, engine::Color::White());
      showBorder(engine::Color::White());
      setActive(arrow, false);
    }
  } else {
    setText(_textChangeText, "CHANGE");
    setColor(_tile.shares, engine::Color::White());
    setColor(_tile.sharesLabel, engine::Color::White());
    setColor(_tile.price, engine::Color::White());
    showBorder(engine::Color::White());
    const float chance = _rtStock.chance;
    const engine::Color color =
        chance > 0 ? engine::Color::Green() : (chance < 0 ? engine::Color::Red() : engine::Color::White());
    setColor(_tile.change, color);
    pointArrow(arrow, color, chance < 0);
    setText(_tile.change, IFCTexts::Percent(chance));
  }
  // Comes last so that it overrides both branches above. Only the label and the figure are
  // replaced; the colours and the border stay as chosen there.
  if (_isOnlyChance) {
    setText(_textChangeText, "CHANGE");
    setText(_tile.change, IFCTexts::Percent(_rtStock.chance));
  }
}

void IFCStockPanel::OnChangeStocks() {
  // The scene object is gone, so the tile unsubscribes itself here and gets no further quotes.
  if (tileObject.Get() == nullptr) {
    Dispose();
    return;
  }
  SetData();
  // readStock failed inside SetData, so _rtStock is an old copy and must not be taken for a price
  // move.
  if (_reportedMissing) return;
  const StockTileBlink::Move move = _blink->OnPrice(_rtStock.price);
  // The blink has been told of the price either way. On a held stock the price keeps the gain or
  // loss colour from SetData; on others it takes the colour of the latest move, and after a small
  // one it stays white.
  if (move == StockTileBlink::Move::Small || _stock.count != 0) return;
  setColor(_tile.price, move == StockTileBlink::Move::Fell ? engine::Color::Red() : engine::Color::Green());
}

void IFCStockPanel::OnClickButtonStock() {
  MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press);
  // A tile whose stock the quotes or holdings lack shows nothing and offers nothing to trade.
  if (!MM::NetworkManager().IsCanPlay() || _reportedMissing) return;
  IRealTimeStockManager& market = MM::RealTimeStockManager();
  // Both are stored before the popup is opened, because its tile reads the number in ShowBuySell
  // and the logo in SetImage.
  market.CachBuySellStockNum(_num);
  market.CachStockPanel(this);
  MM::UIManager().ShowPopup(Enumerators::UIElementEnum::POPUP_PERSONAL_TRADE_BUY_SELL);
}

void IFCStockPanel::SetImage(engine::Image& image, bool size) {
  // Without a tapped tile, or once its logo is gone, the image is left as it was.
  const IFCStockPanel* tapped = MM::RealTimeStockManager().CachStockPanel();
  const engine::Image* logo = tapped != nullptr ? tapped->_tile.logo.Get() : nullptr;
  if (logo == nullptr) return;
  image.SetOverrideSprite(logo->ShownSprite());
  const engine::Transform& from = logo->gameObject().transform();
  engine::Transform& to = image.gameObject().transform();
  to.localPosition = from.localPosition;
  to.localScale = from.localScale;
  // The amounts are added, not multiplied: a scale of 1 becomes 2.1. Position and scale have just
  // been copied from the tapped tile, so repeated calls on another image do not add up.
  if (size) {
    to.localPosition.y += 5.0f;
    to.localScale.x += 1.1f;
    to.localScale.y += 1.1f;
  }
  to.sizeDelta = from.sizeDelta;
}

// The number is taken over first, since the blink, the holding and the quote all depend on it. If
// the stock cannot be read, the tile is not filled and does not start to follow the quotes.
void IFCStockPanel::ShowBuySell() {
  IRealTimeStockManager& market = MM::RealTimeStockManager();
  _num = market.CachBuySellStockNum();
  engine::Image* border = _tile.border.Get();
  _blink->Bind(engine::Ref<engine::GameObject>(border != nullptr ? &border->gameObject() : nullptr), _num);
  if (engine::Image* logo = _tile.logo.Get()) SetImage(*logo, false);
  if (!readStock()) return;
  // Replaces the price of the stock shown before. Otherwise a switch from a stock at 50 to one at
  // 200 would look like a jump in price on the next quote.
  _blink->SetPrice(_rtStock.price);
  SetData();
  // Refers to this tile by bare pointer, so Dispose has to be called before the popup lets the
  // tile go.
  market.ChangeStocks().Add(engine::Delegate<>(this, &IFCStockPanel::OnChangeStocks));
}

// Shows the price of the trade instead of the quote's, and does not subscribe, so that the result
// is not overwritten by later quotes on this account.
void IFCStockPanel::ShowConfirm(float price, float avg) {
  _num = MM::RealTimeStockManager().CachBuySellStockNum();
  if (engine::Image* logo = _tile.logo.Get()) SetImage(*logo, false);
  if (!readStock()) return;
  setText(_tile.shares, Utilites::FormatLargeNumbers(_stock.count, false, 1, 0));
  setText(_tile.price, StockTexts::Number(price));
  setText(_tile.change, IFCTexts::Percent(_rtStock.chance));
  // An average of 0 means there is no earlier price to compare with; the trade's own price then
  // stands in, which gives white and no arrow. With an average of 40 and a trade at 50 the tile
  // turns green with the arrow up.
  const float reference = avg != 0 ? avg : price;
  engine::Image* arrow = _tile.arrow.Get();
  if (reference != price) {
    const engine::Color color = reference < price ? engine::Color::Green() : engine::Color::Red();
    setColor(_tile.change, color);
    setColor(_tile.price, color);
    showBorder(color);
    pointArrow(arrow, color, reference > price);
    setActive(arrow, true);
  } else {
    setColor(_tile.change, engine::Color::White());
    setColor(_tile.price, engine::Color::White());
    showBorder(engine::Color::White());
    setActive(arrow, false);
  }
  setColor(_tile.shares, _stock.count != 0 ? engine::Color::Yellow() : engine::Color::White());
}

void IFCStockPanel::Dispose() {
  IRealTimeStockManager& market = MM::RealTimeStockManager();
  market.ChangeStocks().Remove(engine::Delegate<>(this, &IFCStockPanel::OnChangeStocks));
  // The market keeps the tapped tile unowned; a tile that lets go is not left there to be read after it has gone.
  if (market.CachStockPanel() == this) market.CachStockPanel(nullptr);
  _blink->Stop();
}

}  // namespace tolvex
