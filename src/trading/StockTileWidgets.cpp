/*
 * Finds the seven widgets of a stock tile by fixed paths below its panel and returns them
 * together. The paths have to match the panel's object tree, so renaming or moving an object there
 * means changing its path here.
 */
#include "trading/StockTileWidgets.h"

#include "core/UILookup.h"

namespace tolvex {

StockTileWidgets StockTileWidgets::Find(const engine::GameObject& panel) {
  StockTileWidgets tile;
  tile.logo = &UILookup::Widget<engine::Image>(panel, "Image_Mask/Image_CompanyLogo");
  tile.border = &UILookup::Widget<engine::Image>(panel, "Image_Border");
  tile.arrow = &UILookup::Widget<engine::Image>(panel, "Image_ChangeBack/Image_Arrow");
  tile.sharesLabel = &UILookup::Widget<engine::Text>(panel, "Image_SharesLabelBack/Text_SharesLabel");
  tile.shares = &UILookup::Widget<engine::Text>(panel, "Image_SharesBack/Text_Shares");
  tile.price = &UILookup::Widget<engine::Text>(panel, "Image_PriceBack/Text_Price");
  tile.change = &UILookup::Widget<engine::Text>(panel, "Image_ChangeBack/Text_Change");
  return tile;
}

}  // namespace tolvex
