#pragma once

#include <array>
#include <cstdint>

#include "core/CloseOnFade.h"
#include "core/Enumerators.h"
#include "core/RootElement.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace tolvex {

class Item;

// The offer of a kind's next vanity item: the levels the four other kinds must have reached, the Tolvex cash
// against the price, and Buy.
class NextVanityItemPopUp : public CloseOnFade, public RootElement {
 public:
  static constexpr std::size_t RequirementSlots = 4;
  // The requirement slots and the cash slot after them.
  static constexpr std::size_t Slots = RequirementSlots + 1;
  // One vanity upgrade is bought at a time, whatever its kind.
  static constexpr const char* PurchaseKey = "vanity upgrade";

  NextVanityItemPopUp();
  void Init() override;
  void Show() override;

  // The kind the home page's tapped slot offers; set before the popup is shown.
  void SetItemType(Enumerators::ItemType kind) { _kind = kind; }
  bool IsBuyable() const { return _isBuyable; }

 private:
  struct Slot {
    engine::Ref<engine::Image> picture, girlPicture, mark;
    engine::Ref<engine::Text> name, level, brand, model;
  };

  void SetInfo();
  void SetCash(int32_t price);
  // `item` may be null when the catalogue lacks the required level: the slot stays empty.
  void SetItem(std::size_t slot, const Item* item, int32_t playerLevel);
  void OnClickButtonBuy();
  void OnClickButtonClose();

  Enumerators::ItemType _kind = Enumerators::ItemType::CAR;
  bool _isBuyable = false;
  int32_t _price = 0;
  std::array<Slot, Slots> _slots;
  engine::Ref<engine::Button> _buy;
  engine::Ref<engine::Image> _buyImage, _mainPicture, _mainGirlPicture;
  engine::Ref<engine::Animator> _buyAnimation;
  engine::Ref<engine::Text> _textItem, _textNextLvl, _textCashLevel, _textMoney;
};

}  // namespace tolvex
