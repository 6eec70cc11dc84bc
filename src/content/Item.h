#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "core/Enumerators.h"
#include "core/RecordFields.h"

namespace engine {
class Sprite;
}

namespace tolvex {

// One vanity item of the catalogue: its kind and level, the row of its texts and its price.
class Item {
 public:
  Item() = default;
  Item(Enumerators::ItemType itemType, int32_t itemLvl, int32_t n, int32_t price)
      : itemType(itemType), itemLvl(itemLvl), n(n), price(price) {}

  // The game's explicit copy: the four numbers only, without the pictures.
  static Item CopyOf(const Item& item) { return Item(item.itemType, item.itemLvl, item.n, item.price); }

  Enumerators::ItemType itemType = Enumerators::ItemType::SHOES;
  // -1 on the rows that stand for owning nothing of a kind.
  int32_t itemLvl = 0;
  // The row of the item's texts.
  int32_t n = 0;
  int32_t price = 0;
  // Pictures for popups and for the home screen; empty until the home screen's sprite lookup attaches them.
  std::shared_ptr<engine::Sprite> sprite;
  std::shared_ptr<engine::Sprite> HomeSprite;

  // The pictures keep their two places in the text, but never travel: they are written "null", and whatever a
  // server text holds there is passed over.
  static constexpr auto Fields() {
    constexpr auto noPicture = [](const Item&) { return std::optional<std::string>(); };
    constexpr auto passOver = [](Item&, std::optional<std::string>) {};
    return std::tuple{
        Field("itemType", &Item::itemType),
        Field("itemLvl", &Item::itemLvl),
        Field("n", &Item::n),
        Field("price", &Item::price),
        Property<Item>("sprite", noPicture, passOver),
        Property<Item>("HomeSprite", noPicture, passOver),
    };
  }
};

}  // namespace tolvex
