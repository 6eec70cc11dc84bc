/*
 * Offers the next item of one kind and sends the purchase when all conditions hold. Show runs
 * SetInfo, which assumes the item can be bought and lets the cash check and the four requirement
 * checks each withdraw that through _isBuyable. The same pass colours the slots and the Buy button
 * and stores the price. OnClickButtonBuy relies on both values, so SetInfo has to run before a
 * tap; it then sends one paid action and closes the popup.
 */
#include "competitions/NextVanityItemPopUp.h"

#include <memory>
#include <string>

#include "competitions/VanityItems.h"
#include "content/ContentTables.h"
#include "content/Item.h"
#include "content/SmallItem.h"
#include "content/SpriteContainer.h"
#include "core/IMessageViews.h"
#include "core/IPlayerManager.h"
#include "core/ITradeWheelManager.h"
#include "core/IUIManager.h"
#include "core/Main.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "core/WeakTap.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/PaidAction.h"
#include "player/ActionParam.h"
#include "player/Player.h"
#include "player/VanityUpgrade.h"
#include "wheel/WheelSounds.h"

namespace tolvex {

namespace {

using Enumerators::ItemType;

// Index into the wheel manager's isChange flags; raised by a purchase here and tested before the
// next one.
constexpr std::size_t kVanityFlag = 9;
constexpr engine::Color kMet = engine::Color::Green();
constexpr engine::Color kUnmet = engine::Color::Red();
constexpr engine::Color kGrey(0.5f, 0.5f, 0.5f, 1.0f);

const SpriteContainer* sprites() {
  const Main* main = Main::Instance();
  return main != nullptr ? main->spritesContainer.Get() : nullptr;
}

std::shared_ptr<engine::Sprite> markOf(bool met) {
  const SpriteContainer* lookup = sprites();
  // Entry 0 is the mark for a met condition and entry 1 for an unmet one. A shorter list gives a
  // null sprite instead of a read past its end.
  const std::size_t index = met ? 0 : 1;
  if (lookup == nullptr || index >= lookup->nextItem.size()) return nullptr;
  return lookup->nextItem[index];
}

engine::ImageMaterial greyscale() {
  // Before the sprite container is available, the engine's own greyscale material stands in.
  const SpriteContainer* lookup = sprites();
  return lookup != nullptr ? lookup->greyscale : engine::ImageMaterial::Greyscale;
}

void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* widget = text.Get()) widget->SetText(value);
}

void setTextColor(const engine::Ref<engine::Text>& text, engine::Color color) {
  if (engine::Text* widget = text.Get()) widget->SetColor(color);
}

template <class W>
void setShown(const engine::Ref<W>& widget, bool shown) {
  if (W* target = widget.Get()) target->gameObject().SetActive(shown);
}

// A girlfriend shows in her frame (the picture's parent), any other kind in the plain picture.
void showPicture(const engine::Ref<engine::Image>& plain, const engine::Ref<engine::Image>& girl, const Item& item) {
  const bool isGirl = item.itemType == ItemType::GIRLFRIEND;
  const engine::Ref<engine::Image>& shown = isGirl ? girl : plain;
  if (engine::Image* image = plain.Get()) image->gameObject().SetActive(!isGirl);
  if (engine::Image* image = girl.Get())
    if (engine::GameObject* frame = image->gameObject().Parent()) frame->SetActive(isGirl);
  if (engine::Image* image = shown.Get()) {
    // Needed besides the frame: SetItem hides the image itself when a slot has no picture, and
    // switching on the parent alone would not bring it back.
    image->gameObject().SetActive(true);
    image->SetSprite(item.sprite);
  }
}

}  // namespace

NextVanityItemPopUp::NextVanityItemPopUp() : RootElement("NextVanityItemPopUp", false) {}

void NextVanityItemPopUp::Init() {
  RootElement::Init();
  _popup = Root();
  const engine::GameObject& root = *Root();
  const engine::Delegate<> close = WeakTap(this, &NextVanityItemPopUp::OnClickButtonClose, "close");
  SetFadeTrigger(close);
  UILookup::Widget<engine::Button>(root, "Button_Close").onClick.AddListener(close);
  _buy = &UILookup::Widget<engine::Button>(root, "Panel_Container/Button_Buy");
  _buy->onClick.AddListener(WeakTap(this, &NextVanityItemPopUp::OnClickButtonBuy, "buy"));
  _buyImage = &UILookup::Widget<engine::Image>(root, "Panel_Container/Button_Buy");
  _buyAnimation = &UILookup::Widget<engine::Animator>(root, "Panel_Container/Button_Buy");
  _textItem = &UILookup::Widget<engine::Text>(root, "Panel_Container/Text_Item");
  UILookup::Child(root, "Panel_Container/Text_Upgrade");
  _textNextLvl = &UILookup::Widget<engine::Text>(root, "Panel_Container/Text_NextLvl");
  _mainPicture = &UILookup::Widget<engine::Image>(root, "Panel_Container/Image_PanelItem/Image_Item");
  _mainGirlPicture = &UILookup::Widget<engine::Image>(root, "Panel_Container/Image_PanelItem/Image_ItemGirl/Image_Item");
  for (std::size_t i = 0; i < Slots; ++i) {
    const std::string n = std::to_string(i);
    Slot& slot = _slots[i];
    slot.picture = &UILookup::Widget<engine::Image>(root, "Panel_Container/Image_Item" + n);
    slot.mark = &UILookup::Widget<engine::Image>(root, "Panel_Container/Image_IsAvailable" + n);
    // The last slot, index 4, is the cash slot. It has only a picture and a mark, so its remaining
    // references stay empty.
    if (i == RequirementSlots) break;
    slot.girlPicture = &UILookup::Widget<engine::Image>(root, "Panel_Container/Image_ItemGirl" + n + "/Image_Item");
    slot.name = &UILookup::Widget<engine::Text>(root, "Panel_Container/Container_Texts/Text_Name" + n);
    slot.level = &UILookup::Widget<engine::Text>(root, "Panel_Container/Container_Texts/Text_Level" + n);
    slot.brand = &UILookup::Widget<engine::Text>(root, "Panel_Container/Container_Texts/Text_ItemType" + n);
    slot.model = &UILookup::Widget<engine::Text>(root, "Panel_Container/Container_Texts/Text_ItemModel" + n);
  }
  _textCashLevel = &UILookup::Widget<engine::Text>(root, "Panel_Container/Container_Texts/Text_CashLevel");
  _textMoney = &UILookup::Widget<engine::Text>(root, "Panel_Container/Container_Texts/Text_Money");
}

void NextVanityItemPopUp::Show() {
  RootElement::Show();
  // A purchase disables the button, so each Show enables it again; whether a tap buys is decided
  // by _isBuyable.
  if (engine::Button* buy = _buy.Get()) buy->SetInteractable(true);
  SetInfo();
}

void NextVanityItemPopUp::SetInfo() {
  // Starts true and is only lowered by the checks that follow, so one unmet condition is enough
  // and their order does not matter.
  _isBuyable = true;
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  if (!VanityItems::HomePageShown() || player == nullptr) return;
  const Item* offered = VanityItems::ItemAbove(_kind, 1);
  if (offered == nullptr) {
    // Past the kind's last item there is nothing to buy.
    _isBuyable = false;
  } else {
    showPicture(_mainPicture, _mainGirlPicture, *offered);
    setText(_textItem, VanityItems::KindName(_kind));
    // Levels are stored from 0 and shown from 1: itemLvl 4 reads "Level 5".
    setText(_textNextLvl, "to\nLevel <color=#08F514FF>" + std::to_string(offered->itemLvl + 1) + "</color>");
    SetCash(offered->price);
  }
  const auto required = VanityUpgrade::RequiredLevels(*player, _kind, ContentTables::Shared().itemTable);
  for (std::size_t i = 0; i < RequirementSlots; ++i) {
    const int32_t playerLevel = VanityUpgrade::LevelOf(*player, required[i].kind);
    const Item* item = VanityItems::ItemAt(required[i].kind, required[i].level);
    // The requirement itself decides and not the catalogue item, so a null item with an unmet
    // level still blocks the purchase.
    if (!VanityUpgrade::IsMet(*player, required[i])) _isBuyable = false;
    SetItem(i, item, playerLevel);
  }
  engine::Image* image = _buyImage.Get();
  engine::Animator* animation = _buyAnimation.Get();
  if (animation != nullptr) animation->SetEnabled(_isBuyable);
  // A blocked Buy button only turns grey and stops its animation; it can still be tapped, which is
  // why the handler tests the flag again.
  if (image != nullptr) image->SetColor(_isBuyable ? engine::Color::Green() : kGrey);
  // Kept for the buy handler, so the price sent is the one that was compared with the player's
  // cash.
  if (_isBuyable && offered != nullptr) _price = offered->price;
}

void NextVanityItemPopUp::SetItem(std::size_t slotIndex, const Item* item, int32_t playerLevel) {
  Slot& slot = _slots[slotIndex];
  const bool hasPicture = item != nullptr && item->sprite != nullptr;
  if (item != nullptr) {
    setText(slot.name, VanityItems::KindName(item->itemType));
    setText(slot.level, "LV\n" + std::to_string(item->itemLvl + 1));
    const SmallItem* texts = VanityItems::TextsOf(*item);
    setText(slot.brand, texts != nullptr ? texts->brand : "");
    setText(slot.model, texts != nullptr ? texts->model : "");
    showPicture(slot.picture, slot.girlPicture, *item);
    // Reaching the level is enough: with itemLvl 3, a player level of 3 is met and 2 is not.
    const bool met = playerLevel >= item->itemLvl;
    // Both pictures get the material, so it is right whichever of them showPicture made visible.
    for (const auto* picture : {&slot.picture, &slot.girlPicture})
      if (engine::Image* image = picture->Get())
        image->SetMaterial(met ? engine::ImageMaterial::Normal : greyscale());
    if (engine::Image* mark = slot.mark.Get()) mark->SetSprite(markOf(met));
    setTextColor(slot.brand, met ? kMet : kUnmet);
    setTextColor(slot.model, met ? kMet : kUnmet);
  }
  // A slot without a picture (or without an item at all) is hidden; its requirement still counts.
  for (const auto* text : {&slot.name, &slot.level, &slot.brand, &slot.model}) setShown(*text, hasPicture);
  setShown(slot.mark, hasPicture);
  // Runs after showPicture, which switches a picture on even for an item without a sprite.
  // Resetting the material keeps a grey look from staying on the hidden images.
  if (!hasPicture) {
    for (const auto* picture : {&slot.picture, &slot.girlPicture}) {
      if (engine::Image* image = picture->Get()) image->SetMaterial(engine::ImageMaterial::Normal);
      setShown(*picture, false);
    }
    if (engine::Image* image = slot.girlPicture.Get())
      if (engine::GameObject* frame = image->gameObject().Parent()) frame->SetActive(false);
  }
}

void NextVanityItemPopUp::SetCash(int32_t price) {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  if (player == nullptr) return;
  setText(_textCashLevel, "LV\n" + std::to_string(player->GetLevel() + 1));
  setText(_textMoney, Utilites::FormatLargeNumbers(player->tolvexCash, false, 1, 0) + " / " +
                          Utilites::FormatLargeNumbers(price, false, 1, 0));
  // The price is tested for zero or less first, because a negative one cast to uint64_t would
  // become huge: -1 turns into 18446744073709551615. Cash equal to the price is enough.
  const bool enough = price <= 0 || player->tolvexCash >= static_cast<uint64_t>(price);
  Slot& cash = _slots[RequirementSlots];
  if (engine::Image* image = cash.picture.Get()) image->SetMaterial(enough ? engine::ImageMaterial::Normal : greyscale());
  if (engine::Image* mark = cash.mark.Get()) mark->SetSprite(markOf(enough));
  setTextColor(_textMoney, enough ? kMet : kUnmet);
  // Only lowers the flag; setting it to true here could undo another failed check.
  if (!enough) _isBuyable = false;
}

void NextVanityItemPopUp::OnClickButtonBuy() {
  if (!_isBuyable) return;
  ITradeWheelManager& wheel = MM::TradeWheelManager();
  // The wheel's flag goes with a new player record; the upgrade itself stays on its way until the server has it.
  if (!VanityItems::HomePageShown() || wheel.isChange()[kVanityFlag] || PaidAction::InFlight(PurchaseKey)) return;
  if (const auto home = MM::UIManager().GetUIClass<INetWorthView>(Enumerators::UIElementEnum::PAGE_MAIN_MENU))
    home->ShowNetWorth();
  wheel.isChange()[kVanityFlag] = true;
  // Payment and upgrade travel in one action under a single key, so the in-flight test above
  // covers both, whatever the kind. The kind goes out as its enum number.
  PaidAction::Send(PurchaseKey, {{"ChangeTolvexCash", ActionParam::Texts({_price, false})},
                                 {"UpgradeItem", ActionParam::Texts({static_cast<int32_t>(_kind)})}});
  // Flag and button are both switched off before closing, so a second tap cannot send again; the
  // next Show works them out anew.
  _isBuyable = false;
  if (engine::Button* buy = _buy.Get()) buy->SetInteractable(false);
  OnClickButtonClose();
}

void NextVanityItemPopUp::OnClickButtonClose() {
  KeyPress();
  MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_NEXT_VANITY_ITEM);
}

}  // namespace tolvex
